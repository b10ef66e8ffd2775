#pragma once

#include "cartoview/coordinates.h"

#include <array>

/// The parameter sets of a coordinate system. One that is not in use keeps its numbers but has no effect.
namespace cartoview {

/// A similarity transformation of the plane.
struct FourParameter {
    bool use = false;
    double northShift = 0;
    double eastShift = 0;
    double rotation = 0; ///< from north towards east
    double scale = 0;    ///< a ratio: 1 changes nothing
    double originNorth = 0;
    double originEast = 0;
};

/// A datum shift of earth-centred coordinates, with rotations of the coordinate frame.
struct SevenParameter {
    bool use = false;
    double dX = 0;
    double dY = 0;
    double dZ = 0;
    double rX = 0;
    double rY = 0;
    double rZ = 0;
    double m = 0; ///< the scale is 1 + m
};

/// A tilted plane that is added to heights.
struct VerticalBalancingParameter {
    bool use = false;
    int reserved = 1; ///< carried for the host, never read
    double originNorth = 0;
    double originEast = 0;
    double shift = 0;
    double northSlope = 0; ///< metres per metre
    double eastSlope = 0;
};

/// The anomaly that is subtracted from heights: a0 + a1·dx + a2·dy + a3·dx² + a4·dy² + a5·dx·dy,
/// with dx and dy counted from the origin.
struct HeightFittingParameter {
    int mode = 0; ///< 0 is off, every other value on
    std::array<double, 6> a{};
    double originNorth = 0;
    double originEast = 0;
};

/// Shifts that are added after the four parameters.
struct CorrectParameter {
    bool use = false;
    double northShift = 0;
    double eastShift = 0;
    double heightShift = 0;
};

/// A plane coordinate system with all of its adjustments.
struct CCoordinateSystemParameter {
    /// Carried for the host, never read.
    struct HostData {
        int leadingNumber = 0;
        QString leadingText{};
        std::array<int, 4> numbers{};
        std::array<QString, 2> texts{};
    };

    int id = 0; ///< carried for the host, never read
    QString name{};
    EllipsoidParameter ellipsoid{};
    ProjectParameter projection{};
    SevenParameter seven{};
    FourParameter four{};
    VerticalBalancingParameter verticalBalancing{};
    HeightFittingParameter heightFitting{};
    CorrectParameter correction{};
    HostData hostData{};
};

} // namespace cartoview
