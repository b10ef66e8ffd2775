#include "cartoview/coordinate_calculate.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tests/support/proj_judge.h"
#include "tests/support/sandbox.h"

#include <functional>

namespace cartoview {
namespace {

using geodesy::Radians;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

/// Seconds of arc north and east of 30°30′ N, 114°20′ E: a site of about a mile.
constexpr std::array<QPoint, 7> stations{{{0, 0}, {50, 5}, {10, 55}, {45, 48}, {25, 20}, {3, 30}, {33, 59}}};

class CoordinateCalculate : public support::Sandbox {
protected:
    using Truth = std::function<CoordinateXYH(CoordinateXYH)>;

    CoordinateCalculate() { calculator.SetCoordinateSystem(system); }

    /// Its known coordinates are what `truth` makes of PROJ's projection of the station.
    ControlCoordinateLibraryData Point(QPoint station, const Truth& truth) const
    {
        const auto [north, east] = zone.Forward(
            support::AtDegrees(30.5 + station.x() / 3600.0, 114 + (1200 + station.y()) / 3600.0));
        const CoordinateXYH known = truth({north, east, 40});
        return {.x = platform::FixedText(known.x, 6),
                .y = platform::FixedText(known.y, 6),
                .h = platform::FixedText(known.h, 6),
                .B = platform::Format("30.30{:02}", station.x()),
                .L = platform::Format("114.20{:02}", station.y()),
                .H = " 40.0m",
                .useHorizontal = true,
                .useVertical = true};
    }

    void SetLibrary(std::span<const QPoint> chosen, const Truth& truth)
    {
        calculator.ControlCoordinateLibrary_RemoveAll();
        for (const QPoint station : chosen) {
            calculator.ControlCoordinateLibrary_Add(Point(station, truth));
        }
    }

    void SetLibrary(std::size_t count, const Truth& truth)
    {
        SetLibrary(std::span(stations).first(count), truth);
    }

    ControlCoordinateLibraryData At(int index) const
    {
        ControlCoordinateLibraryData point;
        EXPECT_TRUE(calculator.ControlCoordinateLibrary_GetAt(index, point));
        return point;
    }

    void ExpectResidualsBelow(double metres) const
    {
        for (int index = 0; index < calculator.ControlCoordinateLibrary_GetSize(); ++index) {
            EXPECT_LT(At(index).horizontalResidual, metres) << index;
            EXPECT_LT(std::abs(At(index).verticalResidual), metres) << index;
        }
    }

    CCoordinateSystemParameter Result() const { return calculator.GetCalculateCoordinateSystem(); }

    static CoordinateXYH Shifted(CoordinateXYH point) { return {point.x + 12, point.y - 34, point.h + 5}; }

    /// Turned by a milliradian, enlarged by 20 ppm, and with bent heights.
    static CoordinateXYH Local(CoordinateXYH point)
    {
        const double north = point.x - 3'375'000;
        const double east = point.y - 532'000;
        return {5000 + 1.00002 * (north * std::cos(1e-3) - east * std::sin(1e-3)),
                8000 + 1.00002 * (north * std::sin(1e-3) + east * std::cos(1e-3)),
                point.h - 12 + 1e-4 * north + 1e-7 * north * east};
    }

    static auto Near(double value) { return DoubleNear(value, 1e-4); }

