#include "fieldcalc/road/centre_line.h"
#include "fieldcalc/road/egg_curve_calc.h"
#include "fieldcalc/road/element_geometry.h"
#include "fieldcalc/road/element_walk.h"
#include "fieldcalc/road/road_element.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "tests/fieldcalc/road/integrated_road.h"
#include "tests/fieldcalc/road/road_fixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace fieldcalc {
namespace {

using geodesy::NorthEast;
using geodesy::pi;

TEST(Spiral, MatchesTheFresnelIntegrals)
{
    // With A * A = 1 / pi the clothoid is (C(s), S(s)). Values from scipy.special.fresnel.
    const auto endAt = [](double s) { return SpiralBetween({}, s, 0, 1 / (pi * s)).value().End().point; };
    EXPECT_THAT(endAt(1), IsWithin(1e-13, NorthEast{0.7798934003768228, 0.4382591473903548}));
    EXPECT_THAT(endAt(5), IsWithin(1e-13, NorthEast{0.5636311887040122, 0.4991913819171169}));
}

TEST(Spiral, FollowsItsCurvatureAndLocatesItsPointsForBothHands)
{
    const DesignElement spirals[] = {{100, 0, 500},  {100, 500, 0},    {60, 0, 30},
                                     {70, 50, 0},    {60, 60, 50},     {40, 50, 45},
                                     {60, 300, 600}, {100, 1000, 990}, {260, 2500, 30}};
    for (const double hand : {1, -1}) {
        for (const auto& [length, startRadius, endRadius] : spirals) {
            SCOPED_TRACE(testing::Message() << hand * startRadius << " to " << hand * endRadius);
            const Pose start{{3'400'000, 38'512'345}, geodesy::Radians(90.0005)};
            const IntegratedRoad judge{start, 0, {{length, hand * startRadius, hand * endRadius}}};
            const Segment spiral = SpiralBetween(start, length, hand * startRadius, hand * endRadius).value();
            for (const double part : {0.0, 0.001, 0.3, 0.5, 0.9, 1.0}) {
                for (const double offset : {-15, 0, 15}) {
                    const Pose expected = judge.At({part * length, offset});
                    EXPECT_THAT(spiral.At(part * length, offset).point, IsWithin(1e-7, expected.point));
                    EXPECT_NEAR(spiral.At(part * length).azimuth, expected.azimuth, 1e-12);
                    const Foot foot = spiral.Locate(expected.point).value();
                    EXPECT_NEAR(foot.distance, part * length, 1e-7);
                    EXPECT_NEAR(foot.offset, offset, 1e-7);
                }
            }
        }
    }
}

TEST(Arc, TurnsEitherWayAndLocatesAroundItsCentre)
{
    for (const double hand : {1, -1}) {
        CArcElement arc;
        ASSERT_TRUE(arc.Set({}, 150 * pi, hand * 100));
        EXPECT_THAT(arc.PointAt(50 * pi)->point, IsWithin(1e-9, NorthEast{100, hand * 100}));
        EXPECT_NEAR(arc.PointAt(50 * pi)->azimuth, hand > 0 ? pi / 2 : 3 * pi / 2, 1e-12);
        EXPECT_THAT(arc.PointAt(0, 2)->point, IsWithin(1e-9, NorthEast{0, 2}));

        const Foot pastHalfTurn = arc.Locate({-90, hand * 100}).value();
        EXPECT_NEAR(pastHalfTurn.distance, 150 * pi, 1e-9);
        EXPECT_NEAR(pastHalfTurn.offset, hand * 10, 1e-9);
        EXPECT_EQ(arc.Locate({0.0005, hand * 100}).value().offset, 100);
        EXPECT_EQ(arc.Locate({-0.0009, 0}).value().distance, 0);
        EXPECT_FALSE(arc.Locate({-0.002, 0}));
    }
}

TEST(ElementGeometry, AnswersNothingAfterARefusal)
{
    CArcElement arc;
    ASSERT_TRUE(arc.Set({}, 10, 100));
    EXPECT_FALSE(arc.Set({}, 10, 0));
    EXPECT_FALSE(arc.PointAt(0));
    EXPECT_FALSE(arc.Locate({}));

    EXPECT_FALSE(CSpiralElement().Set({}, 1e-6, 0.00009, SpiralKind::Entry));
    EXPECT_FALSE(CSpiralElement().Set({}, 1e9, 1, SpiralKind::Exit));
    EXPECT_FALSE(CEggSpiralElement().Set({}, 60, 300, 300.0005));
    EXPECT_FALSE(CEggSpiralElement().Set({}, 60, 300, -600));
    EXPECT_FALSE(CLineElement().Set({{1e308, 0}}, 1e308));
}

TEST(RoadElement, CountsInChainagesAndTakesAPointEastFirst)
{
    CRoadElement element;
    ASSERT_TRUE(element.SetParameters(ElementKind::Point, 100, 200));
    ASSERT_TRUE(element.ComputeEnd());
    EXPECT_FALSE(element.Locate({200, 100}));

    ASSERT_TRUE(element.SetParameters(ElementKind::Straight, 50, 90));
    element.startChainage = 1000;
    ASSERT_TRUE(element.ComputeEnd());
    EXPECT_THAT(element.end.point, IsWithin(1e-9, NorthEast{200, 150}));
    EXPECT_NEAR(element.Locate({203, 110}).value().chainage, 1010, 1e-9);
    EXPECT_NEAR(element.Locate({203, 110}).value().offset, -3, 1e-9);
    EXPECT_FALSE(element.Locate({200, 99}));
}

TEST(Polyline, RunsFromEndToEndInBoundedSteps)
{
    const Segment spiral = SpiralBetween({}, 100, 60, 0).value();
    EXPECT_EQ(spiral.Polyline(30).size(), 5U);
    EXPECT_THAT(spiral.Polyline(30)[2], IsWithin(1e-9, spiral.At(60).point));
    EXPECT_EQ(spiral.Polyline(500).size(), 2U);
    for (const double step : {1e-9, 0.0}) {
        const std::vector<NorthEast> points = spiral.Polyline(step);
        ASSERT_LT(points.size(), 5000U);
        EXPECT_THAT(points[points.size() - 2], IsWithin(0.05, points.back()));
        EXPECT_THAT(points.back(), IsWithin(0, spiral.End().point));
    }
}

/// The search on the chainages answers as a scan of the stretches in the order they were added would:
/// overlapping stretches, one added out of order and straights of negative length among them. A hint
/// carried from one lookup to the next changes no answer, whether the chainages come in order or jump.
TEST(CentreLine, GivesAChainageToTheFirstStretchAddedThatTakesItIn)
{
    const struct {
        double start;
        double length;
        double azimuth;
    } stretches[] = {{100, -20, 0.5}, {80, 100, 2.0}, {150, 60, 1.0}, {40, 30, -1.0}, {300, -200, 3.0}};
    CentreLine line;
    for (const auto& [start, length, azimuth] : stretches) {
        line.Add({Segment::Create({{start, -start}, azimuth}, length, 0, 0).value(), start});
    }
    const auto expectAlike = [&line](double chainage, ChainageHint& hint) {
        const std::optional<Pose> hinted = line.PointAt({chainage, 1.5}, &hint);
        const std::optional<Pose> searched = line.PointAt({chainage, 1.5});
        ASSERT_EQ(hinted.has_value(), searched.has_value()) << chainage;
        if (hinted) {
            EXPECT_THAT(hinted->point, IsWithin(0, searched->point)) << chainage;
        }
    };
    ChainageHint inOrder;
    ChainageHint jumping;
    double jump = 0;
    for (double chainage = 0; chainage <= 320; chainage += 0.5) {
        SCOPED_TRACE(chainage);
        auto first = line.Stretches().end();
        for (const double tolerance : {0.0, Segment::endTolerance}) {
            if (first == line.Stretches().end()) {
                first = std::ranges::find_if(line.Stretches(), [chainage, tolerance](const Stretch& stretch) {
                    return stretch.Range().Contains(chainage, tolerance);
                });
            }
        }
        const std::optional<Pose> pose = line.PointAt({chainage, 1.5});
        ASSERT_EQ(pose.has_value(), first != line.Stretches().end());
        if (pose) {
            EXPECT_THAT(pose->point,
                        IsWithin(0, first->shape.At(chainage - first->startChainage, 1.5).point));
        }
        expectAlike(chainage, inOrder);
        expectAlike(jump, jumping);
        jump = std::fmod(jump + 137.25, 340) - 10;
    }
}

/// The shortest perpendicular by a scan of every stretch: of those within 1e-8 m of it, the first added.
std::optional<Station> LocateByScan(const CentreLine& line, NorthEast point, const LocateOptions& options)
{
    std::vector<std::pair<double, Station>> feet;
    for (const Stretch& stretch : line.Stretches()) {
        if (options.limit && !options.limit->Overlaps(stretch.Range())) {
            continue;
        }
        std::optional<Foot> foot = stretch.shape.Locate(point);
        if (!foot && options.acrossCentres) {
            foot = stretch.shape.LocateAcrossCentre(point);
        }
        const Station station{foot ? stretch.startChainage + foot->distance : 0, foot ? foot->offset : 0};
        if (foot && (!options.limit || options.limit->Contains(station.chainage))) {
            feet.emplace_back(std::abs(foot->offset) + foot->overshoot, station);
        }
    }
    if (feet.empty()) {
        return std::nullopt;
    }
    const double leastGap = std::ranges::min(feet, {}, &std::pair<double, Station>::first).first;
    return std::ranges::find_if(feet, [leastGap](const auto& foot) { return foot.first <= leastGap + 1e-8; })
        ->second;
}

/// Every stretch's start, end and middle.
std::vector<NorthEast> EndsAndMiddles(const CentreLine& line)
{
    std::vector<NorthEast> points;
    for (const Stretch& stretch : line.Stretches()) {
        points.push_back(stretch.StartPoint());
        points.push_back(stretch.EndPoint());
        points.push_back(stretch.shape.Middle());
    }
    return points;
}

/// The same answer as the scan for each point, with each choice of the search.
void ExpectLocatesAsAScan(const CentreLine& line, const std::vector<NorthEast>& points, ChainageRange limit)
{
    const LocateOptions choices[] = {{}, {.acrossCentres = true}, {.limit = limit}};
    for (const LocateOptions& options : choices) {
        for (const NorthEast point : points) {
            SCOPED_TRACE(testing::Message() << point.north << ", " << point.east);
            const std::optional<Station> expected = LocateByScan(line, point, options);
            const std::optional<Station> found = line.Locate(point, options);
            ASSERT_EQ(found.has_value(), expected.has_value());
            if (found) {
                EXPECT_EQ(found->chainage, expected->chainage);
                EXPECT_EQ(found->offset, expected->offset);
            }
        }
    }
}

/// A long winding road, whose search goes by its grid near it and by its blocks far from it, with a
/// straight too long for the grid's cells and curves of many radii.
TEST(CentreLine, LocatesAsAScanOfEveryStretchWould)
{
    QStringList elements{"START CHAINAGE,0", "PT,38500000,3400000,"};
    for (int curve = 0; curve < 60; ++curve) {
        const double radius = 150 + 170 * (curve / 2 % 7);
        const QString spiral =
            platform::Format("CL,{},{:.10f},", 40 + curve % 5 * 30, std::sqrt(110 * radius));
        elements << platform::Format("R.,{},<CAL>,", curve == 20 ? 30000 : 80 + curve % 3 * 150) << spiral
                 << platform::Format("CC,{},{},", 50 + curve % 4 * 120, curve % 2 == 0 ? radius : -radius)
                 << spiral;
    }
    const RoadRecords road = WalkElements(elements).value();
    const CentreLine& line = road.line;
    ASSERT_GT(line.Stretches().size(), 200U);

    std::vector<NorthEast> points = EndsAndMiddles(line);
    std::mt19937 random(3);
    std::uniform_real_distribution<double> chainages(road.startChainage, road.endChainage);
    std::uniform_real_distribution<double> offsets(-400, 400);
    for (int i = 0; i < 3000; ++i) {
        points.push_back(
            road.PointAt({chainages(random), i % 3 == 0 ? offsets(random) : offsets(random) / 20})
                .value()
                .point);
    }
    // Beside the joints, where a short stretch's neighbour comes nearly as near.
    for (const Stretch& stretch : line.Stretches()) {
        for (const double offset : {-25.0, -10.0, 10.0, 25.0}) {
            for (const double along : {-2.0, 0.5, 2.0}) {
                const double chainage = stretch.startChainage + along;
                if (chainage > road.startChainage && chainage < road.endChainage) {
                    points.push_back(road.PointAt({chainage, offset}).value().point);
                }
            }
        }
    }
    // From a metre to 3,000 km off, on either side, where other bends and the road's far reaches come
    // as near as the chainage that a point was laid out from.
    std::uniform_real_distribution<double> exponents(0, 6.5);
    for (int i = 0; i < 400; ++i) {
        const double offset = std::pow(10.0, exponents(random)) * (i % 2 == 0 ? 1 : -1);
        points.push_back(road.PointAt({chainages(random), offset}).value().point);
    }
    // Beyond either end, on and beside the line of its tangent, just past the tolerance of an end and far
    // out.
    const Pose start = road.PointAt({road.startChainage, 0}).value();
    const Pose end = road.PointAt({road.endChainage, 0}).value();
    for (const auto& [pose, outwards] : {std::pair{start, -1.0}, std::pair{end, 1.0}}) {
        for (const double beyond : {0.0005, 0.001, 0.0015, 1.0, 300.0, 2e4, 3e6}) {
            for (const double aside : {0.0, 0.5, -40.0, 2e3, -3e6}) {
                const double along = outwards * beyond;
                points.push_back(
                    {pose.point.north + along * std::cos(pose.azimuth) - aside * std::sin(pose.azimuth),
                     pose.point.east + along * std::sin(pose.azimuth) + aside * std::cos(pose.azimuth)});
            }
        }
    }
    points.push_back({0, 0});
    ExpectLocatesAsAScan(line, points, {9000, 4000});
}

/// Short roads whose points lie at the same distance from several stretches, or from one stretch's ends.
TEST(CentreLine, LocatesAsAScanWouldWhereStretchesAreEquallyNear)
{
    const struct {
        const char* name;
        QStringList elements;
    } roads[] = {
        {"one straight", {"R.,500,0,"}},
        {"one arc", {"CC,300,-100,"}},
        {"a closed loop of four arcs",
         QStringList(4, platform::Format("CC,{:.12f},100,", std::numbers::pi / 2 * 100))},
        {"a hairpin",
         {"R.,300,0,", platform::Format("CC,{:.12f},50,", std::numbers::pi * 50), "R.,300,<CAL>,"}},
        {"a zigzag of short straights, whose cells are small",
         QString("R.,6,45,\nR.,6,135,\n").repeated(40).split(u'\n', Qt::SkipEmptyParts)},
    };
    for (const auto& example : roads) {
        SCOPED_TRACE(example.name);
        const RoadRecords road =
            WalkElements(QStringList{"START CHAINAGE,1000", "PT,3400000,38500000,"} + example.elements)
                .value();
        const CentreLine& line = road.line;
        std::vector<NorthEast> points = EndsAndMiddles(line);
        // The mean of those is the loop's centre and lies between the hairpin's straights.
        NorthEast centre;
        for (const NorthEast point : points) {
            centre.north += point.north / static_cast<double>(points.size());
            centre.east += point.east / static_cast<double>(points.size());
        }
        // About it, on lines through it, some along the straights and through the joints.
        for (const double distance : {0.0, 1.0, 25.0, 50.0, 100.0, 150.0, 400.0, 5000.0, 3e6}) {
            for (int step = 0; step < 48; ++step) {
                const double angle = step * std::numbers::pi / 24;
                points.push_back(
                    {centre.north + distance * std::cos(angle), centre.east + distance * std::sin(angle)});
            }
        }
        std::mt19937 random(5);
        std::uniform_real_distribution<double> chainages(road.startChainage, road.endChainage);
        std::uniform_real_distribution<double> offsets(-8, 8);
        for (int i = 0; i < 2000; ++i) {
            points.push_back(road.PointAt({chainages(random), offsets(random)}).value().point);
        }
        ExpectLocatesAsAScan(line, points, {1100, 1250});
    }
}

/// Parallel straights a few nanometres apart, with the point to their right: of those within 1e-8 m of the
/// shortest perpendicular, the first added answers, whichever of them the search meets first, near the road
/// and far from it.
TEST(CentreLine, LetsTheFirstAddedOfTheNearlyNearestAnswer)
{
    const struct {
        std::array<double, 3> easts; ///< of the straights, in the order of adding
        std::size_t answer;
    } cases[] = {
        {{0, 0.6e-8, 1.2e-8}, 1}, // neither the nearest nor the first added
        {{1.2e-8, 0.6e-8, 0}, 0},
        {{0.6e-8, 1.2e-8, -0.6e-8}, 0},
        {{-0.6e-8, 1.2e-8, 0.6e-8}, 1},
    };
    for (const auto& [easts, answer] : cases) {
        for (const bool byChainage : {true, false}) {
            CentreLine line;
            for (std::size_t i = 0; i < easts.size(); ++i) {
                // Far off, the search takes them in the order of their chainages, here also against that of
                // adding.
                const double chainage = 1000.0 * static_cast<double>(byChainage ? i : easts.size() - i);
                line.Add({Segment::Create({{0, easts[i]}, 0}, 100, 0, 0).value(), chainage});
            }
            const double answerChainage = line.Stretches()[answer].startChainage;
            for (const double east : {5.0, 5000.0, 3e6}) {
                SCOPED_TRACE(testing::Message()
                             << easts[0] << ", " << easts[1] << ", " << easts[2] << " from " << east
                             << (byChainage ? "" : ", chainages reversed"));
                const Station found = line.Locate({50, east}).value();
                EXPECT_EQ(found.chainage, answerChainage + 50);
                EXPECT_NEAR(found.offset, east - easts[answer], 1e-12 * std::abs(east));
            }
        }
    }
}

/// A stretch's poses every centimetre by its own `At`, from 1 mm before its start to 1 mm past its end.
class DenseScan {
public:
    explicit DenseScan(const Segment& shape) : shape_(shape)
    {
        const int steps = static_cast<int>(std::ceil(shape.Length() / 0.01));
        distances_.push_back(-Segment::endTolerance);
        for (int step = 0; step <= steps; ++step) {
            distances_.push_back(shape.Length() * step / steps);
        }
        distances_.push_back(shape.Length() + Segment::endTolerance);
        for (const double distance : distances_) {
            poses_.push_back(shape.At(distance));
        }
    }

