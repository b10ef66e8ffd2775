// Locates 100,000 points beside a 50 km road of 200 elements, beside a 1,600 km road of 6,400, and 200 to
// 2,000 m off that long road. The peer cuts the same road into 1 m chords, finds the chord nearest to each
// point through a GEOS STRtree, and projects the point onto it.

#include "bench/harness.h"
#include "bench/winding_road.h"
#include "fieldcalc/road/road_calc.h"
#include "platform/output_file.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <geos_c.h>
#include <optional>
#include <random>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using fieldcalc::CRoadCalc;
using fieldcalc::Station;
using geodesy::NorthEast;

constexpr int pointCount = 100'000;

/// The chord from metre `start` to the next one.
struct Chord {
    NorthEast from;
    NorthEast to;
    double start = 0;

    [[nodiscard]] double Along(NorthEast point) const
    {
        const double north = to.north - from.north;
        const double east = to.east - from.east;
        const double squared = north * north + east * east;
        const double dot = (point.north - from.north) * north + (point.east - from.east) * east;
        return std::clamp(dot / squared, 0.0, 1.0) * std::sqrt(squared);
    }

    [[nodiscard]] double DistanceTo(NorthEast point) const
    {
        const double along = Along(point);
        const double length = std::hypot(to.north - from.north, to.east - from.east);
        const double t = length == 0 ? 0 : along / length;
        return std::hypot(point.north - (from.north + t * (to.north - from.north)),
                          point.east - (from.east + t * (to.east - from.east)));
    }
};

int ChordDistance(const void* chord, const void* point, double* distance, void* /*userdata*/)
{
    *distance = static_cast<const Chord*>(chord)->DistanceTo(*static_cast<const NorthEast*>(point));
    return 1;
}

class ChordTree {
public:
    ChordTree(const CRoadCalc& road, int roadLength)
        : context_(GEOS_init_r()), tree_(GEOSSTRtree_create_r(context_, nodeCapacity))
    {
        chords_.reserve(static_cast<std::size_t>(roadLength));
        for (int metre = 0; metre < roadLength; ++metre) {
            chords_.push_back({road.ChainageToPoint({static_cast<double>(metre)}).value().point,
                               road.ChainageToPoint({metre + 1.0}).value().point,
                               static_cast<double>(metre)});
        }
        for (const Chord& chord : chords_) {
            GEOSGeometry* box = Envelope(chord.from, chord.to);
            GEOSSTRtree_insert_r(context_, tree_, box, const_cast<Chord*>(&chord));
            boxes_.push_back(box);
        }
        std::ignore = Locate(chords_.front().from); // the tree is built at its first query
    }

    ~ChordTree()
    {
        GEOSSTRtree_destroy_r(context_, tree_);
        for (GEOSGeometry* box : boxes_) {
            GEOSGeom_destroy_r(context_, box);
        }
        GEOS_finish_r(context_);
    }

    ChordTree(const ChordTree&) = delete;
    ChordTree& operator=(const ChordTree&) = delete;

    [[nodiscard]] double Locate(NorthEast point) const
    {
        GEOSGeometry* query = GEOSGeom_createPointFromXY_r(context_, point.east, point.north);
        const auto* chord = static_cast<const Chord*>(
            GEOSSTRtree_nearest_generic_r(context_, tree_, &point, query, ChordDistance, nullptr));
        GEOSGeom_destroy_r(context_, query);
        return chord->start + chord->Along(point);
    }

private:
    static constexpr std::size_t nodeCapacity = 10;

    [[nodiscard]] GEOSGeometry* Envelope(NorthEast from, NorthEast to) const
    {
        return GEOSGeom_createRectangle_r(context_, std::min(from.east, to.east),
                                          std::min(from.north, to.north), std::max(from.east, to.east),
                                          std::max(from.north, to.north));
    }

    GEOSContextHandle_t context_;
    GEOSSTRtree* tree_;
    std::vector<Chord> chords_;
    std::vector<GEOSGeometry*> boxes_;
};