    support::ProjJudge zone{"+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000"};
    CCoordinateSystemParameter system{
        .name = "工地",
        .ellipsoid = {"北京54", 6378245, 298.3},
        .projection = {.centralMeridian = Radians(114), .falseEasting = 500'000, .scale = 1}};
    CCoordinateCalculate calculator;
};

TEST_F(CoordinateCalculate, SevenParametersOfAKnownShiftAreRecovered)
{
    const support::ProjJudge datum(
        "+proj=pipeline +step +inv +proj=tmerc +ellps=krass +lon_0=114 +x_0=500000"
        " +step +proj=cart +ellps=WGS84 +step +proj=helmert +convention=coordinate_frame"
        " +x=-15 +y=130 +z=80 +rx=2 +ry=-3 +rz=4 +s=5 +step +inv +proj=cart +ellps=krass"
        " +step +proj=tmerc +ellps=krass +lon_0=114 +x_0=500000");
    const Truth truth = [&](CoordinateXYH point) {
        const auto [east, north, height] = datum.Run({point.y, point.x, point.h});
        return CoordinateXYH{north, east, height};
    };
    SetLibrary(4, truth);
    ControlCoordinateLibraryData check = Point(stations[4], truth);
    check.useVertical = false;
    check.h = platform::FixedText(platform::LeadingNumber(check.h) + 7, 6);
    calculator.ControlCoordinateLibrary_Add(check);

    ASSERT_TRUE(calculator.Calculate_SevernPar());
    EXPECT_EQ(Result().name, "Beijing54");
    EXPECT_NEAR(Result().seven.rZ, Radians(4.0 / 3600), 1e-8);
    EXPECT_NEAR(Result().seven.m, 5e-6, 1e-8);
    EXPECT_NEAR(At(4).horizontalResidual, 0, 1e-4);
    EXPECT_NEAR(At(4).verticalResidual, -7, 1e-4);

    SetLibrary(1, truth);
    ASSERT_TRUE(calculator.Calculate_SevernPar());
    EXPECT_EQ(Result().seven.rZ, 0);
    ExpectResidualsBelow(1e-4);
}

TEST_F(CoordinateCalculate, ASiteIsCalibratedAgainWhateverSetsItAlreadyHas)
{
    system.seven = {true, 30, 40, 50};
    system.verticalBalancing = {.use = true, .shift = 2, .northSlope = 1e-5};
    SetLibrary(7, Local);
    for (const bool withSets : {true, true, false}) {
        calculator.SetCoordinateSystem(system);
        ASSERT_TRUE(calculator.Calculate_HAndVPar(withSets));
        ExpectResidualsBelow(1e-3);
        system = Result();
        EXPECT_EQ(system.seven.use, withSets);
        EXPECT_EQ(system.verticalBalancing.use, withSets);
    }
    EXPECT_EQ(system.name, "工地");
    EXPECT_NEAR(system.four.rotation, 1e-3, 1e-8);
    EXPECT_NEAR(system.four.scale, 1.00002, 1e-8);
}

TEST_F(CoordinateCalculate, ModeAndNumberOfPointsChooseTheHeightSolution)
{
    // For 1 to 7 points: a constant, a plane or a quadric.
    const std::vector<std::pair<int, std::string>> modes{
        {0, "ccccccc"}, {1, "ccppppp"}, {2, "cccccqq"}, {3, "cccpppq"}, {9, "ccccccc"}};
    for (const auto& [mode, expected] : modes) {
        calculator.HeightFittingParameter_SetMode(static_cast<HeightFittingMode>(mode));
        std::string chosen;
        for (std::size_t count = 1; count <= stations.size(); ++count) {
            SetLibrary(count, Local);
            ASSERT_TRUE(calculator.Calculate_HAndVPar(false));
            const HeightFittingParameter fit = Result().heightFitting;
            EXPECT_EQ(Result().four.use, count > 1);
            EXPECT_EQ(Result().correction.use, fit.mode == 0);
            chosen += fit.mode == 0 ? 'c' : "qp"[fit.a[5] == 0];
        }
        EXPECT_EQ(chosen, expected) << "mode " << mode;
    }
}

TEST_F(CoordinateCalculate, PointsThatCoincideStillGiveTheirShift)
{
    SetLibrary(std::array{stations[1], stations[1], stations[1]}, Shifted);
    ASSERT_TRUE(calculator.Calculate_HAndVPar(false));
    EXPECT_THAT(Result().four, FieldsAre(true, Near(12), Near(-34), 0, 1, 0, 0));
    EXPECT_THAT(Result().correction, FieldsAre(true, 0, 0, Near(5)));
}

// This also shows that a message raised inside the shared library reaches the prompts of its host.
TEST_F(CoordinateCalculate, PointsThatDetermineNothingAreReportedAndStoreNoSet)
{
    SetLibrary(std::array{stations[0], stations[1], stations[1]}, Shifted);
    EXPECT_FALSE(calculator.Calculate_SevernPar());
    EXPECT_FALSE(Result().seven.use);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_THAT(prompts.messages.front(),
                FieldsAre("Calculate error!", "Error", platform::Icon::Error, platform::Buttons::Ok));

    calculator.HeightFittingParameter_SetMode(HeightFittingMode::Plane);
    EXPECT_FALSE(calculator.Calculate_HAndVPar(false));
    EXPECT_FALSE(Result().four.use);

    system.projection.type = ProjectionType::LambertOneParallel;
    calculator.SetCoordinateSystem(system);
    EXPECT_FALSE(calculator.Calculate_CorrectPar());
    EXPECT_EQ(prompts.messages.size(), 3U);
}

TEST_F(CoordinateCalculate, APointBeyondTheReachIsReportedAndStoresNoSet)
{
    // 125°18′ E lies 11.3° from the meridian, where the projection places nothing.
    ControlCoordinateLibraryData far = Point(stations[2], Shifted);
    far.L = "125.18";
    const auto calculate = [&](const std::function<bool()>& compute) {
        prompts.messages.clear();
        EXPECT_FALSE(compute());
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Calculate error!"));
        const CCoordinateSystemParameter result = Result();
        EXPECT_FALSE(result.four.use || result.correction.use || result.heightFitting.mode != 0);
        EXPECT_TRUE(std::isfinite(result.four.northShift + result.four.eastShift +
                                  result.correction.northShift + result.correction.eastShift +
                                  result.correction.heightShift));
    };
    for (const HeightFittingMode mode : {HeightFittingMode::Constant, HeightFittingMode::Plane}) {
        SCOPED_TRACE(static_cast<int>(mode));
        calculator.HeightFittingParameter_SetMode(mode);
        for (const bool horizontal : {true, false}) {
            SetLibrary(4, Shifted);
            far.useHorizontal = horizontal;
            far.useVertical = !horizontal;
            calculator.ControlCoordinateLibrary_Add(far);
            calculate([&] { return calculator.Calculate_HAndVPar(false); });
            calculate([&] { return calculator.Calculate_CorrectPar(); });
        }
    }
    calculate([&] { return calculator.Calculate_AnotherCorrectPar(far); });

    // Unflagged, it leaves the fit as it was, and has no residual.
    far.useHorizontal = far.useVertical = false;
    SetLibrary(4, Shifted);
    calculator.ControlCoordinateLibrary_Add(far);
    ASSERT_TRUE(calculator.Calculate_CorrectPar());
    EXPECT_THAT(Result().correction, FieldsAre(true, Near(12), Near(-34), Near(5)));
    EXPECT_TRUE(std::isnan(At(4).horizontalResidual));
}

TEST_F(CoordinateCalculate, WithoutFlaggedPointsOnlyTheCorrectionIsCleared)
{
    system.four = {true, 1, 2, 0, 1};
    system.correction = {true, 1, 2, 3};
    calculator.SetCoordinateSystem(system);
    calculator.ControlCoordinateLibrary_Add({});
    EXPECT_FALSE(calculator.Calculate_HAndVPar(false));
    EXPECT_TRUE(Result().four.use);
    EXPECT_FALSE(Result().correction.use);

    EXPECT_FALSE(calculator.Calculate_SevernPar());
    EXPECT_FALSE(calculator.Calculate_CorrectPar());
    EXPECT_FALSE(calculator.Calculate_AnotherCorrectPar({}));
    EXPECT_FALSE(calculator.ControlCoordinateLibrary_SetAt(1, {}));
    EXPECT_FALSE(calculator.ControlCoordinateLibrary_SetAt(-1, {}));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre());
}

TEST_F(CoordinateCalculate, ACorrectionStandsAloneOrOnTopOfTheOtherSets)
{
    system.four = {true, 10, -30, 0, 1};
    system.correction = {true, 100, 200, 300};
    calculator.SetCoordinateSystem(system);
    SetLibrary(2, Shifted);
    calculator.ControlCoordinateLibrary_SetAt(1, Point(stations[1], std::identity()));

    ASSERT_TRUE(calculator.Calculate_CorrectPar());
    EXPECT_FALSE(Result().four.use);
    EXPECT_THAT(Result().correction, FieldsAre(true, Near(6), Near(-17), Near(2.5)));
    EXPECT_NEAR(At(0).horizontalResidual, std::hypot(6, 17), 1e-4);

    ASSERT_TRUE(calculator.Calculate_AnotherCorrectPar(Point(stations[2], Shifted)));
    EXPECT_TRUE(Result().four.use);
    EXPECT_THAT(Result().correction, FieldsAre(true, Near(2), Near(-4), Near(5)));
}

} // namespace
} // namespace cartoview
