#pragma once

#include "fieldcalc/engine/dms.h"
#include "fieldcalc/engine/geoid/grid_file.h"
#include "fieldcalc/engine/geoid/grid_interpolation.h"
#include "fieldcalc/engine/parameter_sets.h"
#include "geodesy/projection.h"
#include "geodesy/solvers.h"

#include <optional>
#include <vector>

namespace fieldcalc {

using FourParamPoint = geodesy::PlanePair;
using SevenParamPoint = geodesy::CartesianPair;

struct HeightFitPoint {
    double latitude = 0;  ///< dd.mmss
    double longitude = 0; ///< dd.mmss
    double ellipsoidalHeight = 0;
    double normalHeight = 0;
    double x = 0;
    double y = 0;
};

/// A constant for up to 2 points, a plane for up to 5, then a quadric.
[[nodiscard]] geodesy::SurfaceShape HeightFitShape(std::size_t pointCount);

/// The fewest points with which a calibration fits a plane and a curved surface.
struct FitCounts {
    int plane = 0;
    int surface = 0;
};

/// FieldCalc's coordinate engine: an ellipsoid, a projection and one of each parameter set, with the
/// conversions that use them. A new one has WGS84 and sets that change nothing.
///
/// Latitudes and longitudes go in as plain numbers in decimal degrees, and come out as `geodesy`
/// points in radians. In a plane point `north` is the x and `east` the y that users see.
class CGeodeticEngine {
public:
    CGeodeticEngine();

    /// From dd.mmss to radians, or back.
    [[nodiscard]] static double ConvertDms(double value, bool toRadians);
    [[nodiscard]] static QString FormatAngleDms(double degrees) { return fieldcalc::FormatAngleDms(degrees); }

    // The ellipsoid

    void SetEllipsoid(double semiMajorAxis, double inverseFlattening);
    void SetEllipsoid(const geodesy::Ellipsoid& ellipsoid)
    {
        ellipsoid_ = ellipsoid;
        builtFor_ = noType;
    }
    [[nodiscard]] const geodesy::Ellipsoid& GetEllipsoid() const { return ellipsoid_; }

    [[nodiscard]] geodesy::CartesianPoint BlhToXyz(double latitude, double longitude, double height) const;
    [[nodiscard]] geodesy::GeodeticPoint XyzToBlh(geodesy::CartesianPoint point) const;

    // Projections. A result is empty when the constants or the point are refused.

    void SetProjection(const ProjectionConstants& constants)
    {
        constants_ = constants;
        builtFor_ = noType;
    }
    [[nodiscard]] const ProjectionConstants& GetProjection() const { return constants_; }

    /// By a `ProjectionType`. The two stereographic types have x running east and y north, which stored
    /// parameter sets rely on. Mercator replaces the constants' scale by its own, 0 when refused.
    [[nodiscard]] std::optional<geodesy::NorthEast> ProjectForward(int type, double latitude,
                                                                   double longitude);
    [[nodiscard]] std::optional<geodesy::LatLon> ProjectInverse(int type, geodesy::NorthEast point);

    /// Empty also beyond the reach of the series, `geodesy::GaussKruger::reach` from the central meridian
    /// (a point's longitude distance forward, its easting inverse). Types 0 to 2 take this way.
    [[nodiscard]] std::optional<geodesy::NorthEast> GaussForward(double latitude, double longitude);
    [[nodiscard]] std::optional<geodesy::LatLon> GaussInverse(geodesy::NorthEast point);

    /// When the last projection, forward or inverse and by itself or in a chain, was refused because the
    /// point lies beyond the reach of the Gauss-Krüger series: its distance from the central meridian,
    /// in degrees. Empty after any other outcome.
    [[nodiscard]] std::optional<double> BeyondZone() const { return beyondZone_; }

    // Parameter sets

    void SetSevenParameters(const geodesy::SevenParameters& parameters) { seven_ = parameters; }
    void SetFourParameters(const geodesy::FourParameters& parameters) { four_ = parameters; }
    void SetPlaneCorrection(const geodesy::PlaneCorrection& correction) { planeCorrection_ = correction; }
    void SetHeightCorrection(const HeightCorrection& correction) { heightCorrection_ = correction; }
    void SetHeightFit(const HeightFit& fit) { heightFit_ = fit; }
    void SetFitCounts(int plane, int surface) { fitCounts_ = {plane, surface}; }

    [[nodiscard]] const geodesy::SevenParameters& GetSevenParameters() const { return seven_; }
    [[nodiscard]] const geodesy::FourParameters& GetFourParameters() const { return four_; }
    [[nodiscard]] const HeightFit& GetHeightFit() const { return heightFit_; }
    [[nodiscard]] FitCounts GetFitCounts() const { return fitCounts_; }

