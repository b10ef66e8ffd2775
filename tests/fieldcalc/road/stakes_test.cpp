#include "fieldcalc/road/batch_conversion.h"
#include "fieldcalc/road/element_walk.h"
#include "fieldcalc/road/stake_files.h"
#include "fieldcalc/road/stake_order.h"
#include "fieldcalc/road/stake_table.h"
#include "tests/fieldcalc/road/road_fixture.h"
#include "tests/support/damaged_copies.h"

#include <algorithm>
#include <iterator>
#include <random>

namespace fieldcalc {
namespace {

using Stakes = RoadFixture;

/// A simple curve, then one with spirals.
const QString twoCurves =
    "R.,50,0,\nCC,40,200,\nR.,35,20,\nCL,30,77.4597,\nCC,10,-200,\nCL,30,77.4597,\nR.,15,10,\n";

QString Summary(const std::vector<StakeData>& stakes)
{
    QStringList entries;
    for (const StakeData& stake : stakes) {
        entries.append(stake.name + u'@' + QString::number(stake.code.toDouble()));
    }
    return entries.join(u' ');
}

TEST_F(Stakes, AreSpacedByTheMode)
{
    struct Case {
        const char* start;
        StakeLayout layout;
        const char* expected;
    };
    const Case cases[] = {
        {"0", {StakeMode::WholeInterval, 25}, "1@0 2@25 3@50 4@50"},
        {"1234.5", {StakeMode::WholeInterval, 20}, "1@1234.5 2@1254.5 3@1274.5 4@1284.5"},
        {"1234.5", {StakeMode::WholeChainage, 20}, "1@1234.5 2@1240 3@1260 4@1280 5@1284.5"},
        {"1240", {StakeMode::WholeChainage, 20.5}, "1@1240 2@1260.5 3@1281 4@1290"},
        {"-35", {StakeMode::WholeChainage, 20}, "1@-35 2@-20 3@0 4@15"},
    };
    for (const auto& [start, layout, expected] : cases) {
        ASSERT_TRUE(road.Compute(WriteRoad("R.,50,0,\n", start)));
        ASSERT_TRUE(road.BuildStakeTable({layout}, job));
        EXPECT_EQ(Summary(road.Stakes()), expected);
    }
    ASSERT_TRUE(road.Compute(WriteRoad("R.,1,0,\n", "7.7")));
    ASSERT_TRUE(road.BuildStakeTable({{StakeMode::WholeChainage, 0.5}}, job));
    EXPECT_EQ(Summary(road.Stakes()), "1@7.7 2@8 3@8.5 4@8.7");

    for (const double interval : {0.0, -20.0, 1e-9}) {
        for (const bool newer : {false, true}) {
            EXPECT_EQ(road.BuildStakeTable({{.interval = interval}, newer}, job).fault, RoadFault::Interval);
        }
    }
}

TEST_F(Stakes, KeyPointsAreNamedInEachComputationsWay)
{
    ASSERT_TRUE(road.Compute(WriteRoad(twoCurves)));
    ASSERT_TRUE(road.BuildStakeTable({{.interval = 80}}, job));
    EXPECT_EQ(Summary(road.Stakes()),
              "1@0 ZY-1@50 QZ-1@70 2@80 YZ-1@90 ZH-2@125 HY-2@155 3@160 QZ-2@160 YH-2@165 HZ-2@195 4@210");
    EXPECT_EQ(Summary(KeyPointTable(road.Records())),
              "LS-0@0 LE-1@50 QZ-1@70 LS-1@90 LE-2@125 ZH-2@125 HY-2@155 "
              "QZ-2@160 YH-2@165 HZ-2@195 LS-2@195 LE-2@210");

    ASSERT_TRUE(road.BuildStakeTable({{.interval = 80}, true}, job));
    EXPECT_EQ(Summary(road.Alignment().Stakes()),
              "QD@0 ZY-01@50 QZ@70 1@80 YZ-01@90 ZH-01@125 HY-01@155 2@160 YH-01@165 HZ-01@195 ZD@210");
}

/// Every field of every row, exactly.
QString Rows(const std::vector<StakeData>& stakes)
{
    QStringList rows;
    for (const StakeData& stake : stakes) {
        QStringList fields{stake.name, stake.code};
        for (const double value :
             {stake.chainage, stake.point.north, stake.point.east, stake.height, stake.azimuth}) {
            fields.append(QString::number(value, 'g', 17));
        }
        rows.append(fields.join(u','));
    }
    return rows.join(u'\n');
}

TEST_F(Stakes, NumberedStakesStandAmongTheKeyPointsAsIfSortedInWithThem)
{
    ASSERT_TRUE(road.Compute(WriteRoad(twoCurves)));
    // At 5 m and 10 m numbered stakes fall on key points; at 7.5 m from the start and at 80 m they do not.
    for (const StakeLayout layout :
         {StakeLayout{.interval = 5}, StakeLayout{.interval = 10, .offset = 1.5}, StakeLayout{.interval = 80},
          StakeLayout{StakeMode::WholeInterval, 7.5, -3}}) {
        const std::optional<StakeTable> table = MakeStakeTable(road.Records(), layout);
        ASSERT_TRUE(table);
        std::vector<StakeData> numbered;
        std::ranges::copy_if(table->rows, std::back_inserter(numbered),
                             [](const StakeData& stake) { return stake.name.toUInt() > 0; });
        std::ranges::sort(numbered, {}, [](const StakeData& stake) { return stake.name.toUInt(); });
        ASSERT_EQ(numbered.size() + table->keyPoints.size(), table->rows.size());
        std::vector<StakeData> sorted = numbered;
        sorted.insert(sorted.end(), table->keyPoints.begin(), table->keyPoints.end());
        SortByChainage(sorted);
        EXPECT_EQ(Rows(table->rows), Rows(sorted)) << layout.interval;
    }
}

TEST_F(Stakes, TheAlignmentCountsFromItsStartUnlessAskedToRoundIt)
{
    road.SetRoadFileName(WriteRoad("R.,25,0,\nR.,20,90,\n", "1005.5"));
    ASSERT_TRUE(road.BuildStakeTable({{StakeMode::WholeChainage, 20}, true}, job));
    EXPECT_EQ(Summary(road.Alignment().Stakes()), "QD@1005.5 1@1025.5 1@1030.5 2@1045.5 ZD@1050.5");
    ASSERT_TRUE(road.BuildStakeTable({{StakeMode::RoundedStart, 20}, true}, job));
    EXPECT_EQ(Summary(road.Alignment().Stakes()), "QD@1005.5 1@1020 1@1030.5 2@1040 ZD@1050.5");

    road.SetRoadFileName(WriteRoad("R.,10,0,\nPT,9,9,\nR.,30,0,\n", "-105"));
    ASSERT_TRUE(road.BuildStakeTable({{StakeMode::WholeInterval, 20}, true}, job));
    EXPECT_EQ(Summary(road.Alignment().Stakes()), "QD@-105 QD@0 1@15 ZD@30");
}

TEST(StakeOrder, IsThatOfAnExchangeSort)
{
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        std::vector<StakeData> expected(random() % 30);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            expected[i] = {.name = QString::number(i), .chainage = static_cast<double>(random() % 6)};
        }
        std::vector<StakeData> sorted = expected;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            for (std::size_t j = i + 1; j < expected.size(); ++j) {
                if (expected[i].chainage > expected[j].chainage) {
                    std::swap(expected[i], expected[j]);
                }
            }
        }
        SortByChainage(sorted);
        ASSERT_EQ(Summary(sorted), Summary(expected));
    }
}

