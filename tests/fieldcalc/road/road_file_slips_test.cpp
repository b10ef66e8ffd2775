#include "fieldcalc/road/batch_conversion.h"
#include "fieldcalc/road/road_calc.h"
#include "tests/fieldcalc/road/road_fixture.h"

#include <gmock/gmock.h>

namespace fieldcalc {
namespace {

using testing::ElementsAre;

using RoadFileSlips = RoadFixture;

/// The check and the conversion read a user road file's first line alike: 100, or a refusal.
TEST_F(RoadFileSlips, AUserRoadFileStartsAtTheChainageOfItsFirstField)
{
    const QString points = "\nP1,2000,1000,0,0,0\nP2,2300,1000,0,0,0\n";
    for (const char* first : {"100", "  100", ";100", ",100", "\t,100", "100;200 m"}) {
        SCOPED_TRACE(first);
        ASSERT_TRUE(CRoadCalc::ConvertUserRoadFile(WriteText("road.dy", first + points)));
        const QStringList lines = LinesOf("road.ip");
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[3], "P1,1000.0000,2000.0000,0.0000,0.0000,0.0000,100.0000");
        EXPECT_EQ(lines[4], "P2,1000.0000,2300.0000,0.0000,0.0000,0.0000,400.0000");
    }
    for (const char* first : {"100abc", ";1O0", "abc,100", "1.0.0"}) {
        SCOPED_TRACE(first);
        QFile::remove(Path("road.ip"));
        const QString path = WriteText("road.dy", first + points);
        const RoadResult refused = CRoadCalc::ConvertUserRoadFile(path);
        EXPECT_EQ(refused.Message(), "线路文件格式错误! 第1行\n" + path);
        EXPECT_FALSE(QFile::exists(Path("road.ip")));
    }
}

TEST_F(RoadFileSlips, ABatchSkipsAndNamesTheLinesWhoseNumbersSlipped)
{
    ASSERT_TRUE(road.Compute(WriteRoad("R.,100,0,\n", "1000")));
    const QString list = WriteText("list.txt", "A,1010,-2\n"
                                               "B,1O20,0\n" // a letter O
                                               "C,1020,0.5m\n"
                                               "D,5,0\n" // off the road
                                               "E,10.3.0,0\n"
                                               "F, 1030 ,\n" // blanks around, and an empty offset
                                               "G,1040\n");  // no offset at all
    const BatchResult result = ConvertBatch(road, BatchKind::Coordinates, list);
    ASSERT_TRUE(result);
    EXPECT_EQ(result.converted, 3);
    EXPECT_EQ(result.badNumber, 3);
    EXPECT_EQ(result.offRoad, 1);
    EXPECT_THAT(result.firstSkippedLines, ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(LinesOf("list.dat"), QStringList({"       A,1010.0000,-2.0000,10.0000,-2.0000",
                                                "       F,1030.0000,0.0000,30.0000,0.0000",
                                                "       G,1040.0000,0.0000,40.0000,0.0000"}));

    ASSERT_TRUE(
        ConvertBatch(road, BatchKind::Chainages, WriteText("points.txt", "P,40,3\nQ,4O,3\nR,40,abc\n")));
    EXPECT_EQ(LinesOf("points.dat"), QStringList{"       P,1040.0000,3.0000,40.0000,3.0000"});
}

} // namespace
} // namespace fieldcalc