    [[nodiscard]] geodesy::CartesianPoint ApplySevenParameters(geodesy::CartesianPoint point) const;
    [[nodiscard]] geodesy::CartesianPoint InverseSevenParameters(geodesy::CartesianPoint point) const;
    [[nodiscard]] geodesy::NorthEast ApplyFourParameters(geodesy::NorthEast point) const;
    [[nodiscard]] geodesy::NorthEast InverseFourParameters(geodesy::NorthEast point) const;
    [[nodiscard]] geodesy::NorthEast ApplyPlaneCorrection(geodesy::NorthEast point) const;
    [[nodiscard]] double HeightCorrectionValue(geodesy::NorthEast point) const;

    /// The height anomaly: ellipsoidal minus normal height.
    [[nodiscard]] double HeightFitValueXY(geodesy::NorthEast point) const;
    [[nodiscard]] double HeightFitValueBL(double latitudeDms, double longitudeDms) const;
    [[nodiscard]] double HeightFitValueAt(geodesy::LatLon point) const;

    // Solvers. Each reads its points below and replaces its parameter set. It returns false and changes
    // nothing when there are no points or, after telling the user, when they are degenerate.

    /// One pair, or points that coincide, give the identity.
    [[nodiscard]] bool SolveFourParameters();

    /// One or two pairs give shifts only.
    [[nodiscard]] bool SolveSevenParameters();

    /// The shape is `HeightFitShape`. From 3 points on the positions in `heightFitPoints` are left
    /// centred on the origin, B and L as radians.
    [[nodiscard]] bool SolveHeightFitXY();
    [[nodiscard]] bool SolveHeightFitBL();

    std::vector<FourParamPoint> fourParamPoints;
    std::vector<SevenParamPoint> sevenParamPoints;
    std::vector<HeightFitPoint> heightFitPoints;

    // A job's whole chain: seven parameters from WGS84, projection, the two four-parameter sets, plane
    // and height correction, shifts, height fit. The engine is left with the settings used last.

    [[nodiscard]] std::optional<geodesy::PlanePoint> TransformForward(double latitude, double longitude,
                                                                      double height, const JobParameter& job);
    [[nodiscard]] std::optional<geodesy::GeodeticPoint> TransformInverse(geodesy::PlanePoint point,
                                                                         const JobParameter& job);

    // The geoid grid

    /// Empty unless the file is a whole grid of that kind.
    [[nodiscard]] static std::optional<GridHeader> ReadTgfHeader(const QString& path);
    [[nodiscard]] static std::optional<GridHeader> ReadGgfHeader(const QString& path);
    [[nodiscard]] static std::optional<GridHeader> ReadBinHeader(const QString& path);

    /// A GGF or BIN grid is first rewritten as the TGF file beside it. After a fault no grid is open.
    [[nodiscard]] GridFault OpenGridFile(const QString& path);

    [[nodiscard]] GridValue Interpolate(geodesy::LatLon point, GridMethod method) const;

private:
    const geodesy::Projection& ProjectionFor(int type);
    std::optional<geodesy::NorthEast> Project(int type, geodesy::LatLon point);

    geodesy::GeodeticPoint ToLocalDatum(geodesy::GeodeticPoint point, const JobParameter& job);
    geodesy::GeodeticPoint FromLocalDatum(geodesy::GeodeticPoint point, const JobParameter& job);
    geodesy::PlanePoint Adjust(geodesy::NorthEast position, double height, const JobParameter& job);
    geodesy::PlanePoint UndoAdjustments(geodesy::PlanePoint point, const JobParameter& job);

    geodesy::Ellipsoid ellipsoid_ = geodesy::Ellipsoid::Wgs84();
    ProjectionConstants constants_;
    static constexpr int noType = -1;

    geodesy::Projection projection_; ///< the one used last, kept while its definition holds
    int builtFor_ = noType;          ///< the type for which `projection_` holds, nothing having changed since
    geodesy::SevenParameters seven_;
    geodesy::FourParameters four_;
    geodesy::PlaneCorrection planeCorrection_;
    HeightCorrection heightCorrection_;
    HeightFit heightFit_;
    FitCounts fitCounts_;
    QString gridPath_; ///< of a TGF file; empty when no grid is open
    std::optional<double> beyondZone_;
};

/// "点位距中央子午线8.3°,超出投影带范围,请检查中央子午线!" for a distance beyond the reach of the
/// Gauss-Krüger series, in degrees: 6.705° is told as 6.71°, never as a distance within reach.
[[nodiscard]] QString BeyondZoneText(double degrees);

} // namespace fieldcalc
