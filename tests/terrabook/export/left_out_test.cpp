#include "terrabook/export/exports.h"
#include "tests/support/proj_judge.h"
#include "tests/terrabook/export/read_back.h"
#include "tests/terrabook/export/sheet_cells.h"
#include "tests/terrabook/project/project_fixture.h"

#include <algorithm>

namespace terrabook {
namespace {

using namespace support;
using testing::ElementsAre;

class LeftOut : public ProjectFixture {
protected:
    static QStringList RowsOf(const QString& path, int sheet) { return SheetCells(path).ShownRows(sheet); }

    [[nodiscard]] double PlaneEast(double latitude, double longitude) const
    {
        return judge.Forward(AtDegrees(latitude, longitude)).east;
    }

    const ProjJudge judge{"+proj=tmerc +lon_0=114 +x_0=500000 +ellps=WGS84"};
};

TEST_F(LeftOut, AnEntityBeyondTheReachIsLeftOutOfThePlaneExportsOnly)
{
    // 125.3° E lies 11.3° from the meridian of 114°, where the projection places nothing.
    Open({PointFeature("井盖", {22.5, 113.25}), PointFeature("远", {22.5, 125.3}),
          LineFeature("路", {{22.5, 115.25}, {22.5, 115.5}}), LineFeature("断", {{22.5, 116}, {22.5, 125.3}}),
          SurfaceFeature("塘", {{22.25, 113}, {22.25, 113.125}, {22.375, 113.125}})});
    const auto written = [&](ExportType type, const QString& name, const ExcelOptions& options = {}) {
        const ExportOutcome outcome = WriteExport(project, Path(name), type, options, status);
        EXPECT_TRUE(outcome.written) << name.toStdString();
        return outcome.entitiesLeftOut;
    };

    EXPECT_EQ(written(ExportType::Dxf, "out.dxf"), 2);
    const CPLConfigOptionSetter encoding("DXF_ENCODING", "CP936", false);
    QStringList labels;
    OGREnvelope extent;
    for (const auto& entity : ReadBack(Path("out.dxf"), "DXF").Features()) {
        labels.append(entity->GetFieldAsString("Text"));
        OGREnvelope envelope;
        entity->GetGeometryRef()->getEnvelope(&envelope);
        extent.Merge(envelope);
    }
    EXPECT_THAT(labels, ElementsAre("", "井盖", "", "路", "", "塘"));
    EXPECT_GT(extent.MinX, PlaneEast(22.25, 113) - 1);
    EXPECT_LT(extent.MaxX, PlaneEast(22.5, 115.5) + 1);

    // Zoom to data frames what the view and these exports show.
    const std::vector<CoorXyh> shown = project.PlaneCoordinates();
    EXPECT_FALSE(shown.empty());
    EXPECT_TRUE(std::ranges::all_of(shown, [&](const CoorXyh& place) {
        return place.y > PlaneEast(22.25, 113) - 1 && place.y < PlaneEast(22.5, 115.5) + 1;
    }));

    EXPECT_EQ(written(ExportType::Excel, "plane.xlsx"), 2);
    EXPECT_EQ(RowsOf(Path("plane.xlsx"), 1).size(), 1 + 1);
    EXPECT_EQ(RowsOf(Path("plane.xlsx"), 2).size(), 1 + 1 + 2);
    EXPECT_EQ(written(ExportType::TorvDat, "out.dat"), 1);
    EXPECT_EQ(TextOf(Path("out.dat")).count("\r\n"), 1);

    // Those in latitude and longitude keep every entity.
    EXPECT_EQ(written(ExportType::Excel, "angles.xlsx", {true, CoordinateForm::DecimalDegrees}), 0);
    EXPECT_EQ(RowsOf(Path("angles.xlsx"), 2).size(), 1 + 1 + 2 + 1 + 2);
    EXPECT_EQ(written(ExportType::Text, "out.txt"), 0);
    EXPECT_TRUE(TextOf(Path("out.txt")).contains("#Line:Name:断"));
    EXPECT_EQ(written(ExportType::Kml, "out.kml"), 0);
    EXPECT_EQ(ReadBack(Path("out.kml"), "LIBKML").Features().size(), 5);
    EXPECT_EQ(written(ExportType::Gpx, "out.gpx"), 0);
    EXPECT_EQ(ReadBack(Path("out.gpx"), "GPX").Features("waypoints").size(), 2);
}

TEST_F(LeftOut, APlaneExportOfNothingButEntitiesBeyondTheReachFails)
{
    Open({PointFeature("远", {22.5, 125.3}), LineFeature("断", {{22.5, 116}, {22.5, 125.3}})});
    const QString path = Write("earlier.dxf", "earlier");
    const ExportOutcome outcome = WriteExport(project, path, ExportType::Dxf, {}, status);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.entitiesLeftOut, 2);
    EXPECT_EQ(BytesOf(path), "earlier");
}

} // namespace
} // namespace terrabook
