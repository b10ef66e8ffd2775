#include "cartoview/coordinate_calculate.h"

#include "cartoview/core/control_point_fits.h"
#include "platform/prompts.h"

#include <cmath>
#include <limits>

namespace cartoview {
namespace {

constexpr auto defaultSystemName = "Beijing54";
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

/// The control points, sorted by their flags.
struct FlaggedPoints {
    explicit FlaggedPoints(std::span<const ControlCoordinateLibraryData> library)
    {
        for (const ControlCoordinateLibraryData& data : library) {
            const ControlPoint point(data);
            if (data.useHorizontal) {
                horizontal.push_back(point);
            }
            if (data.useVertical) {
                vertical.push_back(point);
            }
            if (data.useHorizontal && data.useVertical) {
                both.push_back(point);
            }
        }
    }

    [[nodiscard]] bool IsEmpty() const { return horizontal.empty() && vertical.empty(); }

    std::vector<ControlPoint> horizontal;
    std::vector<ControlPoint> vertical;
    std::vector<ControlPoint> both;
};

/// Lets `solve` work on a copy of the result, which it replaces only on success.
template <typename Solver>
bool SolveInto(CCoordinateSystemParameter& result, const Solver& solve)
{
    CCoordinateSystemParameter system = result;
    if (!solve(system)) {
        platform::ShowError("Calculate error!", "Error");
        return false;
    }
    result = system;
    return true;
}

/// Heights come second throughout: a tilted height set makes them depend on the plane position.
bool SolveShifts(const FlaggedPoints& points, CCoordinateSystemParameter& result)
{
    return !points.IsEmpty() && SolveInto(result, [&](CCoordinateSystemParameter& system) {
        return SolvePlaneShift(points.horizontal, system) && SolveHeightShift(points.vertical, system);
    });
}

void SwitchSetsOff(CCoordinateSystemParameter& system)
{
    system.seven.use = false;
    system.four.use = false;
    system.heightFitting.mode = 0;
    system.verticalBalancing.use = false;
}

} // namespace

CCoordinateCalculate::CCoordinateCalculate()
{
    SetCoordinateSystem(
        {.name = defaultSystemName, .ellipsoid = CCoordinateTransform().GetDestinationEllipsoid()});
}

void CCoordinateCalculate::SetCoordinateSystem(const CCoordinateSystemParameter& system)
{
    input_ = system;
    result_ = system;
}

void CCoordinateCalculate::ResetResultToProjection()
{
    result_ = {.id = input_.id,
               .name = defaultSystemName,
               .ellipsoid = input_.ellipsoid,
               .projection = input_.projection,
               .hostData = input_.hostData};
}

bool CCoordinateCalculate::UpdateResidualsIf(bool solved)
{
    if (solved) {
        const CCoordinateTransform transform = LoadCoordinateSystem(result_);
        for (ControlCoordinateLibraryData& data : library_) {
            const ControlPoint point(data);
            const CoordinateXYH converted = point.Converted(transform).value_or(CoordinateXYH{nan, nan, nan});
            data.horizontalResidual = std::hypot(converted.x - point.known.x, converted.y - point.known.y);
            data.verticalResidual = converted.h - point.known.h;
        }
    }
    return solved;
}

bool CCoordinateCalculate::Calculate_SevernPar()
{
    ResetResultToProjection();
    const FlaggedPoints points(library_);
    const auto solve = [&](CCoordinateSystemParameter& system) {
        return SolveSevenParameter(points.both, system);
    };
    return UpdateResidualsIf(!points.both.empty() && SolveInto(result_, solve));
}

bool CCoordinateCalculate::Calculate_HAndVPar(bool withSets)
{
    result_ = input_;
    result_.correction = {};
    const FlaggedPoints points(library_);
    const auto solve = [&](CCoordinateSystemParameter& system) {
        if (!withSets) {
            SwitchSetsOff(system);
        }
        return SolveFourParameter(points.horizontal, system) &&
               SolveHeightSurface(points.vertical, settings_.heightFittingMode, system);
    };
    return UpdateResidualsIf(!points.IsEmpty() && SolveInto(result_, solve));
}

bool CCoordinateCalculate::Calculate_CorrectPar()
{
    ResetResultToProjection();
    return UpdateResidualsIf(SolveShifts(FlaggedPoints(library_), result_));
}

bool CCoordinateCalculate::Calculate_AnotherCorrectPar(const ControlCoordinateLibraryData& point)
{
    input_.correction = {};
    result_ = input_;
    return SolveShifts(FlaggedPoints({&point, 1}), result_);
}

bool CCoordinateCalculate::ControlCoordinateLibrary_Add(const ControlCoordinateLibraryData& point)
{
    library_.push_back(point);
    return true;
}

bool CCoordinateCalculate::ControlCoordinateLibrary_GetAt(int index,
                                                          ControlCoordinateLibraryData& point) const
{
    if (!HasPoint(index)) {
        return false;
    }
    point = library_[index];
    return true;
}

bool CCoordinateCalculate::ControlCoordinateLibrary_SetAt(int index,
                                                          const ControlCoordinateLibraryData& point)
{
    if (!HasPoint(index)) {
        return false;
    }
    library_[index] = point;
    return true;
}

} // namespace cartoview
