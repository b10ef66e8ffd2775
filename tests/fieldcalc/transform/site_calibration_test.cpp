#include "fieldcalc/transform/site_calibration.h"

#include "fieldcalc/transform/calibration_report.h"
#include "fieldcalc/transform/known_point_file.h"
#include "fieldcalc/transform/point_library_file.h"
#include "tests/fieldcalc/transform/control_site.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

#include <QTimeZone>

namespace fieldcalc {
namespace {

using support::TextOf;
using testing::ElementsAre;

class SiteCalibrationTest : public support::Sandbox {
protected:
    std::vector<ControlPoint> Points(const QString& text) const
    {
        return ReadControlPoints(WriteText("site.cot", text)).value();
    }

    QString Report(const SiteCalibration& calibration) const
    {
        EXPECT_TRUE(WriteCalibrationReport(Path("report.html"), calibration));
        return TextOf(Path("report.html"));
    }

    const ControlSite site;
};

/// The first two fix the shifts; the others miss by the limits, and by a millimetre more.
constexpr char shiftedPoints[] = "<基&点>,1000,2000,50,30.2,114.1,60,,,Y,N,\r\n"
                                 "H, 1000.06,2000.08, -12.3,30.2,114.1,-2.3,,,N,Y,\r\n"
                                 "A,1000,2000,50.15,30.2,114.1,60,,,N,N,\r\n"
                                 "B,1000.101,2000,50.151,30.2,114.1,60,,,N,N,\r\n";

TEST_F(SiteCalibrationTest, ControlFilesKeepTheirTextsAndLoseNoPointAfterABlankLine)
{
    const auto points = Points("\n控制1, 1.5,2,3,30.1,114.2,9,0.1,0.2,Y,N,extra\r\n\r\n  \nshort,7");
    ASSERT_TRUE(WriteControlPoints(Path("copy.cot"), points));
    EXPECT_EQ(TextOf(Path("copy.cot")), "控制1, 1.5,2,3,30.1,114.2,9,0.1,0.2,Y,N,\r\nshort,7,,,,,,,,,,\r\n");
    EXPECT_FALSE(ReadControlPoints(Path("missing.cot")));
}

TEST_F(SiteCalibrationTest, RecoversTheGridAndCarriesItToAnUnusedPoint)
{
    auto points = Points(site.Library());
    points.back().SetUse(false, false);
    points.back().height = "0";
    const SiteCalibration calibration = CalibrateSite(points, {});

    const CalibrationModels& models = calibration.parameter.models;
    EXPECT_NEAR(models.four.scale, 1.00002, 1e-8);
    EXPECT_NEAR(models.four.rotation, geodesy::Radians(12.0 / 3600), 1e-8);
    EXPECT_NEAR(models.anomaly.coefficients[1], 2e-5, 1e-8);
    const geodesy::PlanePoint known = site.Known(ControlSite::places.back());
    const geodesy::PlanePoint computed = calibration.computed.back().value();
    EXPECT_NEAR(computed.north, known.north, 1e-4);
    EXPECT_NEAR(computed.east, known.east, 1e-4);
    EXPECT_NEAR(computed.height, known.height, 1e-4);
    EXPECT_EQ(calibration.LimitWarnings(), "第 7 点高程精度因子超限\n");
}

TEST_F(SiteCalibrationTest, TheNumberOfPointsChoosesTheModels)
{
    using H = HorizontalModel;
    using V = VerticalModel;
    const std::vector<std::tuple<std::size_t, int, H, V>> cases = {
        {0, 0, H::None, V::None},
        {1, 0, H::Shift, V::Constant},
        {2, 0, H::FourParameters, V::Constant},
        {2, -7, H::FourParameters, V::Constant},
        {3, 0, H::FourParameters, V::Surface},
        {3, 1, H::FourParameters, V::Constant},
        {4, 1, H::FourParameters, V::Surface},
    };
    for (const auto& [count, planeFitIndex, horizontal, vertical] : cases) {
        const auto models = CalibrateSite(Points(site.Library(count)), {planeFitIndex}).parameter.models;
        EXPECT_EQ(models.horizontal, horizontal) << count;
        EXPECT_EQ(models.vertical, vertical) << count << " points, index " << planeFitIndex;
    }
}

TEST_F(SiteCalibrationTest, ResidualsOnTheLimitsPass)
{
    const SiteCalibration calibration = CalibrateSite(Points(shiftedPoints), {});
    EXPECT_EQ(calibration.points[1].horizontalResidual, "0.100");
    EXPECT_EQ(calibration.points[2].verticalResidual, "-0.150");
    EXPECT_EQ(calibration.LimitWarnings(), "第 4 点水平精读因子超限\n第 4 点高程精度因子超限\n");
}

TEST_F(SiteCalibrationTest, CoincidentOrCollinearPointsGiveNoModel)
{
    const auto coincident = CalibrateSite(Points(site.Library(1).repeated(2)), {}).parameter.models;
    EXPECT_TRUE(coincident.degenerate);
    EXPECT_EQ(coincident.horizontal, HorizontalModel::None);
    EXPECT_EQ(coincident.vertical, VerticalModel::Constant);

    // Rounding to the millimetre has moved B off the line, which would make the surface a cliff.
    const auto inLine =
        Points("A,0,0,5,30.1,114,9,,,Y,Y\nB,10,3.333,5,30.2,114,8.99,,,Y,Y\nC,30,10,5,30.3,114,9,,,Y,Y");
    const auto collinear = CalibrateSite(inLine, {}).parameter.models;
    EXPECT_TRUE(collinear.degenerate);
    EXPECT_EQ(collinear.horizontal, HorizontalModel::FourParameters);
    EXPECT_EQ(collinear.vertical, VerticalModel::None);
}

TEST_F(SiteCalibrationTest, APointWithSwappedAnglesTakesNoPart)
{
    const auto calibration = CalibrateSite(Points(site.Library(3) + "X,1,2,3,114.1,30.2,9,0,0,Y,Y"), {});
    EXPECT_THAT(calibration.UnprojectedNumbers(), ElementsAre("4"));
    EXPECT_EQ(calibration.LimitWarnings(), "第 4 点水平精读因子超限\n第 4 点高程精度因子超限\n");
}

TEST_F(SiteCalibrationTest, KnownPointsAreRoundedDownWhereTheyAreUsed)
{
    ASSERT_TRUE(WriteKnownPointFile(Path("a.knw"), Points(QString(shiftedPoints) + "C,39.9,-1,30,,,,,,Y,Y")));
    EXPECT_EQ(TextOf(Path("a.knw")),
              "<基&点> 1450 1000 2000 50 1\r\nH 1452 1000.06 2000.08 -20 1\r\nC 1451 30 -10 30 1\r\n");
}

TEST_F(SiteCalibrationTest, TheReportShowsShiftsResidualsAndEscapedNames)
{
    ASSERT_TRUE(clock.SetSystemTime(QDateTime({2024, 3, 5}, {1, 2, 3}, QTimeZone(8 * 3600))));
    const QString report = Report(CalibrateSite(Points(shiftedPoints), {}));
    for (const char* text : {
             "<HEAD>\r\n<meta charset=\"gbk\">\r\n<TITLE>GPS 参数报告</TITLE>",
             "<TD width=25%>17:02:03 2024-3-4</TD>",
             "中央子午线</B></TD><TD ALIGN=RIGHT>114.00000000</TD>",
             "不使用水平平差参数",
             "不使用高程拟合参数",
             "△h</B></TD><TD ALIGN=RIGHT>-10.0000m</TD>",
             "水平<TD ALIGN=CENTER>0.000m <TD ALIGN=CENTER>0.000m</TD> <TD "
             "ALIGN=CENTER>&lt;基&amp;点&gt;</A>",
             "三维 <TD ALIGN=CENTER>0.100m <TD ALIGN=CENTER>0.071m</TD> <TD ALIGN=CENTER>H</A>",
             "高程</B></TD> <TD ALIGN=RIGHT>-12.300m</TD>",
             "类型</B></TD> <TD ALIGN=RIGHT>垂直</TD>",
         }) {
        EXPECT_TRUE(report.contains(text)) << text;
    }
    EXPECT_EQ(report.count("(忽略)"), 2);
    EXPECT_FALSE(report.contains("<基"));
}

TEST_F(SiteCalibrationTest, TheReportShowsEverySetInItsUnits)
{
    SiteCalibration calibration = CalibrateSite(Points(site.Library()), {});
    calibration.parameter.verticalAdjustment = HeightCorrection{.constant = 1.5, .eastSlope = 20};
    calibration.parameter.sevenParameters = {.wy = geodesy::Radians(2.0 / 3600), .scale = 3e-6};
    const QString report = Report(calibration);
    for (const char* text :
         {"旋转角度</B></TD><TD ALIGN=RIGHT>0.001", "A1</B></TD><TD ALIGN=RIGHT>0.0000",
          "东斜率</B></TD><TD ALIGN=RIGHT>20.0000<", "Y轴旋转</B></TD><TD ALIGN=RIGHT>2.0000000000<",
          "比例因子</B></TD><TD ALIGN=RIGHT>3.0000000000<"}) {
        EXPECT_TRUE(report.contains(text)) << text;
    }
    EXPECT_FALSE(report.contains("不使用"));
    EXPECT_EQ(report.count("平面垂直"), 7);
}

TEST_F(SiteCalibrationTest, DamagedFilesAreReadAndCalibrated)
{
    const QString path = WriteText("site.cot", site.Library());
    support::ForEachDamagedFile(path, [&] {
        const SiteCalibration calibration = CalibrateSite(ReadControlPoints(path).value(), {});
        EXPECT_EQ(calibration.computed.size(), calibration.points.size());
        EXPECT_TRUE(ReadLibraryPoints(path));
    });
}

} // namespace
} // namespace fieldcalc
