#include "geodesy/solvers.h"

#include "geodesy/angles.h"
#include "geodesy/matrix.h"
#include "tests/support/proj_judge.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace geodesy {
namespace {

using support::Distance;

constexpr NorthEast site{3320172.407, 38500123.456};
constexpr CartesianPoint siteInSpace{-2267750.1, 5009150.2, 3221290.3};

class Solvers : public testing::Test {
protected:
    double Within(double span) { return span * (static_cast<double>(random_()) / std::mt19937::max() - 0.5); }

private:
    std::mt19937 random_{1};
};

TEST_F(Solvers, FourParametersComeBackAtAnyRotation)
{
    for (const double rotation : {Radians(30), pi / 2, Radians(-170)}) {
        const FourParameters truth{1200, -350, rotation, 1.0001};
        std::vector<PlanePair> pairs;
        for (int i = 0; i < 4; ++i) {
            const NorthEast source{Within(1000), Within(1000)};
            pairs.push_back({source, truth.Apply(source)});
        }
        const FourParameters fit = FitFourParameters(pairs).value();
        EXPECT_NEAR(fit.rotation, rotation, 1e-12);
        EXPECT_NEAR(fit.scale, 1.0001, 1e-12);
        EXPECT_LT(Distance(NorthEast{fit.northShift, fit.eastShift}, {1200, -350}), 1e-9);
    }
}

TEST_F(Solvers, FourParametersNeedTwoPlacesOnBothSides)
{
    EXPECT_FALSE(FitFourParameters(std::vector<PlanePair>{{site, {1, 2}}}));
    EXPECT_FALSE(FitFourParameters(std::vector<PlanePair>{{site, {1, 2}}, {site, {3, 4}}, {site, {5, 7}}}));
    EXPECT_FALSE(FitFourParameters(std::vector<PlanePair>{{{1, 2}, site}, {{3, 4}, site}, {{5, 7}, site}}));
}

// Each point is observed twice with opposite errors, so the least-squares answer is the truth itself.
TEST_F(Solvers, SevenParametersAreTheLeastSquaresFitOnSitesOfAnySize)
{
    const SevenParameters truth{-120, 150, 80, 1e-5, -1.5e-5, 2e-5, 5e-6};
    for (const double span : {100.0, 2000.0, 50000.0}) {
        std::vector<CartesianPair> pairs;
        for (int i = 0; i < 5; ++i) {
            const CartesianPoint source{siteInSpace.x + Within(span), siteInSpace.y + Within(span),
                                        siteInSpace.z + Within(span)};
            const auto [x, y, z] = truth.Apply(source);
            const double error = Within(0.05);
            pairs.push_back({source, {x + error, y - error, z + error}});
            pairs.push_back({source, {x - error, y + error, z - error}});
        }
        const SevenParameters fit = FitSevenParameters(pairs).value();
        for (const CartesianPair& pair : pairs) {
            EXPECT_LT(Distance(fit.Apply(pair.source), truth.Apply(pair.source)), 1e-8) << span;
        }
    }
}

TEST_F(Solvers, TwoPairsGiveTheMeanShiftAndARepeatedThirdIsSingular)
{
    for (int trial = 0; trial < 50; ++trial) {
        const auto [x, y, z] = siteInSpace;
        const CartesianPoint other{x + Within(2000), y + Within(2000), z + Within(2000)};
        std::vector<CartesianPair> pairs{{siteInSpace, {x + 1, y + 2, z + 3}},
                                         {other, {other.x + 3, other.y + 4, other.z + 5}}};
        EXPECT_LT(Distance(FitSevenParameters(pairs).value().Apply({1e6, 0, 0}), {1e6 + 2, 3, 4}), 1e-8);
        pairs.push_back(pairs.back());
        EXPECT_FALSE(FitSevenParameters(pairs));
    }
}

TEST_F(Solvers, QuadricIsTheLeastSquaresFitInAnyUnitAndAlongACorridor)
{
    struct Area {
        NorthEast centre;
        double length;
        double width;
    };
    for (const auto& [centre, length, width] :
         {Area{site, 200, 200}, Area{site, 20000, 200}, Area{{0.52, 1.99}, 1.6e-4, 1.6e-4}}) {
        std::vector<HeightSample> samples;
        std::vector<double> truths;
        for (int i = 0; i < 10; ++i) {
            const double along = Within(length);
            const double across = Within(width);
            const NorthEast position{centre.north + 0.6 * along - 0.8 * across,
                                     centre.east + 0.8 * along + 0.6 * across};
            const double n = (position.north - centre.north) / length;
            const double e = (position.east - centre.east) / length;
            const double truth = -14 + 0.3 * n - 0.2 * e + 0.1 * n * n + 0.05 * e * e - 0.07 * n * e;
            const double error = Within(0.05);
            samples.insert(samples.end(), {{position, truth + error}, {position, truth - error}});
            truths.insert(truths.end(), 2, truth);
        }
        const HeightSurface fit = FitHeightSurface(samples, SurfaceShape::Quadric).value();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            EXPECT_NEAR(fit.ValueAt(samples[i].position), truths[i], 1e-8) << length;
        }
    }
}

TEST_F(Solvers, NoPlaneFitsPointsOnALineOrInOnePlace)
{
    for (int trial = 0; trial < 200; ++trial) {
        const double azimuth = Within(2 * pi);
        std::vector<HeightSample> samples;
        for (int i = 0; i < 4; ++i) {
            const double along = Within(1000);
            samples.push_back(
                {{site.north + along * std::cos(azimuth), site.east + along * std::sin(azimuth)}, Within(1)});
        }
        EXPECT_FALSE(FitHeightSurface(samples, SurfaceShape::Plane));
    }
    EXPECT_FALSE(FitHeightSurface(std::vector<HeightSample>(4, {site, 1}), SurfaceShape::Plane));
}

TEST(Matrix, InvertsThroughRowAndColumnExchanges)
{
    const double elements[3][3] = {{0, 2, 1}, {1, 0, 9}, {4, 3, 0}};
    Matrix matrix(3, 3);
    for (std::size_t i = 0; i < 9; ++i) {
        matrix.SetAt(i / 3, i % 3, elements[i / 3][i % 3]);
    }
    const Matrix product = matrix.Multiply(matrix.Inverted().value());
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(product.GetAt(i / 3, i % 3), i / 3 == i % 3 ? 1 : 0, 1e-15);
    }
    EXPECT_TRUE(matrix.Scale(1e-20).Inverted(PivotTest::Relative));
    EXPECT_FALSE(matrix.Scale(1e-20).Inverted(PivotTest::Absolute));
}

TEST(Matrix, RefusesWhatDoesNotFitItsShape)
{
    Matrix matrix(3, 2);
    EXPECT_FALSE(matrix.SetAt(3, 0, 1));
    EXPECT_FALSE(matrix.Resize(0, 5));
    EXPECT_FALSE(matrix.Inverted());
    EXPECT_EQ(matrix.GetRows(), 3U);
    EXPECT_EQ(matrix.Multiply(Matrix(4)).GetRows(), 4U);
    EXPECT_EQ(Matrix(3, 0).GetRows(), 0U);
}

} // namespace
} // namespace geodesy
