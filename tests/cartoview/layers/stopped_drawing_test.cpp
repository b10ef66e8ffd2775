#include "cartoview/sql.h"
#include "platform/cp936.h"
#include "tests/cartoview/layers/raster/test_tiles.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/source_tree.h"

#include <QPainter>

#include <atomic>

namespace cartoview {
namespace {

/// Each kind of layer drawn by itself, as the drawing thread has it draw.
class StoppedDrawing : public ShapeFixture {
protected:
    /// Whether a new source of the item draws anything in the map's view.
    bool DrawsSomething(const MapConfigItem& item, const CancelToken& cancel)
    {
        LayerContext context = Context();
        context.cancel = &cancel;
        const std::unique_ptr<LayerSource> source = CreateLayerSource(item.kind, context);
        source->SetMapItem(item);
        source->SetSurveySystem({map.GetSurveyDestinationEllipsoid(), map.GetSurveyProjection()});
        EXPECT_TRUE(source->Load({}));

        QImage blank(mapSize, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QImage picture = blank;
        QPainter painter(&picture);
        source->Draw(painter);
        painter.end();
        return picture != blank;
    }

    /// One tile of 96 x 80 pixels, a metre each, from (250, 50).
    MapConfigItem WriteImage()
    {
        Write("影像 v1.0/0/Sub0/0x0.jpg", JpegTile(red, {96, 80}));
        return Item(
            LayerKind::Image,
            WriteText("影像 v1.0/城区.gcp", "1\r\n250,50\r\n\r\n80,96,1.0,1.0\r\n96,80\r\n1\r\n1,1,1.0,1.0"));
    }

    /// A well and a plot under it.
    MapConfigItem WriteGcd()
    {
        const MapConfigItem item = Item(LayerKind::Gcd, Write("外业.gcd", ""));
        CSqlDatabase database;
        database.open(item.path.toUtf8());
        database.execDML(platform::EncodeCp936(QStringLiteral(R"(
            create table AttributeTable(Entity_Name, Entity_Type, Label1, Label2);
            create table EntityTable(Entity_ID, Entity_Name);
            create table GPSTable(GPS_ID text, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y);
            create table RelationTable(GPS_ID text, Entity_ID text);
            insert into AttributeTable values('井', 0, '名称', ''), ('地块', 2, '名称', '');
            create table 井(Entity_ID, 名称);
            create table 地块(Entity_ID, 名称);
            insert into 井 values('W1', '一号井');
            insert into 地块 values('P1', '东湖地块');
            insert into GPSTable values(1, 100, 80), (2, 50, 50), (3, 250, 50), (4, 50, 250);
            insert into RelationTable values(1, 'W1'), (2, 'P1'), (3, 'P1'), (4, 'P1');)")));
        return item;
    }
};

TEST_F(StoppedDrawing, EveryKindOfLayerDrawsNothingOnceTold)
{
    const std::atomic<unsigned> latestRequest = 2;
    const CancelToken wanted(latestRequest, 2);
    const CancelToken overtaken(latestRequest, 1);

    ViewFrom({2500000, 500000}, 0.4);
    const MapConfigItem drawing =
        Item(LayerKind::Dxf, support::SourcePath("tests/cartoview/layers/dxf/data/site.dxf"));
    EXPECT_TRUE(DrawsSomething(drawing, wanted));
    EXPECT_FALSE(DrawsSomething(drawing, overtaken));

    ViewFrom({});
    const std::vector<MapConfigItem> items{
        WriteShapes("地块.shp", {{{BoxWkt(50, 50, 200, 200)}}}),
        Item(LayerKind::PointFile, WriteText("控制点.dat", "甲,200,100,5.5\r\n")),
        WriteGcd(),
        WriteImage(),
    };
    for (const MapConfigItem& item : items) {
        SCOPED_TRACE(item.path.toStdString());
        EXPECT_TRUE(DrawsSomething(item, wanted));
        EXPECT_FALSE(DrawsSomething(item, overtaken));
    }
}

} // namespace
} // namespace cartoview
