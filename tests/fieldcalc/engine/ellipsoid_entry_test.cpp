#include "fieldcalc/engine/ellipsoid_entry.h"

#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using EllipsoidFile = support::Sandbox;

TEST_F(EllipsoidFile, HoldsALineWithSixDecimalsForEachRow)
{
    ASSERT_TRUE(WriteEllipsoidFile(Path("ellipsoid.elp"), StandardEllipsoids()));

    const QStringList lines = support::TextOf(Path("ellipsoid.elp")).split("\r\n");
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[0], "北京54,6378245.000000,298.300000,北京54(krass)");
    EXPECT_EQ(lines[2], "WGS84,6378137.000000,298.257224,WGS 84");
    EXPECT_EQ(lines[36], "WGS72,6378135.000000,298.260000,WGS 72");
    EXPECT_EQ(lines[37], "");
}

} // namespace
} // namespace fieldcalc
