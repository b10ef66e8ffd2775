#include "fieldcalc/road/element_rows.h"

#include "fieldcalc/road/intersection_rows.h"
#include "fieldcalc/road/road_sheet.h"
#include "tests/fieldcalc/road/road_fixture.h"
#include "tests/support/damaged_copies.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;

std::vector<ElementRow> RowsOf(const QStringList& lines)
{
    std::vector<ElementRow> rows;
    for (const QString& line : lines) {
        rows.push_back(ElementRowOf(line));
    }
    return rows;
}

using RoadSheetTest = RoadFixture;

TEST(ElementRows, AnEnteredElementKeepsItsValuesThroughListAndFile)
{
    const struct {
        ElementRow row;
        QString entered;
        QString saved;
    } cases[] = {
        {{.kind = ElementKind::Straight, .azimuth = "45.3036", .length = "50"},
         "R.,50,45.510000,",
         "R.,50                  ,45.510000,"},
        {{.kind = ElementKind::Straight, .azimuth = "", .length = "50"},
         "R.,50,<CAL>,",
         "R.,50                  ,0.000000,"},
        {{.kind = ElementKind::Spiral, .radius = "-300", .length = "100"},
         "CL,100,173.2050807569,",
         "CL,100.0000000000,173.2050807569,"},
        {{.kind = ElementKind::Spiral, .radius = "300", .length = "0"},
         "CL,0,0.0000000000,",
         "CL,0.0000000000,0.0000000000,"},
    };
    for (const auto& [row, entered, saved] : cases) {
        EXPECT_EQ(EnteredElementLine(row), entered);
        EXPECT_THAT(SavedElementLines(RowsOf({"unknown", entered})), ElementsAre(saved));
    }
}

TEST(ElementRows, WarningsNameTheRowToLookAt)
{
    const auto warningsOf = [](const QString& keys) {
        QStringList warnings;
        for (const auto& [text, row] : CheckElementOrder(RowsOf(keys.split(u' ')))) {
            warnings.append(QString::number(row) + text.section("\r\n", -1));
        }
        return warnings;
    };
    EXPECT_THAT(warningsOf("PT R. CL CC CL R. CC"), ElementsAre());
    EXPECT_THAT(warningsOf("R. CC"),
                ElementsAre("0输入错误，第一要素应以点开始!", "1输入错误，第二要素应为线要素!"));
    EXPECT_THAT(warningsOf("PT R. CL CL CC CL"),
                ElementsAre("3前面直线，后面接圆曲!", "2前面直线或是圆曲!", "6前面圆曲，后面接直线!"));
}

TEST_F(RoadSheetTest, ReadsEveryLineWithTextToTheVeryEnd)
{
    const QString header = "x\r\nSTART CHAINAGE,12345.6789\r\nRN,国道  \r\n";
    RoadSheet sheet;
    ASSERT_TRUE(
        ReadRoadSheet(WriteText("a.rod", header + "PT,1,2,\r\nR.,5,6"), RoadFileKind::Element, sheet));
    EXPECT_EQ(sheet.startChainage, 12345.6789);
    EXPECT_EQ(sheet.name, "国道");
    EXPECT_THAT(sheet.lines, ElementsAre("PT,1,2,", "R.,5,6"));
    ASSERT_TRUE(ReadRoadSheet(WriteText("b.rod", header + "PT\n\n \t\nR.\n"), RoadFileKind::Element, sheet));
    EXPECT_THAT(sheet.lines, ElementsAre("PT", "R."));
    EXPECT_EQ(ReadRoadSheet(Path("missing.rod"), RoadFileKind::Element, sheet).fault, RoadFault::Unreadable);
}

TEST_F(RoadSheetTest, AStartChainageIsSavedWithFourDecimalsOrWithAllThatItTakes)
{
    const struct {
        double chainage;
        const char* line;
    } cases[] = {{1200, "START CHAINAGE,1200.0000"},        {-0.5, "START CHAINAGE,-0.5000"},
                 {1200.12345, "START CHAINAGE,1200.12345"}, {0.00001, "START CHAINAGE,0.00001"},
                 {1e-9, "START CHAINAGE,0.000000001"},      {-12.00005, "START CHAINAGE,-12.00005"}};
    for (const auto& [chainage, line] : cases) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(WriteRoadSheet(Path("a.rod"), elementFileHeader,
                                   {.startChainage = chainage, .name = "A", .lines = {"PT,1,2,"}}));
        EXPECT_EQ(support::TextOf(Path("a.rod")).split(u'\n').value(1), line);
        RoadSheet sheet;
        ASSERT_TRUE(ReadRoadSheet(Path("a.rod"), RoadFileKind::Element, sheet));
        EXPECT_EQ(sheet.startChainage, chainage);
    }
}

TEST_F(RoadSheetTest, WhatIsSavedOfADamagedFileOpensWhole)
{
    const QString path = CopyFromSource("examples/ramp.rod");
    support::ForEachDamagedFile(
        path,
        [&] {
            RoadSheet sheet;
            if (const RoadResult read = ReadRoadSheet(path, RoadFileKind::Element, sheet); !read) {
                EXPECT_EQ(read.fault, RoadFault::Format);
                return;
            }
            sheet.lines = SavedElementLines(RowsOf(sheet.lines)) + SavedIntersectionLines(sheet.lines);
            ASSERT_TRUE(WriteRoadSheet(Path("saved.rod"), elementFileHeader, sheet));
            RoadSheet saved;
            ASSERT_TRUE(ReadRoadSheet(Path("saved.rod"), RoadFileKind::Element, saved));
            EXPECT_EQ(saved.lines.size(), sheet.lines.size());
        },
        60);
}

} // namespace
} // namespace fieldcalc
