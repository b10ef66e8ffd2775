// The older computation's stake table at 1 m intervals, with its stake file, of a winding road of 193 km
// and of the same road four times over. The peer is OGR's OGRLineString::Value at every stake's distance
// along the same road cut into 1 m chords, a line of them for each kilometre.

#include "bench/harness.h"
#include "bench/winding_road.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/road/road_calc.h"
#include "platform/output_file.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ogr_geometry.h>
#include <string_view>
#include <vector>

namespace {

using fieldcalc::CRoadCalc;
using geodesy::NorthEast;

constexpr int curveCount = 193; ///< of a kilometre each

void MeasureStakes(std::string_view name, const QString& folder, int repeats)
{
    const QString path = folder + "/road.rod";
    CRoadCalc road;
    bench::Require(platform::WriteLines(path, bench::WindingRoad(curveCount, repeats)) && road.Compute(path),
                   "the road");
    const double start = road.Records().startChainage;
    const double length = road.Records().endChainage - start;

    const fieldcalc::StakeRequest request{.layout = {.interval = 1}};
    const bench::Measurement ours = bench::Measure([&] {
        const auto result = road.BuildStakeTable(request, {});
        bench::Require(result && road.Stakes().size() > length, "the stake table");
    });

    // OGRLineString::Value walks its chords from the start: on one line of the whole road the peer would
    // take a quarter of an hour for the long road. Each kilometre is a line of its own instead.
    constexpr int piece = 1000;
    const auto pointAt = [&](double distance) {
        const NorthEast point = road.ChainageToPoint({start + std::min(distance, length)}).value().point;
        return OGRPoint(point.east, point.north);
    };
    std::vector<OGRLineString> chords(static_cast<std::size_t>(std::ceil(length / piece)));
    for (std::size_t k = 0; k < chords.size(); ++k) {
        for (int metre = 0; metre <= piece; ++metre) {
            const OGRPoint point = pointAt(static_cast<double>(k) * piece + metre);
            chords[k].addPoint(&point);
        }
    }
    constexpr double peerTolerance = 0.002; // a chord is a little shorter than its arc
    const std::vector<fieldcalc::StakeData>& stakes = road.Stakes();
    const bench::Measurement peer = bench::Measure([&] {
        OGRPoint point;
        for (const fieldcalc::StakeData& stake : stakes) {
            const double distance = stake.chainage - start;
            const auto k = std::min(static_cast<std::size_t>(distance / piece), chords.size() - 1);
            chords[k].Value(distance - static_cast<double>(k) * piece, &point);
            bench::Require(std::hypot(point.getX() - stake.point.east, point.getY() - stake.point.north) <
                               peerTolerance,
                           "the peer's point");
        }
    });
    bench::Report(name, ours, peer);
}

} // namespace

int main()
{
    const QTemporaryDir folder;
    MeasureStakes("stakes-short", folder.path(), 1);
    MeasureStakes("stakes-long", folder.path(), 4);
}
