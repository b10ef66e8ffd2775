#include "fieldcalc/engine/geoid/egm96_model.h"

#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

#include <cmath>

namespace fieldcalc {
namespace {

// Invented coefficients.
const QByteArray potential = "   2   0 -0.484165371736E-03  0.0E+00  0.35E-10  0.0E+00\r\n"
                             "2 2 2.4e-6 -1.4e-6 0 0\n"
                             "3 0 9.5e-7 0 0 0\n"
                             "3 1 2.0e-6 2.5e-7 0 0\n"
                             "4 0 5.4e-7 0 0 0\n"
                             "\n"
                             "08\t05 -2.6e-8 8.9e-8 0 0\n"
                             "9 9 -4.8e-8 9.7e-8 0 0\n"
                             "077 030 3e-9 -2e-9 0 0\n"
                             "200 1 1e-9 4e-9 0 0\n"
                             "360 0 2e-9 0 0 0\n"
                             "360 181 -1e-9 3e-9 0 0\n"
                             "360 360 4e-9 -5e-9 0 0\n"
                             "361 0 1 1 0 0\n";
const QByteArray correction = "0 0 -5.0 0\n1 0 0.4 0\n1 1 -1.1 2.3\n12 7 1.5 -0.7\n360 359 0.3 0.2";

class Egm96ModelTest : public support::Sandbox {
protected:
    Egm96ModelTest()
    {
        Write("egm96", potential);
        Write("CORRDTOE", correction);
    }

    bool Load() { return model.Load(QDir(Path()).absolutePath() + '/'); }

    CEgm96Model model;
};

// From GeographicLib's `Gravity -H -p 9` on the same coefficients: WGS84, both masses 3986004.418e8,
// HeightOffset -0.53, CorrectionMultiplier 0.01.
TEST_F(Egm96ModelTest, AgreesWithGeographicLib)
{
    ASSERT_TRUE(Load());
    for (const auto [latitude, longitude, undulation] : {std::array{16.0, 297.0, -13.861026782},
                                                         {16, -63, -13.861026782},
                                                         {0, 0, 5.938781379},
                                                         {38.625, 115.25, -12.640000379},
                                                         {-47.5, 170.1, -5.692818805},
                                                         {2, -179.9, 47.682277728},
                                                         {90, 10, 11.972289491},
                                                         {-90, 0, -20.425584681}}) {
        EXPECT_NEAR(model.Undulation(latitude, longitude).value(), undulation, 3e-8) << latitude;
    }
    EXPECT_FALSE(model.Undulation(115, 30));
}

TEST_F(Egm96ModelTest, ABadFileLeavesNoModel)
{
    for (const QByteArray& bad :
         {QByteArray(), QByteArray("3 0 1e-7 0 0 0"), potential + "-1 0 0 0 0 0", potential + "5 -1 0 0 0 0",
          potential + "5 6 0 0 0 0", potential + "5 1 0 0", potential + "5 1 x 0 0 0",
          potential + "5.5 1 0 0 0 0"}) {
        Write("egm96", potential);
        ASSERT_TRUE(Load());
        Write("egm96", bad);
        EXPECT_FALSE(Load()) << bad.right(16).toStdString();
        EXPECT_FALSE(model.Undulation(0, 0));
    }
    support::ForEachDamagedFile(
        Write("egm96", potential), [&] { std::ignore = Load(); }, 60);

    QFile::remove(Path("CORRDTOE"));
    EXPECT_FALSE(Load());
}

TEST(Egm96Angles, AValueJustShortOfAMinuteIsThatMinute)
{
    EXPECT_NEAR(CEgm96Model::DmsToDegrees(std::nextafter(30.15, 0.0)), 30.25, 1e-9);
    EXPECT_NEAR(CEgm96Model::DmsToDegrees(30.99999999996), 31, 1e-9) << "as it prints, and is typed";
    EXPECT_NEAR(CEgm96Model::DmsToDegrees(-30.1530), -(30.25 + 30.0 / 3600), 1e-9);
}

} // namespace
} // namespace fieldcalc
