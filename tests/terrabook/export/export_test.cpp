#include "platform/format.h"
#include "terrabook/export/exports.h"
#include "tests/support/proj_judge.h"
#include "tests/support/time_zone.h"
#include "tests/terrabook/export/read_back.h"
#include "tests/terrabook/export/sheet_cells.h"
#include "tests/terrabook/project/project_fixture.h"

#include <QDir>
#include <QRegularExpression>

namespace terrabook {
namespace {

using namespace support;
using testing::ElementsAre;

class ExportTest : public ProjectFixture {
protected:
    ExportTest()
    {
        Open({PointFeature("井盖", {22.5, 113.25}), PointFeature("=a&b<c,\nd\x01", {22.75, 113.5, -777}),
              LineFeature("路", {{22.5, 115.25}, {22.5, 115.5}, {22.5, 115.75}, {22.5, 116}}),
              SurfaceFeature("塘", {{22.25, 113}, {22.25, 113.125}, {22.375, 113.125}})});
        EXPECT_TRUE(project.LoadTrackFile(Write("t.trk", TrackFileBytes({"巡线", {{40, 120}, {41, 121}}}))));
        status = {};
    }

    QString Export(ExportType type, const QString& name, const ExcelOptions& options = {})
    {
        EXPECT_TRUE(WriteExport(project, Path(name), type, options, status).written);
        return Path(name);
    }

    /// Each row's cells as a spreadsheet shows them, joined by '|'. Sheets count from 1.
    static QStringList RowsOf(const QString& path, int sheet) { return SheetCells(path).ShownRows(sheet); }

    [[nodiscard]] geodesy::NorthEast Plane(double latitude, double longitude) const
    {
        return judge.Forward(AtDegrees(latitude, longitude));
    }