    /// Of every change of sign of the gap ahead between two poses, refined by bisection, the foot with the
    /// smallest offset.
    [[nodiscard]] std::optional<Foot> NearestFoot(NorthEast point) const
    {
        std::optional<Foot> nearest;
        for (std::size_t i = 1; i < poses_.size(); ++i) {
            if ((Ahead(poses_[i - 1], point) > 0) == (Ahead(poses_[i], point) > 0)) {
                continue;
            }
            double behind = distances_[i - 1];
            double ahead = distances_[i];
            const bool rising = Ahead(poses_[i - 1], point) <= 0;
            for (int step = 0; step < 60; ++step) {
                const double middle = (behind + ahead) / 2;
                ((Ahead(shape_.At(middle), point) > 0) != rising ? behind : ahead) = middle;
            }
            const double distance = (behind + ahead) / 2;
            const Foot foot{std::clamp(distance, 0.0, shape_.Length()), Right(shape_.At(distance), point)};
            if (!nearest || std::abs(foot.offset) < std::abs(nearest->offset)) {
                nearest = foot;
            }
        }
        return nearest;
    }

private:
    static double Ahead(const Pose& pose, NorthEast point)
    {
        return (point.north - pose.point.north) * std::cos(pose.azimuth) +
               (point.east - pose.point.east) * std::sin(pose.azimuth);
    }

