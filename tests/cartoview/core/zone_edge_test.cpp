#include "cartoview/coordinate_transform.h"
#include "geodesy/angles.h"

#include <gtest/gtest.h>

namespace cartoview {
namespace {

using geodesy::Radians;

/// Of a host that hands radians across the interface, as Terrabook does with what its files hold.
TEST(ZoneEdge, EveryPointAtMost670FromTheMeridianIsTakenAndOneBeyondIsNot)
{
    int taken = 0;
    for (int meridian = 75; meridian <= 135; meridian += 3) {
        CCoordinateTransform transform;
        transform.SetProjection(ProjectionType::GaussKruger, 0, 500'000, Radians(meridian), 1, 0, 0, 0, 0);
        for (int latitude = 0; latitude <= 75; latitude += 5) {
            for (const double distance : {-6.7, 6.7}) {
                CoordinateXYH plane;
                const bool placed =
                    transform.BLHToxyh({Radians(latitude), Radians(meridian + distance), 0}, plane);
                EXPECT_TRUE(placed) << meridian << ' ' << latitude << ' ' << distance;
                taken += placed ? 1 : 0;
            }
            CoordinateXYH plane;
            EXPECT_FALSE(transform.BLHToxyh({Radians(latitude), Radians(meridian + 6.705), 0}, plane));
            EXPECT_FALSE(transform.BLHToxyh({Radians(latitude), Radians(meridian - 6.7000000001), 0}, plane));
        }
    }
    EXPECT_EQ(taken, 21 * 16 * 2);
}

} // namespace
} // namespace cartoview
