#include "platform/format.h"
#include "platform/lines.h"
#include "tests/fieldcalc/road/integrated_road.h"
#include "tests/fieldcalc/road/road_fixture.h"
#include "tests/support/damaged_copies.h"

#include <QFileInfo>

namespace fieldcalc {
namespace {

class IntersectionFile : public RoadFixture {
protected:
    QString WritePoints(const QString& points) const
    {
        return WriteText("road.ip", "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,77\nRN,省道\n" + points);
    }
};

TEST_F(IntersectionFile, BecomesAnElementFile)
{
    ASSERT_TRUE(road.Compute(WritePoints("QD,1000,2000,0,0,0,5\r\n\nJD1,1300,2000,0,100,0,800\n"
                                         "JD2,1300,1700,0,0,0,0\nZD,1400,1700,9,9,9,0")));
    EXPECT_EQ(LinesOf("road.rod"), QStringList({"CLINE FILE V1.0(Intersection)", "START CHAINAGE,500.0000",
                                                "RN,省道", "PT,2000.000000,1000.000000,",
                                                "R.,200.000000,0.00000000,", "CC,157.079633,-100.000000,",
                                                "R.,200.000000,270.00000000,", "R.,100.000000,0.00000000,"}));

    ASSERT_TRUE(road.Compute(WritePoints("QD,0,0,0,0,0,5\nJD,100,0,0,500,0,0\nZD,200,0,0,0,0,0\n")));
    EXPECT_EQ(road.Records().startChainage, 5);
    EXPECT_NEAR(road.Records().endChainage, 205.001, 1e-9);
}

TEST_F(IntersectionFile, GivesBackTheRoadWhoseTangentsItHolds)
{
    struct Curve {
        double entry, radius, arc, exit;
    };
    for (const auto& [entry, radius, arc, exit] : {Curve{100, 300, 120, 100}, Curve{50, -60, 70, 30},
                                                   Curve{100, 300, 0.001, 100}, Curve{0, -200, 90, 60}}) {
        SCOPED_TRACE(radius);
        IntegratedRoad judge{{{3'400'000, 38'500'000}, 6.2}, 0, {}};
        judge.elements = {{200}, {entry, 0, radius}, {arc, radius, radius}, {exit, radius, 0}, {200}};
        std::erase_if(judge.elements, [](const DesignElement& element) { return element.length == 0; });

        const Pose from = judge.start;
        const Pose to = judge.At({judge.Joints().back()});
        const double reach = ((to.point.north - from.point.north) * std::sin(to.azimuth) -
                              (to.point.east - from.point.east) * std::cos(to.azimuth)) /
                             std::sin(to.azimuth - from.azimuth);
        ASSERT_TRUE(road.Compute(
            WritePoints(platform::Format("QD,{},{}\nJD,{},{},{},{},{}\nZD,{},{}\n", from.point.north,
                                         from.point.east, from.point.north + reach * std::cos(from.azimuth),
                                         from.point.east + reach * std::sin(from.azimuth), entry,
                                         std::abs(radius), exit, to.point.north, to.point.east))));
        for (const double chainage : judge.Joints()) {
            EXPECT_THAT(road.ChainageToPoint({chainage}).value().point,
                        IsWithin(1e-5, judge.At({chainage}).point));
        }
    }
}

TEST_F(IntersectionFile, CurvesWithoutRoomAreReportedAndWriteNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"A,0,0\nB,500,0,100,300,100\nC,984.456,123.702\n", "CC,0.001000,300.000000,"},
        {"A,0,0\nB,500,0,0,100\nC,500,150,0,100\nD,900,150\n", "R.,-50.000000,90.00000000,"},
        {"A,0,0\nB,500,0,0,100\nC,500,50,0,0\nD,900,50\n", "R.,0.000000,90.00000000,"},
    };
    for (const auto& [points, line] : cases) {
        const QString path = WritePoints(points);
        const IntersectionConversion conversion = ConvertIntersectionLines(platform::ReadLines(path).value());
        EXPECT_FALSE(conversion.fits);
        EXPECT_THAT(conversion.elementLines, testing::Contains(line));
        EXPECT_EQ(road.Compute(path).fault, RoadFault::Computation);
        EXPECT_EQ(road.ConvertIntersectionFile(path).fault, RoadFault::Computation);
    }
    EXPECT_EQ(road.Compute(WritePoints("A,0,0\nB,500,0\n")).fault, RoadFault::Computation);
    EXPECT_FALSE(QFileInfo::exists(Path("road.rod")) || QFileInfo::exists(Path("road.ROD1")));

    // Reverse curves that overlap only by rounding.
    EXPECT_TRUE(road.Compute(WritePoints("A,0,0\nB,500,0,0,100\nC,500,199.995,0,100\nD,900,199.995\n")));
    EXPECT_TRUE(road.BuildStakeTable({}, job));
}

TEST_F(IntersectionFile, NeverReplacesItsSource)
{
    const QString misnamed = WriteText("points.rod", "CLINE FILE V1.0(Intersection)\n");
    EXPECT_EQ(road.ConvertIntersectionFile(misnamed).fault, RoadFault::OwnSource);
    EXPECT_EQ(support::TextOf(misnamed), "CLINE FILE V1.0(Intersection)\n");
}

TEST_F(IntersectionFile, IsMadeFromAUserRoadFile)
{
    const QString path = WriteText("a.b/road.DY", " \r\n1000.5 m\r起点; 2000.0 ,1000.0\t0,0,0\n\n \n"
                                                  "P2,2300,1000,500,40,60,more\r\nP3 2600 1400");
    ASSERT_TRUE(CRoadCalc::ConvertUserRoadFile(path));
    EXPECT_EQ(LinesOf("a.b/road.ip"),
              QStringList({"CLINE FILE V1.0(Intersection)", "START CHAINAGE,0.0000", "RN,ABCD",
                           "起点,1000.0000,2000.0000,0.0000,0.0000,0.0000,1000.5000",
                           "P2,1000.0000,2300.0000,40.0000,500.0000,60.0000,1300.5000",
                           "P3,1400.0000,2600.0000,0.0000,0.0000,0.0000,1800.5000"}));

    support::ForEachDamagedFile(
        path,
        [&] {
            const RoadResult converted = CRoadCalc::ConvertUserRoadFile(path);
            EXPECT_TRUE(converted || converted.fault == RoadFault::Format)
                << converted.Message().toStdString();
        },
        60);
    EXPECT_EQ(CRoadCalc::ConvertUserRoadFile(Path("missing.dy")).fault, RoadFault::Unreadable);
}

} // namespace
} // namespace fieldcalc
