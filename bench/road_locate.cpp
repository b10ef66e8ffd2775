// Locates 100,000 points beside a 50 km road of 200 elements, and beside a 1,600 km road of 6,400. The peer
// cuts the same road into 1 m chords, finds the chord nearest to each point through a GEOS STRtree, and
// projects the point onto it.

#include "bench/harness.h"
#include "bench/winding_road.h"
#include "fieldcalc/road/road_calc.h"
#include "platform/output_file.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <geos_c.h>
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

void MeasureLocate(std::string_view name, const QString& folder, int roadLength)
{
    const QString path = folder + "/road.rod";
    CRoadCalc road;
    bench::Require(platform::WriteLines(path, bench::WindingRoad(roadLength / 1000)) && road.Compute(path),
                   "the road");

    std::mt19937 random(1);
    std::uniform_real_distribution<double> chainages(0, roadLength);
    std::uniform_real_distribution<double> offsets(-20, 20);
    std::vector<Station> stations;
    std::vector<NorthEast> points;
    for (int i = 0; i < pointCount; ++i) {
        stations.push_back({chainages(random), offsets(random)});
        points.push_back(road.ChainageToPoint(stations.back()).value().point);
    }
    const auto locate = [&] {
        for (int i = 0; i < pointCount; ++i) {
            const Station found = road.PointToChainage(points[i]).value();
            bench::Require(std::abs(found.chainage - stations[i].chainage) < 1e-6, "our chainage");
        }
    };
    // Our memory without the peer's tree beside it.
    const double ourPeak = bench::Measure(locate, 1).peakMegabytes;
    const ChordTree chords(road, roadLength);
    bench::Comparison times = bench::Compare(locate, [&] {
        for (int i = 0; i < pointCount; ++i) {
            bench::Require(std::abs(chords.Locate(points[i]) - stations[i].chainage) < 0.1,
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
    MeasureLocate("road-locate", folder.path(), 50'000);
    MeasureLocate("road-locate-long", folder.path(), 1'600'000);
}
