#include "fieldcalc/road/html_report.h"
#include "fieldcalc/road/kml_writer.h"
#include "tests/fieldcalc/road/road_fixture.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace fieldcalc {
namespace {

using Reports = RoadFixture;

struct Placemark {
    QString name;
    std::unique_ptr<OGRGeometry> geometry;
};

std::vector<Placemark> ReadWithOgr(const QString& path)
{
    GDALAllRegister();
    const char* const drivers[] = {"KML", nullptr};
    const GDALDatasetUniquePtr file(GDALDataset::Open(qUtf8Printable(path), GDAL_OF_VECTOR, drivers));
    std::vector<Placemark> placemarks;
    if (file && file->GetLayerCount() == 1) {
        for (const auto& feature : *file->GetLayer(0)) {
            placemarks.push_back({QString::fromUtf8(feature->GetFieldAsString("Name")),
                                  std::unique_ptr<OGRGeometry>(feature->StealGeometry())});
        }
    }
    return placemarks;
}

TEST_F(Reports, KmlKeepsAnyNameAndGroundsOnlyLinesOfWildAltitude)
{
    CKmlWriter writer;
    writer.SetFileName(Path("points.kml"));
    writer.SetFolderName("<甲&乙>");
    writer.points = {{"桥&涵", 30.5, 114.25, -3500}, {"<B>", -31, -115, 2999}};
    writer.lines = {{writer.points[0], writer.points[1]}};
    ASSERT_TRUE(writer.Write());

    const std::vector<Placemark> placemarks = ReadWithOgr(Path("points.kml"));
    ASSERT_EQ(placemarks.size(), 3U);
    EXPECT_EQ(placemarks[0].name, "桥&涵");
    EXPECT_TRUE(*placemarks[0].geometry == OGRPoint(114.25, 30.5, -3500));
    EXPECT_EQ(placemarks[2].name, "桥&涵<B>");
    EXPECT_EQ(placemarks[2].geometry->toLineString()->getZ(0), 0);
    EXPECT_EQ(placemarks[2].geometry->toLineString()->getZ(1), 2999);

    writer.SetFileName(Path("missing/points.kml"));
    EXPECT_FALSE(writer.Write());
}

TEST_F(Reports, HtmlIsEscapedCodePageText)
{
    CHtmlReport report;
    report.SetFileName(Path("table.htm"));
    report.title = "100%{}";
    report.rows = {{.name = "桥<1>", .code = "5.000", .point = {3456789.12345, 7}}};
    ASSERT_TRUE(report.Write());

    const QString page = support::TextOf(Path("table.htm"));
    EXPECT_TRUE(page.contains("face=\"黑体\">100%{}</font>"));
    EXPECT_TRUE(page.endsWith("<tr>\r\n\t\t<td><div align=\"center\">桥&lt;1&gt;</div></td>\r\n"
                              "\t\t<td><div align=\"center\">5.000</div></td>\r\n"
                              "\t\t<td><div align=\"center\">3456789.123</div></td>\r\n"
                              "\t\t<td><div align=\"center\">7.000</div></td>\r\n"
                              "\t\t<td><div align=\"center\">0.000</div></td>\r\n"
                              "\t\t</tr>\r\n</table>\r\n</body>\r\n</html>\r\n"));
}

TEST_F(Reports, ShowARoadsKeyPointsWhereTheJobPutsThem)
{
    job.szdCenter = 114;
    ASSERT_TRUE(road.Compute(WriteText("road.ip",
                                       "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0\nRN,A&B\n"
                                       "QD,3400000,510000\nJD,3400300,510000,0,100\nZD,3400300,510300\n")));
    ASSERT_TRUE(road.BuildStakeTable({.writeKml = true}, job));
    EXPECT_EQ(support::TextOf(Path("road.htm")).count("<tr>"), 4);
    EXPECT_EQ(ReadWithOgr(Path("road.kml")).size(), 5U);

    ASSERT_TRUE(road.BuildStakeTable({.writeKml = true, .includeIntersections = true}, job));
    const std::vector<Placemark> placemarks = ReadWithOgr(Path("road.kml"));
    QStringList names;
    for (const Placemark& placemark : placemarks) {
        names.append(placemark.name);
    }
    ASSERT_EQ(names.join(u' '), "ZY-1 QZ-1 YZ-1 QD JD ZD ZY-1QZ-1 QZ-1YZ-1 QDJD JDZD");

    // echo 510000 3400200 | invproj -f %.9f +proj=tmerc +lon_0=114 +x_0=500000 +ellps=krass
    EXPECT_NEAR(placemarks[0].geometry->toPoint()->getX(), 114.104403755, 1e-8);
    EXPECT_NEAR(placemarks[0].geometry->toPoint()->getY(), 30.721834560, 1e-8);

    job.szlTy = -300000; // 810 km east of the meridian, beyond the reach of the projection
    const RoadResult beyond = road.BuildStakeTable({.writeKml = true}, job);
    EXPECT_EQ(beyond.fault, RoadFault::BeyondZone);
    EXPECT_EQ(beyond.Message(), "点位距中央子午线8.4°,超出投影带范围,请检查中央子午线!");

    job.szlTy = 500000;
    job.szdTk = 0;
    EXPECT_EQ(road.BuildStakeTable({.writeKml = true}, job).fault, RoadFault::NotOnTheGlobe);
}

} // namespace
} // namespace fieldcalc