TEST_F(Stakes, FilesHaveEachComputationsFormAndName)
{
    constexpr int noiseDigits = 2; // below 0.0001 seconds of arc
    ASSERT_TRUE(road.Compute(WriteText("v1.2/road.rod", "PT,200,100,\nR.,10,0,\nR.,5,45.5125,\n")));
    ASSERT_TRUE(road.BuildStakeTable({.layout = {.offset = -2.5}, .writeKml = true}, job));
    const QStringList lines = LinesOf("v1.2/road_-2.500.dat");
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].chopped(noiseDigits), "1       ,100.0000,197.5000,0.0,0.000,0.00000000");
    EXPECT_EQ(lines[1].chopped(noiseDigits), "2       ,115.2873,201.8151,0.0,15.000,45.30450000");

    ASSERT_TRUE(
        road.BuildStakeTable({.layout = {.offset = -2.5}, .newAlgorithm = true, .writeKml = true}, job));
    EXPECT_EQ(LinesOf("v1.2/road.dat").first().chopped(noiseDigits),
              "QD      ,100.0000,197.5000,0.0000,0.000,360.00000000");
    EXPECT_THAT(QDir(Path("v1.2")).entryList(QDir::Files),
                testing::UnorderedElementsAre("road.rod", "road.ROD1", "road.dat", "road_-2.500.dat",
                                              "road_-2.kml", "road_-2.htm"));
}

