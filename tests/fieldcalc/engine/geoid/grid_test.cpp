#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/engine/geoid/grid_split.h"
#include "tests/fieldcalc/engine/geoid/grid_samples.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/proj_judge.h"
#include "tests/support/sandbox.h"

#include <gdal.h>

namespace fieldcalc {
namespace {

using namespace samples;
using support::AtDegrees;
using support::BytesOf;
using enum GridMethod;
using Status = GridValue::Status;

constexpr GridExtent site{30, 35.5, 110, 113.25, 0.5, 0.25, 12, 14};

double Rough(int row, int col)
{
    return (row * row * 7 + col * col * 3 + row * col * 5) % 23 - 11;
}

class GridTest : public support::Sandbox {
protected:
    void Open(const QString& name, const QByteArray& bytes)
    {
        ASSERT_EQ(engine.OpenGridFile(Write(name, bytes)), GridFault::None);
    }

    double At(double latitude, double longitude, GridMethod method = Bilinear) const
    {
        const GridValue result = engine.Interpolate(AtDegrees(latitude, longitude), method);
        EXPECT_EQ(result.status, Status::Done) << latitude << ", " << longitude;
        return result.value;
    }

    Status StatusAt(double latitude, double longitude) const
    {
        return engine.Interpolate(AtDegrees(latitude, longitude), Bilinear).status;
    }

