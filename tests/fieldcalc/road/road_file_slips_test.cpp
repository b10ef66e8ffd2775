#include "fieldcalc/road/batch_conversion.h"
#include "fieldcalc/road/road_calc.h"
#include "fieldcalc/road/road_sheet.h"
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

/// How one element file reads in each of its readers: the start chainage and the chainage of (0, 50), or
/// the line at which each refuses it.
struct ElementFileReading {
    double startChainage = 0;
    double older = 0;
    double newer = 0;
    int refusedAt = 0;

    bool operator==(const ElementFileReading&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ElementFileReading& reading)
    {
        return out << "start " << reading.startChainage << ", older " << reading.older << ", newer "
                   << reading.newer << ", refused at line " << reading.refusedAt;
    }
};

class ElementFileSlips : public RoadFixture {
protected:
    /// The same reading from every reader, or a refusal from every reader at the same line.
    ElementFileReading ReadEveryWay(const QString& startLine, const QString& elementLine)
    {
        const QString path = WriteText("road.rod", "CLINE FILE V1.0(Element)\n" + startLine +
                                                       "\nRN,A\nPT,0,0,\n" + elementLine + "\n");
        const RoadResult older = road.Compute(path);
        const RoadResult newer = road.LoadAlignment(path);
        RoadSheet sheet;
        const RoadResult page = ReadRoadSheet(path, RoadFileKind::Element, sheet);
        if (!older || !newer || !page) {
            for (const RoadResult& refused : {older, newer, page}) {
                EXPECT_EQ(refused.fault, RoadFault::Format);
                EXPECT_EQ(refused.line, older.line);
            }
            return {.refusedAt = older.line};
        }
        return {.startChainage = sheet.startChainage,
                .older = road.PointToChainage({50, 0}).value().chainage,
                .newer = road.AlignmentPointToChainage({50, 0}).value().chainage};
    }
};

TEST_F(ElementFileSlips, EachReaderTakesALineAsTheCheckDoesOrRefusesItWithTheCheck)
{
    const ElementFileReading at100{100, 150, 150};
    const ElementFileReading refusedAtStart{.refusedAt = 2};
    const std::pair<const char*, ElementFileReading> startLines[] = {
        {"START CHAINAGE,100", at100},
        {"  START CHAINAGE  ,100", at100},
        {"START CHAINAGE,  100  ", at100},
        {"\tSTART CHAINAGE\t,\t100\t,", at100},
        {"START CHAINAGE,1e2", at100},
        {"START CHAINAGE,", {0, 50, 50}},
        {"NO CHAINAGE,100", {0, 50, 50}},
        {"START CHAINAGE,100abc", refusedAtStart},
        {"START CHAINAGE,100 m", refusedAtStart},
        {"START CHAINAGE,1O0", refusedAtStart},
        {"START CHAINAGE\t100", refusedAtStart},
        {"START CHAINAGE 100", refusedAtStart},
        {"START CHAINAGE;100", refusedAtStart},
        {"  START CHAINAGE\t\t100", refusedAtStart},
    };
    for (const auto& [line, expected] : startLines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ReadEveryWay(line, "R.,100,0,"), expected);
    }

    const ElementFileReading refusedAtElement{.refusedAt = 5};
    const std::pair<const char*, ElementFileReading> elementLines[] = {
        {" R. , 100 , 0 ,", at100},
        {"\tR.\t,\t100\t,\t0\t", at100},
        {"R.,100,,", at100},
        {"R.,100m,0,", refusedAtElement},
        {"R.,100,0 deg,", refusedAtElement},
        {"R.\t100\t0", refusedAtElement},
        {" R. 100,0,", refusedAtElement},
    };
    for (const auto& [line, expected] : elementLines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ReadEveryWay("START CHAINAGE,100", line), expected);
    }
}

TEST_F(ElementFileSlips, ATitleThatBeginsWithAKeyAndAWordIsNoSlip)
{
    const QString path =
        WriteText("road.rod", "CC 匝道 V1.0\nSTART CHAINAGE,100\nRN,A\nPT,0,0,\nR.,100,0,\n");
    ASSERT_TRUE(road.Compute(path));
    ASSERT_TRUE(road.LoadAlignment(path));
    RoadSheet sheet;
    ASSERT_TRUE(ReadRoadSheet(path, RoadFileKind::Element, sheet));
    EXPECT_EQ(sheet.startChainage, 100);
    EXPECT_EQ(road.AlignmentPointToChainage({50, 0}).value().chainage, 150);
}

TEST_F(RoadFileSlips, AnIntersectionFileIsReadAsItsCheckReadsIt)
{
    const QString soundHeader = "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0\nRN,A\n";
    const auto fileWith = [this](const QString& header, const QString& middle) {
        return WriteText("road.ip", header + "QD,0,0\n" + middle + "\nZD,100,100\n");
    };
    ASSERT_TRUE(road.Compute(fileWith(soundHeader, "JD,100,0,0,50,0,0")));
    const QStringList elementLines = LinesOf("road.rod");
    for (const char* middle : {" JD , 100 ,\t0\t, 0 , 50 ,,", "JD,100,0,0,50"}) {
        SCOPED_TRACE(middle);
        ASSERT_TRUE(road.Compute(fileWith(soundHeader, middle)));
        EXPECT_EQ(LinesOf("road.rod"), elementLines);
    }

    const struct {
        QString header;
        QString middle;
        int line;
    } refusals[] = {
        {soundHeader, "JD,100m,0,0,50,0,0", 5},
        {soundHeader, "JD,100,0,0,50 m,0,0", 5},
        {soundHeader, "JD\t100\t0\t0\t50", 5},
        {"CLINE FILE V1.0(Intersection)\nSTART CHAINAGE\t0\nRN,A\n", "JD,100,0,0,50", 2},
        // The conversion copies the third line into the element file, where it would be an arc.
        {"CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0\nCC,100,50\n", "JD,100,0,0,50", 3},
    };
    for (const auto& [header, middle, line] : refusals) {
        SCOPED_TRACE(qPrintable(header + middle));
        QFile::remove(Path("road.rod"));
        const QString path = fileWith(header, middle);
        RoadSheet sheet;
        for (const RoadResult& refused :
             {road.Compute(path), ReadRoadSheet(path, RoadFileKind::Intersection, sheet)}) {
            EXPECT_EQ(refused.fault, RoadFault::Format);
            EXPECT_EQ(refused.line, line);
        }
        EXPECT_FALSE(QFile::exists(Path("road.rod")));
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