/// The older computation restarts the chainage at a start chainage below an element, which no file that
/// passes its check holds.
TEST_F(Stakes, AGapInTheChainagesIsAnError)
{
    const std::optional<RoadRecords> records = WalkElements({"PT,0,0,", "R.,50,0,", "START CHAINAGE,-100"});
    ASSERT_TRUE(records);
    EXPECT_FALSE(MakeStakeTable(*records, {}));
}

TEST_F(Stakes, AFullDiskIsReportedAndCostsNoEarlierFile)
{
    ASSERT_TRUE(road.Compute(WriteRoad(twoCurves)));
    for (const char* name : {"road.dat", "road-pk.dat", "list.dat"}) {
        Write(name, "earlier");
    }
    const QString list = Write("list.txt", "A,10,0");
    std::vector<RoadFault> faults;
    {
        const support::FullDisk full;
        faults = {road.BuildStakeTable({}, job).fault,
                  road.BuildStakeTable({.newAlgorithm = true}, job).fault,
                  AppendAddedStake(road.RoadFileName(), {}, {}).fault,
                  ConvertBatch(road, BatchKind::Coordinates, list).fault, road.ProcessElements().fault};
    }
    EXPECT_THAT(faults, testing::Each(RoadFault::Unwritable));
    for (const char* name : {"road.dat", "road-pk.dat", "list.dat"}) {
        EXPECT_EQ(support::BytesOf(Path(name)), "earlier");
    }
}

TEST_F(Stakes, AddedStakesAccumulate)
{
    Write("v1.2/r1-pk.dat", "edited by hand");
    for (const double offset : {0.5, 0.0, -2.5}) {
        ASSERT_TRUE(AppendAddedStake(Path("v1.2/r1.a.rod"), {100, offset}, {1, 2}));
    }
    EXPECT_EQ(LinesOf("v1.2/r1-pk.dat"),
              QStringList({"edited by hand", "100.000+O0.50,1.0000,2.0000,0.0,100.0000",
                           "100.000-O0.00,1.0000,2.0000,0.0,100.0000",
                           "100.000-O-2.50,1.0000,2.0000,0.0,100.0000"}));
    EXPECT_TRUE(AppendAddedStake(Path("new.rod"), {}, {}));
}

TEST_F(Stakes, BatchesConvertBothWaysPastAnEmptyLine)
{
    ASSERT_TRUE(road.Compute(WriteRoad("R.,100,0,\n", "1000")));
    const QString longName(600, u'n');
    const QString list =
        WriteText("list.txt", "桩1,1010,-2\r\noff,5,0\n" + longName + ",1020\n\nlate,1030,0\n");
    ASSERT_TRUE(ConvertBatch(road, BatchKind::Coordinates, list));
    EXPECT_EQ(LinesOf("list.dat"), QStringList({"     桩1,1010.0000,-2.0000,10.0000,-2.0000",
                                                longName + ",1020.0000,0.0000,20.0000,0.0000",
                                                "    late,1030.0000,0.0000,30.0000,0.0000"}));

    ASSERT_TRUE(ConvertBatch(road, BatchKind::Chainages, Write("points.txt", "off,101,0\nP,40,3")));
    EXPECT_EQ(LinesOf("points.dat"), QStringList{"       P,1040.0000,3.0000,40.0000,3.0000"});

    EXPECT_EQ(ConvertBatch(road, BatchKind::Chainages, Path("points.dat")).fault, RoadFault::OwnSource);
    QFile::remove(Path("points.txt"));
    EXPECT_EQ(ConvertBatch(road, BatchKind::Chainages, Path("points.txt")).fault, RoadFault::Unreadable);
    EXPECT_EQ(LinesOf("points.dat").size(), 1);

    support::ForEachDamagedFile(
        list, [&] { EXPECT_TRUE(ConvertBatch(road, BatchKind::Chainages, list)); }, 60);
}

} // namespace
} // namespace fieldcalc