    CGeodeticEngine engine;
};

TEST_F(GridTest, EveryMethodGivesEveryNodeBack)
{
    Open("site.TGF", TgfHeader(site) + Body(site, Rough));
    for (const GridMethod method : {Bilinear, Biquadratic, Spline}) {
        for (int row = 0; row < site.rows; ++row) {
            for (int col = 0; col < site.cols; ++col) {
                ASSERT_NEAR(At(35.5 - row * 0.5, 110 + col * 0.25, method), Rough(row, col), 1e-9);
            }
        }
    }
    EXPECT_EQ(At(35 - 5e-6, 110.5 + 5e-6), Rough(1, 2));
}

// From numpy.polyfit over the 3 x 3 window and scipy's CubicSpline(bc_type="natural") over the 9 x 9 one.
TEST_F(GridTest, CurvesAgreeWithScipyInBothHalvesOfACellAndAtTheBorders)
{
    Open("site.tgf", TgfHeader(site) + Body(site, Rough));
    for (const auto [row, col, quadratic, spline] : {std::array{5.3, 6.7, 5.409075, 2.8320812271},
                                                     {5.7, 6.2, 3.3102, 0.4386737539},
                                                     {0.2, 12.9, -7.8054, -8.3885793616},
                                                     {10.6, 0.4, 3.0192, 2.5290176531}}) {
        EXPECT_NEAR(At(35.5 - row * 0.5, 110 + col * 0.25, Biquadratic), quadratic, 1e-9);
        EXPECT_NEAR(At(35.5 - row * 0.5, 110 + col * 0.25, Spline), spline, 1e-9);
    }
}

TEST_F(GridTest, AGlobalGridHasNoSeam)
{
    constexpr GridExtent globe{-90, 90, 0, 360, 10, 10, 19, 37};
    constexpr GridExtent acrossZero{-90, 90, -100, 100, 10, 10, 19, 21};
    Open("part.tgf", TgfHeader(acrossZero) +
                         Body(acrossZero, [](int row, int col) { return Rough(row, (col + 26) % 36); }));
    const CGeodeticEngine part = engine;
    Open("globe.tgf", TgfHeader(globe).replace(168, 8, Packed(-29.5)) +
                          Body(globe, [](int row, int col) { return Rough(row, col % 36); }));

    for (const GridMethod method : {Bilinear, Biquadratic, Spline}) {
        for (const double longitude : {-23.0, -1.0, 0.0, 4.0, 27.0, 359.0, 360.0}) {
            EXPECT_NEAR(At(13, longitude, method), part.Interpolate(AtDegrees(13, longitude), method).value,
                        1e-9);
        }
    }
    EXPECT_EQ(At(-90, 5), -29.5);
}

TEST_F(GridTest, ABeltOfTheRealGeoidAgreesWithProjAllRound)
{
    const support::ProjJudge judge("+proj=vgridshift +multiplier=1 +grids=egm96_15.gtx");
    const auto undulation = [&judge](double latitude, double longitude) {
        const geodesy::LatLon point = geodesy::Normalised(AtDegrees(latitude, longitude));
        return judge.Run({point.longitude, point.latitude, 0})[2];
    };
    constexpr GridExtent belt{30, 31, 0, 360, 0.25, 0.25, 5, 1441};
    Open("belt.ggf", GgfHeader(belt) +
                         Body(belt, [&](int row, int col) { return undulation(31 - row / 4.0, col / 4.0); }));
    for (const double longitude : {-179.9, -63.4, -0.1, 0.1, 114.37, 179.9, 359.9}) {
        EXPECT_NEAR(At(30.41, longitude), undulation(30.41, longitude), 1e-9) << longitude;
    }
}

TEST_F(GridTest, GridsAcrossEitherSeamHoldTheirPoints)
{
    Open("europe.ggf", RampGgf({40, 42, -4, 4, 1, 1, 3, 9}));
    EXPECT_NEAR(At(41, -3.5), 100.5, 1e-9);
    EXPECT_NEAR(At(41, 3.5), 107.5, 1e-9);
    EXPECT_EQ(StatusAt(41, 5), Status::Outside);

    Open("belt.ggf", RampGgf({40, 42, -180, 180, 1, 10, 3, 37}));
    EXPECT_NEAR(At(41, -175), 100.5, 1e-9);
    EXPECT_NEAR(At(41, 175), 135.5, 1e-9);
}

TEST_F(GridTest, SmallGridsUseASimplerMethod)
{
    Open("three.tgf", TgfHeader({0, 2, 0, 2, 1, 1, 3, 3}) +
                          Body({.rows = 3, .cols = 3}, [](int, int col) { return col * col; }));
    EXPECT_NEAR(At(1, 0.5, Spline), 0.25, 1e-9);
    Open("row.ggf", RampGgf({5, 5, 0, 2, 1, 1, 1, 3}));
    EXPECT_NEAR(At(5, 1.25, Spline), 1.25, 1e-9);
    Open("node.tgf", TgfHeader({5, 5, 7, 7, 1, 1, 1, 1}) + Packed(2.5F));
    EXPECT_NEAR(At(5, 7, Biquadratic), 2.5, 1e-9);
    EXPECT_EQ(StatusAt(5, 8), Status::Outside);
}

TEST_F(GridTest, AGgfGridIsRewrittenAsTgfWithAllThatItsHeaderHolds)
{
    const GridExtent west{30, 31, -100, -99, 1, 1, 2, 2};
    const QByteArray name = Padded(QByteArray("Plains\0rest", 11), 32);
    const QByteArray flags = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f101112");
    const QByteArray body = Body(west, Ramp) + "trailer";
    Write("west.tgf", "older");
    Open("west.GGF", GgfHeader(west, name).left(104) + Packed(13.5, -29.5, 9999.0) + flags + body);

    EXPECT_EQ(BytesOf(Path("west.tgf")),
              Padded(Padded(QByteArray("TOVAR GRID FILE\0\2\7", 18), 32) + Padded("Plains", 32) + name +
                         Block({30, 31, 260, 261, 1, 1, 2, 2}) + Packed(9999.0, 13.5, -29.5) + flags,
                     256) +
                  body);
    EXPECT_NEAR(At(31 + 1e-7, -99.5), 0.5, 1e-4);
    const GridValue outside = engine.Interpolate(AtDegrees(31 + 1e-5, -99.5), Bilinear);
    EXPECT_EQ(outside.status, Status::Outside);
    EXPECT_EQ(outside.value, 9999);
}

TEST_F(GridTest, APublishedBinGridAgreesWithGdalAndProj)
{
    const QByteArray header = Packed(30.0, 250.0, 0.5, 0.25, site.rows, site.cols, 1);
    Open("us.bin", header + Body(site, Rough));

    GDALAllRegister();
    GDALDatasetH published = GDALOpen(qPrintable(Path("us.bin")), GA_ReadOnly);
    ASSERT_NE(published, nullptr);
    GDALClose(GDALCreateCopy(GDALGetDriverByName("GTX"), qPrintable(Path("us.gtx")), published, 0, nullptr,
                             nullptr, nullptr));
    GDALClose(published);
    const support::ProjJudge judge("+proj=vgridshift +multiplier=1 +grids=" + Path("us.gtx").toStdString());

    for (const auto [latitude, longitude] : {std::array{30.1, -109.9}, {33.37, -108.41}, {35.45, -106.8}}) {
        const geodesy::LatLon point = AtDegrees(latitude, longitude);
        EXPECT_NEAR(At(latitude, longitude), judge.Run({point.longitude, point.latitude, 0})[2], 1e-9);
    }

    Open("northFirst.bin", Padded(header, 48) + Body(site, Ramp));
    EXPECT_NEAR(At(35, -109.5), 102, 1e-9);
    EXPECT_EQ(BytesOf(Path("northFirst.tgf")).at(17), '\xff');
}

TEST_F(GridTest, ARefusedFileLeavesNoGridOpenAndTheTgfUntouched)
{
    const QByteArray whole = RampGgf(site);
    const QStringList refused{Path("missing.ggf"),
                              Write("keep.txt", whole),
                              Write("keep.ggf", whole.left(140)),
                              Write("keep.GGF", whole.chopped(1)),
                              Write("keep.Ggf", QByteArray(whole).replace(80, 8, Packed(0.0))),
                              Write("keep.ggF", QByteArray(whole).replace(48, 8, Packed(std::nan("")))),
                              Write("keep.bin", Packed(0.0, 0.0, 1.0, 1.0, -2, -2, 1, 0.0, 0.0))};
    Write("keep.tgf", "kept");
    for (const QString& path : refused) {
        Open("good.ggf", whole);
        EXPECT_EQ(engine.OpenGridFile(path), GridFault::NoGrid) << qPrintable(path);
        EXPECT_EQ(StatusAt(32, 111), Status::Unreadable);
    }
    const QString source = Write("keep.ggf", whole);
    {
        const support::FullDisk full;
        EXPECT_EQ(engine.OpenGridFile(source), GridFault::Unwritable);
    }
    EXPECT_EQ(BytesOf(Path("keep.tgf")), "kept");
}

TEST_F(GridTest, DamagedGridsDoNoHarm)
{
    constexpr GridExtent globe{-90, 90, 0, 360, 90, 90, 3, 5};
    const QByteArray body = Body(globe, Ramp);
    for (const QString& path :
         {Write("a.tgf", TgfHeader(globe) + body), Write("b.ggf", GgfHeader(globe) + body),
          Write("c.bin", Packed(-90.0, 0.0, 90.0, 90.0, 3, 5, 1) + body)}) {
        support::ForEachDamagedFile(
            path,
            [&] {
                const bool opened = engine.OpenGridFile(path) == GridFault::None;
                EXPECT_EQ(engine.Interpolate(AtDegrees(10, -20), Spline).status != Status::Unreadable,
                          opened);
                std::ignore = SplitGrid(path, {10, 100, 1e6, 1e6}, Path("part.ggf"));
            },
            100);
    }
}

TEST_F(GridTest, ASplitKeepsEveryNodeWhereItWasEvenWhenItReplacesItsSource)
{
    const QString path = Write("site.ggf", RampGgf(site));
    EXPECT_EQ(SplitGrid(path, {32.8, 111.6, 108000, 108000}, path), GridFault::None);

    const GridExtent part{32.5, 33.5, 111, 112, 0.5, 0.25, 3, 5};
    EXPECT_EQ(BytesOf(path), GgfHeader(part, "Spit Grid File") +
                                 Body(part, [](int row, int col) { return Ramp(row + 4, col + 4); }));
}

TEST_F(GridTest, ASplitBeyondTheGridIsRefused)
{
    const QString source = Write("site.ggf", RampGgf(site));
    const QString target = Write("part.ggf", "kept");
    for (const SplitWindow& window : {SplitWindow{35.7, 111, 0, 0},
                                      {30, 111, 0, 108000},
                                      {32, 113.25, 54000, 0},
                                      {32, 110, 54000, 0},
                                      {32, 111, -1, 0},
                                      {1e300, 111, 1e300, 0}}) {
        EXPECT_EQ(SplitGrid(source, window, target), GridFault::WindowOutside);
    }
    EXPECT_EQ(BytesOf(target), "kept");
}

} // namespace
} // namespace fieldcalc