    static double Right(const Pose& pose, NorthEast point)
    {
        return (point.east - pose.point.east) * std::cos(pose.azimuth) -
               (point.north - pose.point.north) * std::sin(pose.azimuth);
    }

    Segment shape_;
    std::vector<double> distances_;
    std::vector<Pose> poses_;
};

/// The first bend of a winding road: a straight, a spiral, an arc of radius 300 m to the right and a spiral.
RoadRecords WindingBend()
{
    const QString spiral = platform::Format("CL,150,{:.10f},", std::sqrt(150 * 300.0));
    return WalkElements(
               {"START CHAINAGE,0", "PT,38500000,3400000,", "R.,400,<CAL>,", spiral, "CC,300,300,", spiral})
        .value();
}

const Stretch& StretchFrom(const CentreLine& line, double startChainage)
{
    return *std::ranges::find(line.Stretches(), startChainage, &Stretch::startChainage);
}

/// Right of the exit spiral, inside its centre of curvature, both feet of the point lie in one short piece
/// of the spiral; no other stretch has a foot.
TEST(CentreLine, LocatesAPointWhoseOnlyFeetLieNearACentreOfCurvature)
{
    const CentreLine line = WindingBend().line;
    const NorthEast point = line.PointAt({967.709, 1311.6}).value().point;
    ASSERT_THAT(point, IsWithin(1e-4, NorthEast{3399472.9367, 38500432.0620}));

    const Stretch& exit = StretchFrom(line, 850);
    const Foot expected = DenseScan(exit.shape).NearestFoot(point).value();
    EXPECT_NEAR(exit.startChainage + expected.distance, 967.709, 1e-3);
    EXPECT_NEAR(expected.offset, 1311.6, 1e-3);

    const std::optional<Station> found = line.Locate(point);
    ASSERT_TRUE(found.has_value());
    EXPECT_NEAR(found->chainage, exit.startChainage + expected.distance, 1e-3);
    EXPECT_NEAR(found->offset, expected.offset, 1e-3);
}

/// Points about the centres of curvature of spirals, on either side of them along the normal and beside
/// it, where a spiral may have two feet close together: the nearest foot is that of a dense scan.
TEST(Spiral, FindsEveryFootNearItsCentresOfCurvature)
{
    const RoadRecords bend = WindingBend();
    const struct {
        const char* name;
        Segment shape;
    } spirals[] = {
        {"the entry spiral", StretchFrom(bend.line, 400).shape},
        {"the exit spiral", StretchFrom(bend.line, 850).shape},
        {"a short sharp spiral", SpiralBetween({{100, 200}, 1.0}, 30, -40, -8).value()},
    };
    for (const auto& [name, shape] : spirals) {
        const DenseScan scan(shape);
        for (double part = 0.05; part < 1; part += 0.1) {
            const double distance = part * shape.Length();
            // The curvature by the turn of the tangent across a centimetre.
            const double curvature =
                (shape.At(distance + 0.005).azimuth - shape.At(distance - 0.005).azimuth) / 0.01;
            for (const double share : {0.9, 0.97, 0.99, 1.01, 1.03, 1.1}) {
                for (const double aside : {-0.02, 0.0, 0.02}) {
                    // On the normal at a share of the radius, then along the tangent by a share of it.
                    const Pose normal = shape.At(distance, share / curvature);
                    const double along = aside / std::abs(curvature);
                    const NorthEast point{normal.point.north + along * std::cos(normal.azimuth),
                                          normal.point.east + along * std::sin(normal.azimuth)};
                    SCOPED_TRACE(testing::Message() << name << " at " << distance << ", " << share
                                                    << " of the radius, " << aside << " aside");
                    const std::optional<Foot> expected = scan.NearestFoot(point);
                    const std::optional<Foot> found = shape.Locate(point);
                    ASSERT_EQ(found.has_value(), expected.has_value());
                    if (found) {
                        EXPECT_NEAR(found->distance, expected->distance, 1e-6);
                        EXPECT_NEAR(found->offset, expected->offset, 1e-6);
                    }
                }
            }
        }
    }
}

/// Halving a piece of spiral in search of feet must not go on for a point without coordinates.
TEST(Spiral, LocatesNoPointThatIsNotFinite)
{
    const Segment spiral = SpiralBetween({{100, 200}, 1.0}, 100, 1000, 500).value();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    for (const NorthEast point :
         {NorthEast{nan, 200}, NorthEast{100, nan}, NorthEast{infinity, 200}, NorthEast{100, -infinity}}) {
        EXPECT_FALSE(spiral.Locate(point).has_value());
    }
}

/// Adding a stretch of the line's own, while the list of stretches grows and moves.
TEST(CentreLine, AddsAgainAStretchOfItsOwn)
{
    CentreLine line;
    line.Add({Segment::Create({{0, 0}, 0.3}, 100, 0, 0).value(), 500});
    for (int i = 0; i < 40; ++i) {
        line.Add(line.Stretches()[static_cast<std::size_t>(i)]);
    }
    for (const Stretch& stretch : line.Stretches()) {
        EXPECT_EQ(stretch.startChainage, 500);
        EXPECT_THAT(stretch.EndPoint(), IsWithin(0, line.Stretches().front().EndPoint()));
    }
    EXPECT_THAT(line.PointAt({550, 0}).value().point,
                IsWithin(1e-12, Segment::Create({{0, 0}, 0.3}, 100, 0, 0).value().At(50).point));
}

TEST(EggCurveCalc, ReadsItsAzimuthAsDegreesMinutesAndSeconds)
{
    CEggCurveCalc calculation;
    calculation.Compute();
    EXPECT_NEAR(geodesy::Degrees(calculation.Start().azimuth), 147 + 22 / 60.0 + 7.93 / 3600, 1e-9);
}

} // namespace
} // namespace fieldcalc
