#pragma once

#include "geodesy/transforms.h"
#include "geodesy/validation.h"

#include <array>

/// The engine's parameter sets beside those of `geodesy/`, and where a job keeps each of them.
namespace fieldcalc {

struct JobParameter;

/// The values of a job's `nTouYin`. Any other number is Gauss-Krüger too.
enum ProjectionType : int {
    GaussProjection = 0,
    UtmProjection = 1, ///< Gauss-Krüger; the scale factor still comes from the constants
    TransverseMercatorProjection = 2,
    ObliqueStereographicProjection = 3,
    DoubleStereographicProjection = 4,
    MercatorProjection = 5,
    LambertTwoParallelProjection = 6,
    LambertOneParallelProjection = 7,
};

/// Stored jobs may have absorbed the northing offset that equal parallels get from these rules.
inline constexpr geodesy::ProjectionRules projectionRules{.latitudeLimit = geodesy::Radians(84.5),
                                                          .equalParallelsIgnoreOrigin = true};

/// Angles in decimal degrees.
struct ProjectionConstants {
    double xConstant = 0; ///< added to x
    double yConstant = 0; ///< added to y
    double centralMeridian = 0;
    double scale = 1;
    double originLatitude = 0;
    double projectionHeight = 0;
    double parallel1 = 0;
    double parallel2 = 0;
};

/// An inclined plane that is added to heights.
struct HeightCorrection {
    double constant = 0;
    geodesy::NorthEast origin{};
    double northSlope = 0; ///< ppm
    double eastSlope = 0;  ///< ppm
};

/// The value of a job's `nNiheType` for a surface over latitude and longitude.
inline constexpr int geodeticHeightFit = 1;

/// The height anomaly as a `geodesy::HeightSurface`, over plane metres or over radians.
struct HeightFit {
    std::array<double, 6> coefficients{}; ///< A0 to A5
    geodesy::NorthEast planeOrigin{};     ///< X0, Y0
    geodesy::LatLon geodeticOrigin{};     ///< B0, L0
    int type = 0;
};

[[nodiscard]] ProjectionConstants ProjectionOf(const JobParameter& job);

/// The target of a zone change; it has no standard parallels.
[[nodiscard]] ProjectionConstants SecondProjectionOf(const JobParameter& job);

[[nodiscard]] geodesy::SevenParameters SevenParametersOf(const JobParameter& job);
[[nodiscard]] geodesy::FourParameters FourParametersOf(const JobParameter& job);
[[nodiscard]] geodesy::FourParameters SecondFourParametersOf(const JobParameter& job);
[[nodiscard]] geodesy::PlaneCorrection PlaneCorrectionOf(const JobParameter& job);
[[nodiscard]] HeightCorrection HeightCorrectionOf(const JobParameter& job);
[[nodiscard]] HeightFit HeightFitOf(const JobParameter& job);

/// Leaves the use flag alone.
void StoreSevenParameters(const geodesy::SevenParameters& seven, JobParameter& job);

/// As the first set. Leaves the use flag alone.
void StoreFourParameters(const geodesy::FourParameters& four, JobParameter& job);

/// Whether a set takes part in the job's transforms. Four parameters with a scale of 0 were never entered.
[[nodiscard]] bool UsesFourParameters(const JobParameter& job);
[[nodiscard]] bool UsesSecondFourParameters(const JobParameter& job);
[[nodiscard]] bool UsesShifts(const JobParameter& job);
[[nodiscard]] bool UsesPlaneFit(const JobParameter& job);
[[nodiscard]] bool UsesGeodeticFit(const JobParameter& job);

} // namespace fieldcalc
