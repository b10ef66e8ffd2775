#pragma once

#include <QString>

#include <array>

namespace fieldcalc {

/// Stands in the window title and, as the version, in every job file.
inline constexpr char buildDate[] = "Oct 15 2009";

/// Job files hold these numbers.
enum class CoordinateType {
    Cartesian = 0, ///< earth-centred X, Y, Z
    Geodetic = 1,  ///< B and L in dd.mmss, and the ellipsoidal height
    Plane = 2,     ///< x north, y east, and the levelled height
};

/// What the main dialog and its two transform pages showed when the job was saved.
struct JobSettings {
    int sourceEllipsoid = 0; ///< rows of the ellipsoid table
    int targetEllipsoid = 0;
    int angleType = 0;
    int convertType = 0; ///< the page on top: 0 single point, 1 file
    CoordinateType sourceType = CoordinateType::Geodetic;
    CoordinateType targetType = CoordinateType::Plane;

    int zoneChange = 0;              ///< not 0: plane points go from projection block 1 to block 2
    double zoneSourceMeridian = 114; ///< decimal degrees
    double zoneTargetMeridian = 114;

    std::array<double, 3> sourcePoint{};
    std::array<double, 3> targetPoint{};

    int sourceFormat = 0; ///< entries of the format list
    int targetFormat = 0;
    QString sourceFilename;
    QString targetFilename;

    int outputFormat = 0;
    QString outputTitle = QStringLiteral("FieldCalc 工具软件坐标转换成果表");

    bool operator==(const JobSettings&) const = default;
};

/// Every parameter of a job, starting with the values of a new one. The fields are named after their
/// keys in the job file. Lengths are metres, projection angles decimal degrees and rotations radians.
struct JobParameter {
    QString Version = QString::fromLatin1(buildDate);

    // Seven parameters: shifts, rotations and the scale's difference from 1.
    double szddx = 0;
    double szddy = 0;
    double szddz = 0;
    double szdWx = 0;
    double szdWy = 0;
    double szdWz = 0;
    double szddK = 0;

    // Two sets of four parameters: north and east shift, rotation and scale. No transform uses the centre.
    double szdCx1 = 0;
    double szdCy1 = 0;
    double szdCa1 = 0;
    double szdCk1 = 0;
    double szdCx2 = 0;
    double szdCy2 = 0;
    double szdCa2 = 0;
    double szdCk2 = 0;
    double szdRx0 = 0;
    double szdRy0 = 0;

    int nsCoord = 3;   ///< row of the target (local) ellipsoid
    int nCoord = 0;    ///< row of the source ellipsoid
    int nTouYin = 0;   ///< projection type, 0 to 7
    int nDifang = 0;   ///< not 0: use the four parameters
    int nSevenPar = 0; ///< not 0: use the seven parameters

    // Projection block 1.
    double szdCenter = 0;  ///< central meridian
    double szlTx = 0;      ///< false northing
    double szlTy = 500000; ///< false easting
    double szdTk = 1;      ///< scale factor
    double szdHigh = 0;    ///< projection height
    double szdParallel1 = 0;
    double szdParallel2 = 0;
    double szdProjectLat = 0; ///< origin latitude

    // Projection block 2, the target of a zone change.
    double szdCenter1 = 0;
    double szlTx1 = 0;
    double szlTy1 = 500000;
    double szdTk1 = 1;
    double szdHigh1 = 0;
    double szdProjectLat1 = 0;

    // Semi-major axis and inverse flattening of the target, then of the source ellipsoid.
    double szdDa = 6378245;
    double szdDf = 298.3;
    double szdDa1 = 6378245;
    double szdDf1 = 298.3;

    // Base station.
    double szdBaseX = 2558700.6075;
    double szdBaseY = 435101.8301;
    double szdBaseH = 45;
    int nBLH = 0;
    int nRadioFormat = 0;
    double szdBaseAntH = 1.2;
    int nRadioRate = 1;

    int nUseCorr = 0; ///< exactly 1: add the shifts
    double szdCorrX = 0;
    double szdCorrY = 0;
    double szdCorrH = 0;

    int nPlanCheck = 0; ///< not 0: use the plane correction
    double szOffsetNorth = 0;
    double szOffsetEast = 0;
    double szOriginNorth = 0;
    double szOriginEast = 0;
    double szRotateAngle = 0;
    double szPlanScale = 1;

    int nHeightCheck = 0; ///< not 0: use the height correction
    double szHeightConst = 0;
    double szHOriginNorth = 0;
    double szHOriginEast = 0;
    double szHNorthSlope = 0; ///< ppm
    double szHEastSlpe = 0;   ///< ppm
    int nHeightMode = 1;      ///< 1 inclined plane, 2 geoid model, 3 both
    QString szGeoidFile;

    int nUseNihe = 0; ///< exactly 1: use the height fit
    double szA0 = 0;
    double szA1 = 0;
    double szA2 = 0;
    double szA3 = 0;
    double szA4 = 0;
    double szA5 = 0;
    double szX0 = 0; ///< origin of a plane surface
    double szY0 = 0;
    double szB0 = 0; ///< origin of a latitude/longitude surface, radians
    double szL0 = 0;
    int nNiheType = 0; ///< 0 plane surface, 1 latitude/longitude surface

    JobSettings settings;
    int nLanguageID = 1033;

    bool operator==(const JobParameter&) const = default;
};

} // namespace fieldcalc
