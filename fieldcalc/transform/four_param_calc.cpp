#include "fieldcalc/transform/four_param_calc.h"

#include "geodesy/angles.h"
#include "geodesy/solvers.h"
#include "platform/prompts.h"

#include <cmath>

namespace fieldcalc {
namespace {

geodesy::PlanePair PairOf(const CommonPoint& point)
{
    return {{point.Number(0), point.Number(1)}, {point.Number(2), point.Number(3)}};
}

} // namespace

const CommonPointFormat& FourParamFormat()
{
    static const CommonPointFormat format{"fou",
                                          {{"源X坐标", 4, 15},
                                           {"源Y坐标", 4, 15},
                                           {"目标X坐标", 4, 15},
                                           {"目标Y坐标", 4, 15},
                                           {"误差", 8, 10}}};
    return format;
}

std::optional<CommonPointSolution<geodesy::FourParameters>> CalculateFourParameters(CommonPoints points)
{
    std::vector<geodesy::PlanePair> pairs;
    for (const CommonPoint& point : points) {
        if (point.checked) {
            pairs.push_back(PairOf(point));
        }
    }
    if (pairs.size() < 2) {
        platform::ShowInformation("至少两个公共点方可计算四参数!", "四参数计算:");
        return std::nullopt;
    }
    std::optional<geodesy::FourParameters> four = geodesy::FitFourParameters(pairs);
    if (!four) {
        platform::ShowInformation("公共点重合,无法计算四参数!", "四参数计算:");
        return std::nullopt;
    }

    for (CommonPoint& point : points) {
        const auto [source, target] = PairOf(point);
        const geodesy::NorthEast reached = four->Apply(source);
        const double residual = std::hypot(reached.north - target.north, reached.east - target.east);
        point.cells =
            FourParamFormat().Cells({source.north, source.east, target.north, target.east, residual});
    }
    constexpr double negligibleRotation = 1e-8;
    if (four->rotation < negligibleRotation) {
        four->rotation += 2 * geodesy::pi;
    }
    return {{*four, std::move(points)}};
}

} // namespace fieldcalc
