#include "fieldcalc/engine/geodetic_engine.h"
#include "geodesy/angles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace fieldcalc {
namespace {

TEST(ZoneEdges, ADistanceBeyondTheZoneIsNeverToldAsOneWithinIt)
{
    const struct {
        double degrees;
        const char* told;
    } cases[] = {{6.7000001, "6.71"}, {6.705, "6.71"}, {6.74, "6.74"},  {6.7400001, "6.75"},
                 {6.75, "6.8"},       {8.3, "8.3"},    {114.4, "114.4"}};
    for (const auto& [degrees, told] : cases) {
        EXPECT_EQ(BeyondZoneText(degrees),
                  QString("点位距中央子午线%1°,超出投影带范围,请检查中央子午线!").arg(told))
            << degrees;
    }
}

/// Krassovsky, central meridian 117°, false easting 500 km, with and without a projection height.
TEST(ZoneEdges, EveryPointThatTheForwardTakesComesBackThroughTheInverse)
{
    // The way there and back holds 1.1 mm at the edge, with a projection height as without: the inverse
    // raises the ellipsoid by the height at the latitude that it finds, as the forward did at the point's.
    constexpr double bound = 1.1e-3;
    for (const double height : {0.0, 2000.0, 5000.0}) {
        double worst = 0;
        CGeodeticEngine engine;
        engine.SetEllipsoid(6378245, 298.3);
        engine.SetProjection({.yConstant = 500000, .centralMeridian = 117, .projectionHeight = height});
        for (double latitude = 0; latitude <= 75; latitude += 0.25) {
            // Every 0.05°, and the last 11.5 m before the edge, which the inverse once refused.
            std::vector<double> distances{6.6999, 6.69995, 6.69999, 6.7 - 1e-9};
            for (int step = 0; step <= 134; ++step) {
                distances.push_back(step * 0.05);
            }
            for (const double distance : distances) {
                for (const double longitude : {117 + distance, 117 - distance}) {
                    SCOPED_TRACE(fmt::format("{}° {}° at height {}", latitude, longitude, height));
                    const auto plane = engine.ProjectForward(0, latitude, longitude);
                    // 6.7° itself may lie beyond by the last bit of its radians.
                    if (!plane && std::abs(longitude - 117) > 6.7 - 1e-12) {
                        continue;
                    }
                    ASSERT_TRUE(plane);
                    const auto back = engine.ProjectInverse(0, *plane);
                    ASSERT_TRUE(back) << engine.BeyondZone().value_or(0);
                    constexpr double metresPerRadian = 6.4e6;
                    const double north = (back->latitude - geodesy::Radians(latitude)) * metresPerRadian;
                    const double east = (back->longitude - geodesy::Radians(longitude)) * metresPerRadian *
                                        std::cos(back->latitude);
                    worst = std::max(worst, std::hypot(north, east));
                }
            }
        }
        EXPECT_LE(worst, bound) << height;
    }
}

} // namespace
} // namespace fieldcalc