/// Where the points lie: beside the road within 20 m, or 200 to 2,000 m off it on either side.
enum class Offsets { near, far };

/// The points to locate, and the chainage at which each must be found.
struct Targets {
    std::vector<NorthEast> points;
    std::vector<double> chainages;
};

/// Beside the road a point's own chainage is the answer.
Targets NearTargets(const CRoadCalc& road, int roadLength)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> chainages(0, roadLength);
    std::uniform_real_distribution<double> offsets(-20, 20);
    Targets targets;
    for (int i = 0; i < pointCount; ++i) {
        const Station station{chainages(random), offsets(random)};
        targets.points.push_back(road.ChainageToPoint(station).value().point);
        targets.chainages.push_back(station.chainage);
    }
    return targets;
}

/// Far off the road a bend may come nearer than the chainage that the point was laid out from, so the answer
/// is ours, checked to be a perpendicular from the point no longer than that offset, and the peer's must
/// agree with it.
Targets FarTargets(const CRoadCalc& road, int roadLength)
{
    std::mt19937 random(1);
    // Near the road's ends, an end may be the nearest point of the road, which is no foot of a
    // perpendicular.
    std::uniform_real_distribution<double> chainages(2000, roadLength - 2000);
    std::uniform_real_distribution<double> offsets(200, 2000);
    std::bernoulli_distribution toTheLeft;
    Targets targets;
    for (int i = 0; i < pointCount; ++i) {
        Station station;
        station.chainage = chainages(random);
        station.offset = toTheLeft(random) ? -offsets(random) : offsets(random);
        const NorthEast point = road.ChainageToPoint(station).value().point;
        targets.points.push_back(point);
        const std::optional<Station> found = road.PointToChainage(point);
        bench::Require(found && std::abs(found->offset) <= std::abs(station.offset) + 1e-6, "our offset");
        const NorthEast foot = road.ChainageToPoint({found->chainage, found->offset}).value().point;
        bench::Require(std::hypot(foot.north - point.north, foot.east - point.east) < 1e-6, "our station");
        targets.chainages.push_back(found->chainage);
    }
    return targets;
}

void MeasureLocate(std::string_view name, const QString& folder, int roadLength, Offsets offsets)
{
    const QString path = folder + "/road.rod";
    CRoadCalc road;
    bench::Require(platform::WriteLines(path, bench::WindingRoad(roadLength / 1000)) && road.Compute(path),
                   "the road");

    const Targets targets =
        offsets == Offsets::near ? NearTargets(road, roadLength) : FarTargets(road, roadLength);
    const std::vector<NorthEast>& points = targets.points;
    const std::vector<double>& expected = targets.chainages;
    const auto locate = [&] {
        for (int i = 0; i < pointCount; ++i) {
            const Station found = road.PointToChainage(points[i]).value();
            bench::Require(std::abs(found.chainage - expected[i]) < 1e-6, "our chainage");
        }
    };
    // Our memory without the peer's tree beside it.
    const double ourPeak = bench::Measure(locate, 1).peakMegabytes;
    // Far off a curve the nearest point of the chords may be a chord's end, up to half a chord away.
    const double peerTolerance = offsets == Offsets::near ? 0.1 : 0.5;
    const ChordTree chords(road, roadLength);
    bench::Comparison times = bench::Compare(locate, [&] {
        for (int i = 0; i < pointCount; ++i) {
            bench::Require(std::abs(chords.Locate(points[i]) - expected[i]) < peerTolerance,
                           "the peer's chainage");
        }
    });
    times.ours.peakMegabytes = ourPeak;
    bench::Report(name, times);
}

} // namespace

int main()
{
    const QTemporaryDir folder;
    MeasureLocate("road-locate", folder.path(), 50'000, Offsets::near);
    MeasureLocate("road-locate-long", folder.path(), 1'600'000, Offsets::near);
    MeasureLocate("road-locate-far", folder.path(), 1'600'000, Offsets::far);
}
