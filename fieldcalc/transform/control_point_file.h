#pragma once

#include "fieldcalc/transform/dms_point.h"
#include "geodesy/coordinates.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace fieldcalc {

/// The numbers of a control point as the calculations take them.
struct ControlNumbers {
    geodesy::PlanePoint known{};
    DmsPoint measured{};
};

/// A line of a control-point file (*.cot). The fields stay texts, so a file keeps the digits it came with.
struct ControlPoint {
    QString name{};

    // The known grid coordinates.
    QString north{};
    QString east{};
    QString height{};

    // What the receiver measured; the angles in dd.mmss.
    QString latitude{};
    QString longitude{};
    QString ellipsoidalHeight{};

    QString horizontalResidual{};
    QString verticalResidual{};

    // "Y" or "N". Only "Y" counts.
    QString useHorizontal = QStringLiteral("Y");
    QString useVertical = QStringLiteral("Y");

    /// In the order of the file.
    [[nodiscard]] QStringList Texts() const;

    /// A field left empty is 0. None when a field holds more than a number, such as "30.5abc" or "abc".
    [[nodiscard]] std::optional<ControlNumbers> Numbers() const;

    [[nodiscard]] bool UsesHorizontal() const { return useHorizontal == u"Y"; }
    [[nodiscard]] bool UsesVertical() const { return useVertical == u"Y"; }
    void SetUse(bool horizontal, bool vertical);

    /// As the library editor keeps it: numbers with fixed decimals, and no residuals. A field that holds
    /// more than a number stays as it is, so that the user sees it.
    [[nodiscard]] ControlPoint InLibraryForm() const;
};

/// Skips blank lines. Empty when the file cannot be read.
[[nodiscard]] std::optional<std::vector<ControlPoint>> ReadControlPoints(const QString& path);

[[nodiscard]] bool WriteControlPoints(const QString& path, const std::vector<ControlPoint>& points);

} // namespace fieldcalc
