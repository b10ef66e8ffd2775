#pragma once

#include <QString>

#include <span>

/// The ellipsoids that the settings offer. "Config.ini" stores their names.
namespace terrabook {

struct DatumPar {
    QString name;
    double a = 0; ///< metres
    double inverseFlattening = 0;

    /// The one entry of each table whose numbers the user types.
    [[nodiscard]] bool IsUserDefined() const { return name == u"UserDefine"; }
};

[[nodiscard]] std::span<const DatumPar> SourceDatums();
[[nodiscard]] std::span<const DatumPar> TargetDatums();

} // namespace terrabook