    const ScopedTimeZone zone{ScopedTimeZone::beijing};
    const ProjJudge judge{"+proj=tmerc +lon_0=114 +x_0=500000 +ellps=WGS84"};
};

TEST_F(ExportTest, KmlReadsBackWithClosedRingsAndItsStyles)
{
    const QString path = Export(ExportType::Kml, "out.kml");
    const ReadBack kml(path, "LIBKML");
    const auto features = kml.Features();
    ASSERT_EQ(features.size(), 4);
    EXPECT_STREQ(features[0]->GetFieldAsString("Name"), "井盖");
    EXPECT_STREQ(features[1]->GetFieldAsString("Name"), "=a&b<c,\nd");
    EXPECT_EQ(features[0]->GetGeometryRef()->exportToWkt(), "POINT (113.25 22.5 10)");
    EXPECT_EQ(features[2]->GetGeometryRef()->exportToWkt(),
              "LINESTRING (115.25 22.5 10,115.5 22.5 10,115.75 22.5 10,116.0 22.5 10)");
    EXPECT_EQ(features[3]->GetGeometryRef()->exportToWkt(),
              "POLYGON ((113.0 22.25 10,113.125 22.25 10,113.125 22.375 10,113.0 22.25 10))");
    EXPECT_STREQ(features[2]->GetStyleString(), "@Line-Style-1");
    EXPECT_TRUE(BytesOf(path).contains("  <Style id=\"Area-Style-1\">\n"));
    EXPECT_THAT(status.percents, ElementsAre(20, 40, 60, 70, 80));

    Open({SurfaceFeature("closed", {{22, 113}, {23, 113}, {23, 114}, {22, 113}})});
    EXPECT_EQ(BytesOf(Export(ExportType::Kml, "closed.kml")).count(",10.000000 "), 4);
}

TEST_F(ExportTest, GpxReadsBackWithTracksFirstAndTimesInUtc)
{
    const QString path = Export(ExportType::Gpx, "out.gpx");
    const ReadBack gpx(path, "GPX");
    const auto waypoints = gpx.Features("waypoints");
    ASSERT_EQ(waypoints.size(), 2);
    EXPECT_EQ(waypoints[0]->GetGeometryRef()->exportToWkt(), "POINT (113.25 22.5)");
    EXPECT_EQ(waypoints[0]->GetFieldAsDouble("ele"), 10);
    EXPECT_STREQ(waypoints[1]->GetFieldAsString("name"), "=a&b<c,\nd");
    EXPECT_STREQ(waypoints[1]->GetFieldAsString("ele"), "");

    const auto tracks = gpx.Features("tracks");
    ASSERT_EQ(tracks.size(), 3);
    EXPECT_STREQ(tracks[0]->GetFieldAsString("name"), "巡线");
    EXPECT_STREQ(tracks[1]->GetFieldAsString("name"), "路");
    EXPECT_EQ(tracks[2]->GetGeometryRef()->exportToWkt(),
              "MULTILINESTRING ((113.0 22.25,113.125 22.25,113.125 22.375,113.0 22.25))");
    EXPECT_STREQ(gpx.Features("track_points").at(0)->GetFieldAsString("time"), "2013/10/30 00:15:00+00");
    EXPECT_TRUE(BytesOf(path).contains(R"(<bounds minlat="22.25000000000" minlon="113.00000000000" )"
                                       R"(maxlat="22.75000000000" maxlon="116.00000000000"/>)"));
}

TEST_F(ExportTest, TheWorkbookHasARowForEachEntityAndVertex)
{
    const QString path = Export(ExportType::Excel, "表.xlsx", {true, CoordinateForm::DegreesMinutesSeconds});
    EXPECT_THAT(
        RowsOf(path, 1),
        ElementsAre(
            "索引|名称(点)|纬度(ddd.mm.ssss)|经度(ddd.mm.ssss)|高程|卫星数|PDOP|精度估计|测量时间|持续时间",
            "1|井盖|022°30′00.0000″|113°15′00.0000″|10.000|8|1.500|0.013|2013/10/30-08:15:00|00:01:05",
            testing::Truly([](const QString& row) { return row.startsWith("2|=a&b<c,\nd"); })));
    EXPECT_EQ(RowsOf(path, 2).size(), 1 + 1 + 4);
    const CPLConfigOptionSetter headersAsRow("OGR_XLSX_HEADERS", "DISABLE", false);
    EXPECT_EQ(ReadBack(path, "XLSX").Features("  面  ").size(), 1 + 1 + 3);
    EXPECT_EQ(desktop.openedFiles, QStringList{path});

    desktop.succeeds = false;
    const QStringList degrees =
        RowsOf(Export(ExportType::Excel, "degrees.xlsx", {true, CoordinateForm::DecimalDegrees}), 3);
    EXPECT_EQ(degrees.value(1), "1|塘|22.25000000°|113.00000000°|10.000||||2013/10/30-08:15:00|00:01:05");
    EXPECT_EQ(degrees.value(4),
              "1|塘(3/3)|22.37500000°|113.12500000°|10.000|8|1.500|0.013|2013/10/30-08:15:00|");

    const QStringList plane = RowsOf(Export(ExportType::Excel, "plane.xlsx"), 1);
    const auto [north, east] = Plane(22.5, 113.25);
    EXPECT_EQ(plane.value(0).section(u'|', 2, 3), "北坐标|东坐标");
    EXPECT_EQ(plane.value(1).section(u'|', 2, 4), platform::Format("{:.3f}|{:.3f}|10.000", north, east));
}

TEST_F(ExportTest, TheWorkbookHoldsTheFullBarOnceAndHasNoDecimalComma)
{
    Open(std::vector(500, PointFeature("P", {22, 113})));
    const QString path = Export(ExportType::Excel, "out.xlsx");
    EXPECT_TRUE(std::ranges::is_sorted(status.percents));
    EXPECT_EQ(std::ranges::count(status.percents, 100), 1);

    GByte* sheet = nullptr;
    const std::string member = fmt::format("/vsizip/{}/xl/worksheets/sheet3.xml", path);
    ASSERT_TRUE(VSIIngestFile(nullptr, member.c_str(), &sheet, nullptr, -1));
    EXPECT_THAT(reinterpret_cast<const char*>(sheet), testing::HasSubstr("left=\"0.7\""));
    VSIFree(sheet);
}

TEST_F(ExportTest, TheListingHasALineForEachEntityAndVertex)
{
    const QStringList lines = TextOf(Export(ExportType::Text, "out.txt")).split("\r\n");
    ASSERT_EQ(lines.size(), 1 + 2 + 5 + 4 + 1);
    EXPECT_EQ(lines[0], "Creat Time:2013/10/30-08:15:00");
    EXPECT_EQ(lines[1], "#Point:Name:井盖,B:22.5000000,L:113.2500000,H:10.0,Time:2013/10/30-08:15:00,"
                        "Observer:00:01:05,Pdop:1.5,Acc:0.013,Sats:8");
    EXPECT_TRUE(lines[2].startsWith("#Point:Name:=a&b<c, d ,B:22.7500000"));
    EXPECT_EQ(lines[3],
              "#Line:Name:路,B:22.5000000,L:115.2500000,H:10.0,Time:2013/10/30-08:15:00,Observer:00:01:05");
    EXPECT_EQ(lines[7],
              "      B:22.5000000,L:116.0000000,H:10.0,Time:2013/10/30-08:15:00,Pdop:1.5,Acc:0.013,Sats:8");
    EXPECT_TRUE(lines[8].startsWith("#Area:Name:塘,B:22.2500000"));
    EXPECT_THAT(status.percents, ElementsAre(10, 30, 50, 70));
}

TEST_F(ExportTest, TheTorvListHasFiveFieldsWithEastFirst)
{
    const auto first = Plane(22.5, 113.25);
    const auto second = Plane(22.75, 113.5);
    EXPECT_EQ(
        TextOf(Export(ExportType::TorvDat, "out.dat")),
        platform::Format("井盖,井盖,{:.3f},{:.3f},10.000\r\n=a&b<c  d ,=a&b<c  d ,{:.3f},{:.3f},-777.000\r\n",
                         first.east, first.north, second.east, second.north));
}

TEST_F(ExportTest, DxfReadsBackWithItsLayersAndLabels)
{
    const CPLConfigOptionSetter encoding("DXF_ENCODING", "CP936", false);
    const ReadBack dxf(Export(ExportType::Dxf, "out.dxf"), "DXF");
    const auto entities = dxf.Features();
    QStringList summary;
    for (const auto& entity : entities) {
        summary.append(
            platform::Format("{}:{}", entity->GetFieldAsString("Layer"), entity->GetFieldAsString("Text")));
    }
    ASSERT_THAT(summary, ElementsAre("Point:", "Point:井盖", "Point:", "Point:=a&b<c, d ", "Line:", "Line:路",
                                     "Surface:", "surface:塘"));

    const auto placeOf = [&](int index) {
        const OGRPoint* point = entities[index]->GetGeometryRef()->toPoint();
        return geodesy::NorthEast{point->getY(), point->getX()};
    };
    EXPECT_LT(Distance(placeOf(0), Plane(22.5, 113.25)), 1e-5);
    EXPECT_LT(Distance(placeOf(5), Plane(22.5, 115.75)), 1e-5);
    const auto a = Plane(22.25, 113);
    const auto b = Plane(22.25, 113.125);
    const auto c = Plane(22.375, 113.125);
    EXPECT_LT(Distance(placeOf(7), {(a.north + b.north + c.north) / 3, (a.east + b.east + c.east) / 3}),
              1e-5);
    EXPECT_FALSE(entities[4]->GetGeometryRef()->toLineString()->get_IsClosed());
    EXPECT_TRUE(entities[6]->GetGeometryRef()->toLineString()->get_IsClosed());
}

TEST_F(ExportTest, TheDxfExtentHoldsALineAlongAParallel)
{
    Open({LineFeature("L", {{30, 112.5}, {30, 112.625}})});
    const QRegularExpression corners(
        R"(\$EXTMIN\s+10\s+(\S+)\s+20\s+(\S+)\s+9\s+\$EXTMAX\s+10\s+(\S+)\s+20\s+(\S+))");
    const QRegularExpressionMatch extent = corners.match(TextOf(Export(ExportType::Dxf, "out.dxf")));
    EXPECT_NEAR(extent.captured(1).toDouble(), Plane(30, 112.5).east, 1e-5);
    EXPECT_NEAR(extent.captured(2).toDouble(), Plane(30, 112.625).north, 1e-5);
    EXPECT_NEAR(extent.captured(3).toDouble(), Plane(30, 112.625).east, 1e-5);
    EXPECT_NEAR(extent.captured(4).toDouble(), Plane(30, 112.5).north, 1e-5);
}

constexpr ExportType allTypes[] = {ExportType::Kml,   ExportType::TorvDat, ExportType::Gpx,
                                   ExportType::Excel, ExportType::Text,    ExportType::Dxf};

TEST_F(ExportTest, FiguresWithoutVerticesDoNoHarm)
{
    Open({{FeatureKind::Line, "L", {22, 113}}, {FeatureKind::Surface, "S", {22, 113}}});
    for (const ExportType type : allTypes) {
        EXPECT_FALSE(BytesOf(Export(type, "out")).contains("nan\r\n"));
    }
}

TEST_F(ExportTest, NoPlaneCoordinatesAreMadeUpUnderAnUnusableEllipsoid)
{
    project.SetCoordinateSystem({.da = 0});
    EXPECT_THAT(project.PlaneCoordinates(), testing::IsEmpty());
    for (const ExportType type : allTypes) {
        const bool isPlane =
            type == ExportType::TorvDat || type == ExportType::Excel || type == ExportType::Dxf;
        EXPECT_EQ(WriteExport(project, Path("out"), type, {}, status).written, !isPlane)
            << static_cast<int>(type);
    }
}

TEST_F(ExportTest, AFailedExportSaysSoAndKeepsTheEarlierFile)
{
    // So repetitive that the packed workbook would fit where its sheet does not.
    Open(std::vector(2000, PointFeature("P", {22, 113})));
    const QString path = Write("out/earlier", "earlier");
    for (const ExportType type : allTypes) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_FALSE(WriteExport(project, Path("no folder/out"), type, {}, status).written);
        const FullDisk fullDisk(50000);
        EXPECT_FALSE(WriteExport(project, path, type, {}, status).written);
    }
    EXPECT_FALSE(WriteExport(project, path, ExportType{6}, {}, status).written);
    EXPECT_EQ(BytesOf(path), "earlier");
    EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"earlier"});
    EXPECT_THAT(desktop.openedFiles, testing::IsEmpty());
}

} // namespace
} // namespace terrabook
