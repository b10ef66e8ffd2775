#pragma once

#include <QString>

/// Across Cartoview's interface angles are radians, lengths are metres, x is north and y is east.
namespace cartoview {

/// A position on the map.
struct Coordinate {
    double x = 0;
    double y = 0;
    double h = 0;
};

/// A plane point as the coordinate conversions take and return it.
struct CoordinateXYH {
    double x = 0;
    double y = 0;
    double h = 0;
};

/// Latitude, longitude and ellipsoidal height.
struct CoordinateBLH {
    double B = 0;
    double L = 0;
    double H = 0;
};

/// Earth-centred.
struct CoordinateXYZ {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

/// A box on the map.
struct RangeData {
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
};

struct EllipsoidParameter {
    QString name{};
    double a = 0;
    double inverseFlattening = 0;
};

/// Every value that is not named here projects as Gauss-Krüger too.
enum class ProjectionType : int {
    Unset = -1,
    GaussKruger = 0,
    TransverseMercator = 2,
    Stereographic = 3,
    DoubleStereographic = 4,
    Mercator = 5,
    LambertOneParallel = 6,
    LambertTwoParallels = 7,
};

struct ProjectParameter {
    ProjectionType type = ProjectionType::GaussKruger;
    double centralMeridian = 0;
    double falseNorthing = 0;
    double falseEasting = 0;
    double scale = 0;
    double projectionHeight = 0; ///< Gauss-Krüger only
    double spare = 0;            ///< carried for the host, never read
    double originLatitude = 0;   ///< for Mercator, the latitude of true scale
    double standardParallel1 = 0;
    double standardParallel2 = 0;
};

} // namespace cartoview
