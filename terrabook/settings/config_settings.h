#pragma once

#include "terrabook/settings/units.h"

#include <QColor>
#include <QString>

namespace terrabook {

/// Terrabook's settings, named as the keys of "Config.ini". A new record holds the factory settings.
struct ConfigSettings {
    QString strCoordSys = QStringLiteral("NewSys");

    // The ellipsoid of the recorded latitudes and longitudes: name, semi-major axis, inverse flattening.
    QString strSouceName = QStringLiteral("WGS-84");
    double dSouceA = 6378137;
    double dSouceF = 298.257223563;

    // The ellipsoid of the plane coordinates, and their central meridian in degrees.
    QString strName = QStringLiteral("WGS-84");
    double da = 6378137;
    double df = 298.257223563;
    double dMeridian = 114;

    bool bShowPoint = true;
    bool bShowLine = true;
    bool bShowSurface = true;
    bool bShowScale = true; ///< with the north arrow
    bool bShowMap = false;
    bool bShowTrack = true;
    bool bShowTrackPt = false;

    // Colour 0 is that of the label, colour 1 that of the figure.
    QColor colorPt0{0, 0, 0};
    QColor colorPt1{0, 255, 52};
    QColor colorLine0{52, 0, 0};
    QColor colorLine1{255, 0, 128};
    QColor colorSurface0{128, 0, 0};
    QColor colorSurface1{0, 128, 255};
    QColor colorTrack0{52, 0, 128};
    QColor colorTrack1{0, 0, 255};

    LengthUnit nLength = LengthUnit::Metres;
    AngleFormat nLatOrLon = AngleFormat::DecimalDegrees;
    LengthUnit nHgt = LengthUnit::Metres; ///< only stored: heights are always shown in metres
    AreaUnit nArea = AreaUnit::SquareMetres;

    bool operator==(const ConfigSettings&) const = default;
};

} // namespace terrabook
