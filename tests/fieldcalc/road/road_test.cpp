#include "geodesy/angles.h"
#include "tests/fieldcalc/road/integrated_road.h"
#include "tests/fieldcalc/road/road_fixture.h"
#include "tests/support/damaged_copies.h"

namespace fieldcalc {
namespace {

using geodesy::NorthEast;
using geodesy::Radians;

struct RoadCase {
    const char* name;
    double azimuth;
    std::vector<DesignElement> elements;
    bool hasPartialSpirals = false; ///< which only the older computation knows
};

const RoadCase roadCases[] = {
    {"DueNorth", 0, {{100}, {100, 0, 300}, {80, 300, 300}, {100, 300, 0}, {100}}},
    {"DueSouth", 180, {{100}, {70, 0, -150}, {40, -150, -150}, {50, -150, 0}, {100}}},
    {"NearlyEast", 90.0005, {{2000}, {60, 0, -2500}, {300, -2500, -2500}, {60, -2500, 0}, {50}}},
    {"TinyArcs",
     33,
     {{50}, {40, 0, 800}, {5, 800, 800}, {40, 800, 0}, {40, 0, 90}, {0.001, 90, 90}, {9, 90, 0}, {9}}},
    {"OneSidedSpirals", 300, {{50}, {60, 200, 200}, {60, 200, 0}, {30}, {50, 0, -90}, {40, -90, -90}, {50}}},
    {"ArcAfterArc", 10, {{50}, {60, 200, 200}, {60, 90, 90}, {70, -120, -120}, {50}}},
    {"Eggs",
     250,
     {{50}, {40, 600, 600}, {60, 600, 300}, {40, 300, 300}, {60, 300, 600}, {9, 600, 600}, {50}}},
    {"CloseEggs", 5, {{50}, {20, -60, -60}, {60, -60, -50}, {20, -50, -50}, {40, -50, -55}, {9, -55, -55}}},
    {"Hairpin", 45, {{300}, {30, 0, 30}, {64.2477796, 30, 30}, {30, 30, 0}, {300}}},
    {"LoopRamp", 120, {{60}, {50, 0, -60}, {215, -60, -60}, {50, -60, 0}, {10}}},
    {"PartialSpirals", 70, {{50}, {40, -900, -200}, {50, -200, -200}, {60, -200, -500}, {50}}, true},
};

class BothComputations : public RoadFixture, public testing::WithParamInterface<RoadCase> {
protected:
    void ExpectBothWays(bool newer, Station station, const Pose& expected) const
    {
        SCOPED_TRACE(testing::Message() << (newer ? "newer " : "older ") << station.chainage);
        const Pose pose =
            (newer ? road.AlignmentChainageToPoint(station) : road.ChainageToPoint(station)).value();
        EXPECT_THAT(pose.point, IsWithin(1e-6, expected.point));
        EXPECT_NEAR(std::remainder(pose.azimuth - expected.azimuth, 2 * geodesy::pi), 0, 1e-9);

        // Surveyors type coordinates as they are printed.
        const NorthEast printed{std::round(expected.point.north * 1e4) / 1e4,
                                std::round(expected.point.east * 1e4) / 1e4};
        for (const auto& [point, tolerance] : {std::pair(expected.point, 1e-6), std::pair(printed, 1e-4)}) {
            const Station found =
                (newer ? road.AlignmentPointToChainage(point) : road.PointToChainage(point)).value();
            EXPECT_NEAR(found.chainage, station.chainage, tolerance);
            EXPECT_NEAR(found.offset, station.offset, tolerance);
        }
    }
};

TEST_P(BothComputations, FollowTheIntegratedRoadAndFindTheirWayBack)
{
    const IntegratedRoad judge{
        {{3'412'345.678, 38'512'345.678}, Radians(GetParam().azimuth)}, 12345.6789, GetParam().elements};
    const QString path = WriteText("road.rod", judge.ElementFile());
    ASSERT_TRUE(road.Compute(path));
    ASSERT_TRUE(road.LoadAlignment(path));

    std::vector<double> chainages = judge.Joints();
    for (std::size_t i = 0; i < judge.elements.size(); ++i) {
        chainages.push_back(chainages[i] + 0.0004);
        chainages.push_back(chainages[i] + 0.85 * judge.elements[i].length);
    }
    for (const double chainage : chainages) {
        for (const double offset : {0, -5, 5}) {
            const Pose expected = judge.At({chainage, offset});
            ExpectBothWays(false, {chainage, offset}, expected);
            if (!GetParam().hasPartialSpirals) {
                ExpectBothWays(true, {chainage, offset}, expected);
            }
        }
    }

    for (const bool newer : {false, true}) {
        ASSERT_TRUE(road.BuildStakeTable({{StakeMode::WholeChainage, 50}, newer}, job));
        const std::vector<StakeData>& stakes = newer ? road.Alignment().Stakes() : road.Stakes();
        const QStringList lines = LinesOf("road.dat");
        ASSERT_EQ(lines.size(), std::ssize(stakes));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split(u',');
            const NorthEast staked{fields[1].toDouble(), fields[2].toDouble()};
            EXPECT_THAT(staked, IsWithin(1e-4, judge.At({stakes[i].chainage}).point));
        }
        if (GetParam().hasPartialSpirals) {
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, BothComputations, testing::ValuesIn(roadCases),
                         [](const auto& test) { return test.param.name; });

using Road = RoadFixture;

TEST_F(Road, TheTwoComputationsReadAzimuthZeroAndALaterPointDifferently)
{
    const QString path =
        WriteRoad("R.,100,0,\nCC,157.0796326795,100,\nR.,50,<CAL>,\nPT,7000,5000,\nR.,10,90,", "1000");
    ASSERT_TRUE(road.Compute(path));
    ASSERT_TRUE(road.LoadAlignment(path));

    EXPECT_THAT(road.Records().straights.at(1).EndPoint(), IsWithin(1e-6, NorthEast{200, 150}));
    EXPECT_THAT(road.Alignment().Elements().at(3).end.point, IsWithin(1e-6, NorthEast{250, 100}));
    EXPECT_NEAR(road.PointToChainage({5000, 7004}).value().chainage, 1311.0796, 1e-4);
    EXPECT_NEAR(road.AlignmentPointToChainage({5000, 7004}).value().chainage, 4, 1e-9);
}

TEST_F(Road, RecordsDescribeEachCurve)
{
    ASSERT_TRUE(
        road.Compute(WriteRoad("R.,100,0,\nCC,50,-600,\nCL,60,1,\nCC,40,-300,\nCL,100,173.205,\nR.,9,0,\n")));
    const RoadRecords& records = road.Records();
    ASSERT_EQ(records.curves.size(), 2U);
    EXPECT_THAT(records.curves[0].Centre(), IsWithin(1e-9, NorthEast{100, -600}));
    EXPECT_TRUE(records.curves[0].startsAtStraight);
    EXPECT_FALSE(records.curves[0].endsAtStraight || records.curves[1].startsAtStraight);
    ASSERT_EQ(records.spirals.size(), 2U);
    EXPECT_THAT(records.spirals[0], testing::Field(&SpiralRecord::kind, SpiralKind::Entry));
    EXPECT_EQ(records.spirals[0].farRadius, -600);
    EXPECT_THAT(records.spirals[1], testing::Field(&SpiralRecord::kind, SpiralKind::Exit));
    EXPECT_EQ(records.spirals[1].farRadius, 0);
    EXPECT_EQ(records.endChainage, 359);

    // West of north, only the exit spiral's azimuths are wrapped.
    EXPECT_LT(road.ChainageToPoint({120})->azimuth, 0);
    EXPECT_GT(road.ChainageToPoint({300})->azimuth, 5);
}

TEST_F(Road, KeysAreWholeFieldsAndOnlyKnownLinesAreCopied)
{
    ASSERT_TRUE(road.Compute(WriteText(
        "road.rod",
        "CLINE FILE V1.0(Element)\r\nSTART CHAINAGE,5\r\nRN,107 R. PT 国道\nN,CC\nPT,1,2,\n\nR.,10,0,")));
    EXPECT_EQ(road.Records().elements.size(), 2U);
    EXPECT_EQ(road.Records().endChainage, 15);
    EXPECT_EQ(LinesOf("road.ROD1"),
              QStringList({"START CHAINAGE,5", "RN,107 R. PT 国道", "PT,1,2,", "R.,10,0,"}));
}

TEST_F(Road, TheAlignmentDropsEmptyElementsAndLinesAfterTheFiveThousandth)
{
    const QString path = WriteRoad("CC,0,500,\n" + QString("R.,1,0,\n").repeated(6000));
    CRoadAlignment alignment;
    ASSERT_TRUE(alignment.ReadFile(path));
    ASSERT_TRUE(alignment.ReadFile(path));
    EXPECT_EQ(alignment.Elements().size(), 4996U);
}

TEST_F(Road, ARoadThatCannotBeComputedGetsNoStakes)
{
    for (const char* elements :
         {"", "R.,50,0,\nCL,60,100,\nR.,50,0,\n", "R.,50,0,\nCC,50,0,\n", "R.,50,0,\nCL,60,100,\n",
          "R.,9,0,\nCC,9,300,\nCL,60,100,\nCC,9,-600,\n", "R.,9,0,\nCC,9,300,\nCL,60,100,\nCC,9,300,\n",
          "R.,1e308,0,\nR.,1e308,0,\n"}) {
        SCOPED_TRACE(elements);
        EXPECT_EQ(road.Compute(WriteRoad(elements)).Message(), "线路计算错误!");
        for (const bool newer : {false, true}) {
            EXPECT_EQ(road.BuildStakeTable({.newAlgorithm = newer}, job).fault, RoadFault::Computation);
        }
        EXPECT_FALSE(road.ChainageToPoint({1}) || road.AlignmentChainageToPoint({1}));
        EXPECT_FALSE(QFileInfo::exists(Path("road.dat")));
    }
    EXPECT_EQ(road.Compute(WriteRoad("R.,50,0,\nCC,50,nan,\n")).Message(),
              "线路文件格式错误! 第6行\n" + Path("road.rod"));
    EXPECT_EQ(road.Compute(Path("missing.rod")).fault, RoadFault::Unreadable);
    EXPECT_EQ(road.LoadAlignment(Path("missing.rod")).fault, RoadFault::Unreadable);
    EXPECT_EQ(road.Compute(Path("road.txt")).fault, RoadFault::UnknownKind);
}

TEST_F(Road, LocatesOnTheNearestElementWithinTheLimit)
{
    const QString hairpin = WriteRoad("R.,1000,0,\nCC,157.0796326795,50,\nR.,1000,180,\n");
    ASSERT_TRUE(road.Compute(hairpin));
    ASSERT_TRUE(road.LoadAlignment(hairpin));
    EXPECT_NEAR(road.PointToChainage({400, 90}).value().chainage, 1757.0796, 1e-4);
    EXPECT_NEAR(road.PointToChainage({900, 50}).value().chainage, 900, 1e-9);
    EXPECT_FALSE(road.AlignmentPointToChainage({-0.5, 0}));
    EXPECT_FALSE(road.ChainageToPoint({-0.002}));
    EXPECT_TRUE(road.ChainageToPoint({2157.0797}));

    // Behind both ends of the road, only the far side of the arc faces the point.
    const Station across = road.PointToChainage({-10, 50}).value();
    EXPECT_NEAR(across.chainage, 1078.5398, 1e-4);
    EXPECT_NEAR(across.offset, 1060, 1e-6);

    road.SetChainageLimit(ChainageRange{500, 300});
    CRoadCalc copy;
    copy.CopyFrom(road);
    EXPECT_NEAR(copy.PointToChainage({400, 90}).value().offset, 90, 1e-9);
    EXPECT_FALSE(copy.PointToChainage({600, 0}));
}

TEST_F(Road, TheExamplesComputeAndDamagedCopiesDoNoHarm)
{
    for (const char* name : {"examples/ramp.rod", "examples/highway.ip"}) {
        const QString path = CopyFromSource(name);
        ASSERT_TRUE(road.Compute(path));
        ASSERT_TRUE(road.LoadAlignment(road.RoadFileName()));
        EXPECT_THAT(road.Alignment().Elements().back().end.point,
                    IsWithin(1e-4, road.Records().straights.back().EndPoint()));

        support::ForEachDamagedFile(
            path,
            [&] {
                const bool computed = static_cast<bool>(road.Compute(path));
                const bool staked = static_cast<bool>(road.BuildStakeTable({{.interval = 1e4}}, job));
                EXPECT_TRUE(computed || !staked);
                std::ignore = road.BuildStakeTable({{.interval = 1e4}, true}, job);
                std::ignore = road.PointToChainage({3'380'500, 512'500});
            },
            60);
    }
}

} // namespace
} // namespace fieldcalc
