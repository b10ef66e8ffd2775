// A million Gauss-Krüger points through FieldCalc's engine, against PROJ's tmerc in one bulk call: its
// exact form, and the faster +approx, which is good to a fraction of a millimetre within a zone.

#include "bench/harness.h"
#include "fieldcalc/engine/geodetic_engine.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <proj.h>
#include <random>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t pointCount = 1'000'000;

struct Degrees {
    double latitude;
    double longitude;
};

std::vector<Degrees> PointsOfOneZone()
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> latitude(18, 53);
    std::uniform_real_distribution<double> longitude(114, 120);
    std::vector<Degrees> points(pointCount);
    for (Degrees& point : points) {
        point = {latitude(random), longitude(random)};
    }
    return points;
}

} // namespace

int main()
{
    using geodesy::NorthEast;
    const std::vector<Degrees> points = PointsOfOneZone();

    fieldcalc::CGeodeticEngine engine;
    engine.SetEllipsoid(6378245, 298.3);
    engine.SetProjection({.yConstant = 500000, .centralMeridian = 117});
    std::vector<NorthEast> ours(pointCount);
    const auto projectOurs = [&] {
        for (std::size_t i = 0; i < pointCount; ++i) {
            ours[i] =
                engine.ProjectForward(fieldcalc::GaussProjection, points[i].latitude, points[i].longitude)
                    .value();
        }
    };
    // Our memory without the peers' points beside it.
    const double ourPeak = bench::Measure(projectOurs, 1).peakMegabytes;

    struct Peer {
        std::string_view name;
        std::unique_ptr<PJ, decltype(&proj_destroy)> tmerc;
        std::vector<NorthEast> points;
    };
    Peer peers[] = {
        {"gauss",
         {proj_create(nullptr, "+proj=tmerc +ellps=krass +lon_0=117 +x_0=500000"), proj_destroy},
         {}},
        {"gauss-approx",
         {proj_create(nullptr, "+proj=tmerc +approx +ellps=krass +lon_0=117 +x_0=500000"), proj_destroy},
         {}},
    };
    std::vector<std::function<void()>> works{projectOurs};
    for (Peer& peer : peers) {
        bench::Require(peer.tmerc != nullptr, "PROJ knows tmerc");
        peer.points.resize(pointCount);
        works.emplace_back([&points, &peer] {
            std::vector<NorthEast>& theirs = peer.points;
            for (std::size_t i = 0; i < pointCount; ++i) {
                theirs[i] = {geodesy::Radians(points[i].latitude), geodesy::Radians(points[i].longitude)};
            }
            proj_trans_generic(peer.tmerc.get(), PJ_FWD, &theirs[0].east, sizeof(NorthEast), pointCount,
                               &theirs[0].north, sizeof(NorthEast), pointCount, nullptr, 0, 0, nullptr, 0, 0);
        });
    }

    std::vector<bench::Measurement> times = bench::TakeTurns(works);
    times[0].peakMegabytes = ourPeak;
    for (std::size_t peer = 0; peer < std::size(peers); ++peer) {
        const std::vector<NorthEast>& theirs = peers[peer].points;
        for (std::size_t i = 0; i < pointCount; ++i) {
            bench::Require(std::hypot(ours[i].north - theirs[i].north, ours[i].east - theirs[i].east) < 1e-4,
                           "both agree within 0.1 mm");
        }
        bench::Report(peers[peer].name, times[0], times[peer + 1]);
    }
}
