// Locates 100,000 points beside a 50 km road of 200 elements. The peer is OGR's Project on the same road
// cut into 1 m chords, timed on a sample. A second line gives the road's stake table at 1 m intervals,
// against writing the finished file again.

#include "bench/harness.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/road/road_calc.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"

#include <QTemporaryDir>

#include <cmath>
#include <ogr_geometry.h>
#include <random>
#include <vector>

namespace {

using fieldcalc::CRoadCalc;
using fieldcalc::Station;
using geodesy::NorthEast;

constexpr int roadLength = 50'000;
constexpr int pointCount = 100'000;
constexpr int peerSampleCount = 200;

/// Fifty kilometres, each of a straight, a spiral, an arc and a spiral.
QStringList WindingRoad()
{
    QStringList lines{"START CHAINAGE,0", "PT,38500000,3400000,"};
    for (int curve = 0; curve < 50; ++curve) {
        const double radius = 300 + 170 * (curve / 2 % 7);
        const QString spiral = platform::Format("CL,150,{:.10f},", std::sqrt(150 * radius));
        lines << "R.,400,<CAL>," << spiral
              << platform::Format("CC,300,{},", curve % 2 == 0 ? radius : -radius) << spiral;
    }
    return lines;
}

void MeasureLocating(const CRoadCalc& road)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> chainages(0, roadLength);
    std::uniform_real_distribution<double> offsets(-20, 20);
    std::vector<Station> stations;
    std::vector<NorthEast> points;
    for (int i = 0; i < pointCount; ++i) {
        stations.push_back({chainages(random), offsets(random)});
        points.push_back(road.ChainageToPoint(stations.back()).value().point);
    }
    const bench::Measurement ours = bench::Measure([&] {
        for (int i = 0; i < pointCount; ++i) {
            const Station found = road.PointToChainage(points[i]).value();
            bench::Require(std::abs(found.chainage - stations[i].chainage) < 1e-6, "our chainage");
        }
    });

    OGRLineString chords;
    for (int metre = 0; metre <= roadLength; ++metre) {
        const NorthEast point = road.ChainageToPoint({static_cast<double>(metre)}).value().point;
        chords.addPoint(point.east, point.north);
    }
    bench::Measurement peer = bench::Measure([&] {
        for (int i = 0; i < peerSampleCount; ++i) {
            const OGRPoint point(points[i].east, points[i].north);
            bench::Require(std::abs(chords.Project(&point) - stations[i].chainage) < 0.1,
                           "the peer's chainage");
        }
    });
    peer.seconds *= pointCount / peerSampleCount;
    bench::Report("road-locate", ours, peer);
}

void MeasureStakeTable(CRoadCalc& road, const QString& stakePath)
{
    const bench::Measurement ours = bench::Measure([&] {
        const auto result = road.BuildStakeTable({.layout = {.interval = 1}, .stakeFile = stakePath}, {});
        bench::Require(result && road.Stakes().size() > roadLength, "the stake table");
    });
    const QStringList lines = platform::ReadLines(stakePath).value();
    const bench::Measurement peer =
        bench::Measure([&] { bench::Require(platform::WriteLines(stakePath, lines), "the copy"); });
    bench::Report("road-stakes", ours, peer);
}

} // namespace

int main()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("road.rod");
    CRoadCalc road;
    bench::Require(platform::WriteLines(path, WindingRoad()) && road.Compute(path), "the road");
    MeasureLocating(road);
    MeasureStakeTable(road, folder.filePath("road.dat"));
}
