#pragma once

#include "cartoview/coordinates.h"
#include "cartoview/export.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

namespace cartoview {

/// One feature that a red line cuts. An index out of range gives an empty value, or -1.
class CARTOVIEW_EXPORT CResultData {
public:
    void Clear() { *this = {}; }

    /// The outline, polygon after polygon.
    void AddPoint(const Coordinate& point, bool newPolygon);
    [[nodiscard]] Coordinate GetPoint(int index) const { return points_.value(index); }
    [[nodiscard]] int GetPointCount() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] int GetPolygonCount() const { return static_cast<int>(polygonStarts_.size()); }
    [[nodiscard]] int GetPolygonFirstPtIndex(int polygon) const { return polygonStarts_.value(polygon, -1); }

    /// One value for each field of the report, in its order.
    void AddFieldValue(const QString& value) { fieldValues_.append(value); }
    [[nodiscard]] QString GetDataFieldValue(int index) const { return fieldValues_.value(index); }

private:
    QList<Coordinate> points_;
    QList<int> polygonStarts_;
    QStringList fieldValues_;
};

/// Dates and times count as text.
enum class FieldType : int { None = -1, Integer = 0, Real = 1, Text = 2 };

/// The report of a red-line analysis. An index out of range gives an empty value, `None` or null.
class CARTOVIEW_EXPORT CAnalyseResult {
public:
    void Clear();

    void AddField(FieldType type, const QString& name);
    [[nodiscard]] int GetFieldCount() const { return static_cast<int>(fieldNames_.size()); }
    [[nodiscard]] FieldType GetFieldType(int index) const
    {
        return fieldTypes_.value(index, FieldType::None);
    }
    [[nodiscard]] QString GetDataFieldName(int index) const { return fieldNames_.value(index); }

    /// Null is ignored.
    void AddResultData(std::unique_ptr<CResultData> hit);
    [[nodiscard]] CResultData* GetResultData(int index) const;
    [[nodiscard]] int GetResultCount() const { return static_cast<int>(hits_.size()); }

private:
    std::vector<std::unique_ptr<CResultData>> hits_;
    QList<FieldType> fieldTypes_;
    QStringList fieldNames_;
};

} // namespace cartoview
