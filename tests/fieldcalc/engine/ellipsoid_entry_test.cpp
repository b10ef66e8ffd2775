#include "fieldcalc/engine/ellipsoid_entry.h"
#include "fieldcalc/engine/ellipsoid_file.h"

#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using EllipsoidFile = support::Sandbox;

TEST_F(EllipsoidFile, HoldsALineWithEveryDigitOfEachRow)
{
    ASSERT_TRUE(WriteEllipsoidFile(Path("ellipsoid.elp"), StandardEllipsoids()));

    const QStringList lines = support::TextOf(Path("ellipsoid.elp")).split("\r\n");
    ASSERT_EQ(lines.size(), 38);
    EXPECT_EQ(lines[0], "北京54,6378245,298.3,北京54(krass)");
    EXPECT_EQ(lines[2], "WGS84,6378137,298.257223563,WGS 84");
    EXPECT_EQ(lines[10], "andrae,6377104.43,300,Andrae 1876 (Den., Iclnd.)");
    EXPECT_EQ(lines[36], "WGS72,6378135,298.26,WGS 72");
    EXPECT_EQ(lines[37], "");
}

TEST_F(EllipsoidFile, ReadsBackWithTheNumbersThatWroteIt)
{
    const std::vector<EllipsoidEntry> odd = {{"odd", "a tenth and a third", 6378137.1, 1000 / 3.0}};
    for (const std::vector<EllipsoidEntry>& rows : {StandardEllipsoids(), odd}) {
        ASSERT_TRUE(WriteEllipsoidFile(EllipsoidFilePath(), rows));
        const std::vector<EllipsoidEntry> read = LoadEllipsoidTable();
        ASSERT_EQ(read.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(read[row].semiMajorAxis, rows[row].semiMajorAxis) << rows[row].name.toStdString();
            EXPECT_EQ(read[row].inverseFlattening, rows[row].inverseFlattening)
                << rows[row].name.toStdString();
        }
    }
}

} // namespace
} // namespace fieldcalc
