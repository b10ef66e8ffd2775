#include "platform/environment.h"
#include "terrabook/ui/map/map_layers.h"
#include "terrabook/ui/map/north_and_scale.h"
#include "tests/support/proj_judge.h"
#include "tests/support/time_zone.h"
#include "tests/terrabook/ui/frame_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <ogr_geometry.h>
#include <ogr_spatialref.h>

namespace terrabook {
namespace {

using namespace support;
using cartoview::LayerKind;

class MapView : public FrameFixture {
protected:
    void TurnWheel(QPoint pixel, int notches) const
    {
        QWheelEvent turn(pixel, View().mapToGlobal(pixel), {}, {0, 120 * notches}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &turn);
    }

    /// Whether anything is written to the right of a pixel.
    [[nodiscard]] bool HasLabel(QPoint pixel) const
    {
        const QRect area(pixel + QPoint(5, -5), QSize(9, 14));
        return CountPixels(Picture(), area, Qt::white) < area.width() * area.height();
    }

    /// A shapefile in longitude and latitude with one triangle.
    static void WriteTriangle(const QString& path, const std::array<Fix, 3>& corners)
    {
        OGRLinearRing ring;
        for (const Fix& corner : corners) {
            ring.addPoint(corner.longitude, corner.latitude);
        }
        ring.closeRings();
        OGRPolygon polygon;
        polygon.addRing(&ring);
        OGRSpatialReference system;
        system.SetWellKnownGeogCS("WGS84");
        WritePolygonShapes(path, polygon, &system);
    }
};

TEST_F(MapView, AnOpenedProjectFillsTheWindowInTheColoursOfTheSettings)
{
    Open(Farm());
    Import(Write("walk.trk", TrackFileBytes({"巡查", {At(0.5, 0.8), At(0.9, 0.8)}})));
    for (const QSize size : {QSize(1200, 760), QSize(960, 900)}) {
        frame->resize(size);
        EXPECT_TRUE(Shows(factory.colorPt1, PixelAt(At(0, 0))));
        EXPECT_TRUE(Shows(factory.colorPt1, PixelAt(At(1, 1))));
        EXPECT_TRUE(Shows(factory.colorLine1, PixelAt(At(0.2, 0.2))));
        EXPECT_TRUE(Shows(QColor(0, 64, 127), PixelAt(At(0.9, 0.3))));
        EXPECT_TRUE(Shows(QColor(0x676767), PixelAt(At(0.8, 0.2)), 5));
        EXPECT_TRUE(Shows(factory.colorTrack1, PixelAt(At(0.6, 0.8)), 3));
        const QPoint span = PixelAt(At(1, 1)) - PixelAt(At(0, 0));
        EXPECT_GT(std::max(1.0 * span.x() / View().width(), -1.0 * span.y() / View().height()), 0.85);
    }

    Choose(*frame, "filter", 2);
    EXPECT_TRUE(Shows(factory.colorLine1, PixelAt(At(0.2, 0.2))));
    EXPECT_FALSE(Shows(factory.colorPt1, PixelAt(At(0, 0))));
    EXPECT_FALSE(Shows(factory.colorTrack1, PixelAt(At(0.6, 0.8)), 3));
    ClickMap(PixelAt(At(0, 0)));
    EXPECT_FALSE(Properties().contains("几何"));
}

TEST_F(MapView, ASinglePointIsCentredAndFiguresWithTooFewVerticesAreLeftOut)
{
    Open({PointFeature("P", At(0, 0))});
    EXPECT_TRUE(Shows(factory.colorPt1, View().rect().center()));

    Open({LineFeature("一点", {At(0, 0)}), SurfaceFeature("两点", {At(0.5, 0.5), At(1, 1)})});
    for (const Fix& vertex : {At(0, 0), At(0.5, 0.5)}) {
        EXPECT_EQ(CountPixels(Picture(), QRect(PixelAt(vertex) - QPoint(5, 5), QSize(10, 10)), Qt::white),
                  100);
        ClickMap(PixelAt(vertex));
        EXPECT_FALSE(Properties().contains("几何"));
    }
}

TEST_F(MapView, LabelsKeepTheirDistance)
{
    Open(Farm());
    const double pixel = 1.0 / (PixelAt(At(0, 0)).y() - PixelAt(At(1, 0)).y());
    const Fix near = At(0.5 - 17 * pixel, 0.2);
    const Fix far = At(0.5 - 34 * pixel, 0.2);
    const std::vector<Fix> path = {At(0.8, 0.6), At(0.8 - 40 * pixel, 0.6), At(0.8 - 80 * pixel, 0.6),
                                   At(0.8 - 120 * pixel, 0.6), At(0.8 - 130 * pixel, 0.6)};
    Open({PointFeature("A", At(0, 0)), PointFeature("B", At(1, 1)), PointFeature("   W", At(0.5, 0.2)),
          PointFeature("W", near), PointFeature("W", far), LineFeature("W", path)});
    EXPECT_TRUE(HasLabel(PixelAt(At(0.5, 0.2))));
    EXPECT_FALSE(HasLabel(PixelAt(near)));
    EXPECT_TRUE(HasLabel(PixelAt(far)));
    for (int segment = 0; segment < 4; ++segment) {
        EXPECT_EQ(HasLabel((PixelAt(path[segment]) + PixelAt(path[segment + 1])) / 2), segment % 2 == 1)
            << segment;
    }
}

TEST_F(MapView, AClickShowsThePropertiesOfWhatItHits)
{
    const ScopedTimeZone zone("CST-8");
    RestartWith([](ConfigSettings& settings) {
        settings.nLength = LengthUnit::Feet;
        settings.nArea = AreaUnit::Mu;
        settings.nLatOrLon = AngleFormat::Colons;
    });
    std::vector<Feature> features = Farm();
    features[0].direction = 45.5F;
    features[2].vertices[1].satellites = 11;
    features[2].direction = 2;
    features.push_back(PointFeature("角点", At(0.9, 0.1)));
    Open(features);

    const QPoint point = PixelAt(At(0, 0));
    ClickMap(point + QPoint(3, 4));
    EXPECT_EQ(Properties()["创建时间"], "2013/10/30-08:15:00");
    ClickMap(point + QPoint(3, 3));
    EXPECT_EQ(Properties()["名称"], "P1");
    EXPECT_EQ(Properties()["纬度"], "030:30:00.0000");
    EXPECT_EQ(Properties()["高度"], "10.000 m");
    EXPECT_EQ(Properties()["持续时间"], "00:01:05");
    EXPECT_EQ(Properties()["方向"], "45.500");
    EXPECT_TRUE(Shows(Qt::black, point - QPoint(4, 4), 0));

    ClickMap(PixelAt(At(0.2, 0.5)));
    const double metres = Distance(PlaneOf(At(0.2, 0.1)), PlaneOf(At(0.2, 0.5))) +
                          Distance(PlaneOf(At(0.2, 0.5)), PlaneOf(At(0.4, 0.9)));
    EXPECT_NEAR(Properties()["采集长度"].remove(" foot").toDouble(), metres / 0.3048, 0.002);
    EXPECT_EQ(Properties()["卫星数"], "11");
    EXPECT_EQ(Properties()["方向"], "-1");
    EXPECT_FALSE(Shows(Qt::black, point - QPoint(4, 4), 0));

    ClickMap(PixelAt(At(0.5, 0.5)));
    const double area = Distance(PlaneOf(At(0.7, 0.1)), PlaneOf(At(0.7, 0.5))) *
                        Distance(PlaneOf(At(0.5, 0.3)), PlaneOf(At(0.9, 0.3)));
    EXPECT_NEAR(Properties()["面积"].remove(" 亩").toDouble(), area * 0.0015, 0.02);

    ClickMap(PixelAt(At(0.9, 0.1)));
    EXPECT_EQ(Properties()["名称"], "角点");
    ClickMap(PixelAt(At(0.7, 0.8)));
    EXPECT_EQ(Properties()["测面"], "1");
}

TEST_F(MapView, ToolsZoomAndPan)
{
    Open(Farm());
    const double fitted = Scale();
    const QPoint start = PixelAt(At(0.2, 0.5));

    Run("pan");
    Drag({300, 300}, {340, 270});
    EXPECT_EQ(PixelAt(At(0.2, 0.5)), start + QPoint(40, -30));
    EXPECT_TRUE(Child<QAction>(*frame, "pan").isChecked());

    Run("zoomIn");
    EXPECT_FALSE(Child<QAction>(*frame, "pan").isChecked());
    Drag({100, 100}, {100 + View().width() / 4, 110});
    EXPECT_NEAR(Scale() / fitted, 0.25, 0.002);
    Run("zoomOut");
    ClickMap({200, 200});
    EXPECT_NEAR(Scale() / fitted, 0.25 * 1.25, 0.003);

    Run("zoomToData");
    Run("pan");
    Run("pan");
    Drag({300, 300}, {340, 270});
    EXPECT_EQ(PixelAt(At(0.2, 0.5)), start);
}

TEST_F(MapView, TheWheelZoomsAboutTheCursorWithinLimits)
{
    Open({LineFeature("国道", {At(0, 0), At(0, 0.001), At(100, 100)})});
    for (int turn = 0; turn < 70; ++turn) {
        const QPoint vertex = PixelAt(At(0, 0));
        TurnWheel(vertex, 1);
        if (Scale() > 0.00625) {
            ASSERT_LE((PixelAt(At(0, 0)) - vertex).manhattanLength(), 2);
        }
    }
    EXPECT_EQ(Scale(), 0.00625);
    EXPECT_TRUE(Shows(factory.colorLine1, PixelAt(At(0, 0.001)) + QPoint(26, -30)));

    TurnWheel({200, 200}, -100);
    EXPECT_THAT(Scale(), testing::AllOf(testing::Ge(6000), testing::Lt(7500)));
    Run("pan");
    Run("zoomOut");
    EXPECT_TRUE(Child<QAction>(*frame, "pan").isChecked());
}

TEST(ScaleBar, ShowsMoreDecimalsTheCloserTheView)
{
    EXPECT_EQ(ScaleBarText(1), "120 m");
    EXPECT_EQ(ScaleBarText(0.5), "60.0 m");
    EXPECT_EQ(ScaleBarText(0.1), "12.00 m");
}

TEST(Layers, TheLastExtensionGivesTheKind)
{
    for (const auto& [path, kind] : {std::pair{"/X.dat/Roads.SHP", LayerKind::Shape},
                                     {"/a.gml", LayerKind::Shape},
                                     {"/a.DXF", LayerKind::Dxf},
                                     {"/a.gcp", LayerKind::Image},
                                     {"/a.dxf.dat", LayerKind::PointFile},
                                     {"/a.gcd", LayerKind::Gcd},
                                     {"/a.gm", LayerKind::TileStore}}) {
        EXPECT_EQ(NewLayer("123", path).kind, kind) << path;
        EXPECT_EQ(NewLayer("123", path).path, path);
    }
}

TEST_F(MapView, LayersShowOnlyWithTheMapAndFollowTheMeridian)
{
    const QString background = platform::CurrentFolders().program + "Map/主要公路.shp";
    WriteTriangle(background, {At(0, 0), At(0, 1), At(1, 0)});
    WriteTriangle(Path("Far.dat/Lake.shp"), {At(2, 2), At(2, 3), At(3, 2)});
    Restart();
    AddLayer(Path("Far.dat/Lake.shp"));
    ASSERT_EQ(View().Map().GetLayerCount(), 2);
    EXPECT_EQ(View().Map().GetMapConfig()[0].path, background);
    EXPECT_TRUE(View().rect().contains(PixelAt(At(3, 2))));
    EXPECT_EQ(Picture().pixelColor(PixelAt(At(0.2, 0.2))), Qt::white);

    RunDialog("settings", [](QDialog& dialog) {
        Type(dialog, "meridian", "117");
        Click(dialog, "showMap");
        Click(dialog, "ok");
    });
    const auto pixelAt = [&](const Fix& fix) { return PixelAt(PlaneOf(fix, "+ellps=WGS84 +lon_0=117")); };
    const QImage unselected = Picture();
    EXPECT_NE(unselected.pixelColor(pixelAt(At(0.2, 0.2))), Qt::white);
    EXPECT_EQ(unselected.pixelColor(pixelAt(At(0.8, 0.8))), Qt::white);

    Run("boxSelect");
    Drag(pixelAt(At(0.1, 0.1)), pixelAt(At(0.3, 0.3)));
    EXPECT_NE(Picture(), unselected);
    Run("boxSelect");
    EXPECT_EQ(Picture(), unselected);
}

} // namespace
} // namespace terrabook
