#include "fieldcalc/transform/one_point_calc.h"

#include "fieldcalc/engine/ellipsoid_entry.h"
#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/engine/job_parameter.h"

namespace fieldcalc {

std::optional<geodesy::PlanePoint> CalculateShifts(const JobParameter& job, DmsPoint measured,
                                                   geodesy::PlanePoint known,
                                                   std::optional<double>* beyondZone)
{
    JobParameter trial = job;
    trial.nUseCorr = 1;
    const auto missedWith = [&](geodesy::NorthEast shift) -> std::optional<geodesy::PlanePoint> {
        trial.szdCorrX = shift.north;
        trial.szdCorrY = shift.east;
        trial.szdCorrH = 0;
        CGeodeticEngine engine;
        const std::optional<geodesy::PlanePoint> reached = engine.TransformForward(
            DmsToDegrees(measured.latitude), DmsToDegrees(measured.longitude), measured.height, trial);
        if (!reached) {
            if (beyondZone != nullptr) {
                *beyondZone = engine.BeyondZone();
            }
            return std::nullopt;
        }
        return {{known.north - reached->north, known.east - reached->east, known.height - reached->height}};
    };

    // The height fit is taken at the shifted position, so the height needs a second pass.
    const std::optional<geodesy::PlanePoint> unshifted = missedWith({});
    const std::optional<geodesy::PlanePoint> shifted =
        unshifted ? missedWith({unshifted->north, unshifted->east}) : std::nullopt;
    if (!shifted) {
        return std::nullopt;
    }
    return {{unshifted->north, unshifted->east, shifted->height}};
}

std::optional<FiveParameters> CalculateFiveParameters(const EllipsoidEntry& target, DmsPoint wgs84,
                                                      DmsPoint known)
{
    const geodesy::Ellipsoid global = geodesy::Ellipsoid::Wgs84();
    const geodesy::Ellipsoid local(target.semiMajorAxis, target.inverseFlattening);
    const std::optional<geodesy::CartesianPoint> first = DmsToCartesian(global, wgs84);
    const std::optional<geodesy::CartesianPoint> second = DmsToCartesian(local, known);
    if (!first || !second) {
        return std::nullopt;
    }
    return FiveParameters{.da = global.SemiMajorAxis() - local.SemiMajorAxis(),
                          .df = global.Flattening() - local.Flattening(),
                          .dx = first->x - second->x,
                          .dy = first->y - second->y,
                          .dz = first->z - second->z};
}

} // namespace fieldcalc
