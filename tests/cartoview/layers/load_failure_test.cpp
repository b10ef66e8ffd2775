#include "cartoview/sql.h"
#include "geodesy/angles.h"
#include "platform/cp936.h"
#include "platform/format.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/albers_system.h"
#include "tests/support/proj_judge.h"

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using support::albersSystem;

class LoadFailure : public ShapeFixture {
protected:
    QString Database(const QString& name, const QString& sql) const
    {
        CSqlDatabase database;
        database.open(Path(name).toUtf8());
        database.execDML(platform::EncodeCp936(sql));
        return Path(name);
    }

    /// A field collector's file with one well, whose tables are all there but those named.
    QString FieldFile(const QString& name, const QStringList& without = {}) const
    {
        const std::vector<std::pair<QString, QString>> tables{
            {"AttributeTable", "create table AttributeTable(Entity_Name, Entity_Type, Label1, Label2);"
                               "insert into AttributeTable values('井', 0, '名称', '');"},
            {"井", "create table 井(Entity_ID, 名称); insert into 井 values('W1', '一号井');"},
            {"GPSTable", "create table GPSTable(GPS_ID, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y);"
                         "insert into GPSTable values('1', 100, 200);"},
            {"RelationTable", "create table RelationTable(GPS_ID, Entity_ID);"
                              "insert into RelationTable values('1', 'W1');"},
        };
        QString sql;
        for (const auto& [table, creation] : tables) {
            sql += without.contains(table) ? QString() : creation;
        }
        return Database(name, sql);
    }

    /// A tile store with every level table but those named, and no tiles.
    QString TileStore(const QString& name, const QList<int>& without) const
    {
        QString sql;
        for (int level = 4; level <= 19; ++level) {
            if (!without.contains(level)) {
                sql += platform::Format("create table Tiles{}(X, Y, Name, Tile);", level);
            }
        }
        return Database(name, sql);
    }

    /// The layers that loaded, and the failures as "file: reason".
    std::pair<int, QStringList> Configure(const std::vector<MapConfigItem>& items)
    {
        CMapConfig config(items.begin(), items.end());
        QStringList texts;
        for (const LayerFailure& failure : map.SetMapConfig(config)) {
            texts.append(DescribeFailure(failure));
        }
        return {map.GetLayerCount(), texts};
    }
};

TEST_F(LoadFailure, EachFileThatCannotBeShownIsLeftOutWithItsReasonInWords)
{
    const MapConfigItem albers =
        WriteShapes("albers.shp", {.rows = {{BoxWkt(0, 0, 100, 100)}}, .system = albersSystem});
    const struct {
        LayerKind kind;
        QString path;
        QString failure;
    } cases[] = {
        {LayerKind::Gcd, FieldFile("field.gcd", {"GPSTable"}), "无法读取 field.gcd:缺少数据表 GPSTable"},
        {LayerKind::Gcd, FieldFile("links.gcd", {"RelationTable"}),
         "无法读取 links.gcd:缺少数据表 RelationTable"},
        {LayerKind::Gcd, FieldFile("types.gcd", {"井"}), "无法读取 types.gcd:缺少数据表 井"},
        {LayerKind::Gcd, Write("notes.gcd", "field notes, not a database"),
         "无法读取 notes.gcd:不是数据库文件"},
        {LayerKind::Gcd, Path("missing.gcd"), "无法读取 missing.gcd:文件不存在"},
        {LayerKind::TileStore, TileStore("city.gm", {9, 12}), "无法读取 city.gm:缺少数据表 Tiles9"},
        {LayerKind::TileStore, Write("photo.gm", QByteArray(2048, 'x')), "无法读取 photo.gm:不是数据库文件"},
        {LayerKind::Shape, albers.path, "无法读取 albers.shp:不支持的投影: Albers"},
        {LayerKind::Shape, Write("roads.shp", "no shapes"), "无法读取 roads.shp:无法识别的文件格式"},
        {LayerKind::Dxf, Write("plan.dxf", QByteArray("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24)),
         "无法读取 plan.dxf:不支持二进制DXF文件"},
        {LayerKind::Dxf,
         Write("broken.dxf", "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\nx\r\ny\r\n"),
         "无法读取 broken.dxf:DXF文件格式错误"},
        {LayerKind::Dxf, Write("empty.dxf", ""), "无法读取 empty.dxf:不是DXF文件"},
        {LayerKind::PointFile, Path("points.dat"), "无法读取 points.dat:文件不存在"},
    };
    const MapConfigItem kept = Item(LayerKind::Gcd, FieldFile("kept.gcd"));
    for (const auto& [kind, path, failure] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THAT(Configure({kept, Item(kind, path)}), FieldsAre(1, ElementsAre(failure)));
        EXPECT_EQ(map.GetMapLayer(0)->GetMapItem().path, kept.path);
    }
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(LoadFailure, PointsThatTheSurveySystemRefusesAreAReason)
{
    // The stereographic projection cannot take the point opposite its origin (10° S, 170° W), which is a
    // corner of the first box and the first point file's point. Without a .prj file, all are in degrees.
    map.SetSurveyProjection({.type = ProjectionType::Stereographic,
                             .centralMeridian = geodesy::Radians(10),
                             .originLatitude = geodesy::Radians(10)});
    const MapConfigItem far = WriteShapes("far.shp", {.rows = {{BoxWkt(-170, -10, -160, 0)}}, .system = {}});
    const MapConfigItem near = WriteShapes("near.shp", {.rows = {{BoxWkt(10, 0, 20, 10)}}, .system = {}});
    const MapConfigItem farPoint = Item(LayerKind::PointFile, Write("far.dat", "K1,-10,-170,0,\r\n"));
    const MapConfigItem nearPoint = Item(LayerKind::PointFile, Write("near.dat", "K2,5,15,0,\r\n"));
    EXPECT_THAT(Configure({far, near, farPoint, nearPoint}),
                FieldsAre(2, ElementsAre("无法读取 far.shp:点位超出投影带范围",
                                         "无法读取 far.dat:点位超出投影带范围")));
}

TEST_F(LoadFailure, OnlyALayerThatLiesWhollyBeyondTheZoneIsRefused)
{
    // The zone of 114° places 107.3° to 120.7° E. Without a .prj file, all are in degrees.
    const MapConfigItem far = WriteShapes("far.shp", {.rows = {{BoxWkt(20, 30, 30, 40)}}, .system = {}});
    const MapConfigItem part = WriteShapes("part.shp", {.rows = {{BoxWkt(110, 30, 130, 40)}}, .system = {}});
    const MapConfigItem farPoint = Item(LayerKind::PointFile, Write("far.dat", "K1,30,25,0,\r\n"));
    const MapConfigItem partPoint =
        Item(LayerKind::PointFile, Write("part.dat", "K2,30,125,0,\r\nK3,30,112,0,\r\n"));
    EXPECT_THAT(Configure({far, part, farPoint, partPoint}),
                FieldsAre(2, ElementsAre("无法读取 far.shp:点位超出投影带范围",
                                         "无法读取 far.dat:点位超出投影带范围")));

    // Of the points only K3 has a place; K2 is drawn nowhere, and neither is the line between them.
    Configure({partPoint});
    const geodesy::NorthEast k3 = support::ProjJudge(ShapeContents().system.toStdString())
                                      .Forward({geodesy::Radians(30), geodesy::Radians(112)});
    map.SetMapRect(k3.north - 1000, k3.east - 1000, k3.north + 1000, k3.east + 1000);
    const QRect marks = BoundsOf(blue);
    EXPECT_LE(marks.width(), 8);
    EXPECT_LE(marks.height(), 8);
    EXPECT_TRUE(marks.contains(QPoint(200, 150)));

    // A feature wholly beyond has no range to zoom to; one partly within has the range of that part.
    Configure({WriteShapes(
        "two.shp",
        {.rows = {{BoxWkt(110, 30, 112, 32)}, {BoxWkt(125, 30, 130, 40)}, {BoxWkt(110, 30, 130, 40)}},
         .system = {}})});
    ASSERT_NE(map.GetShapeLayer(0), nullptr);
    EXPECT_TRUE(map.GetShapeLayer(0)->GetRangeSurveyByID(0));
    EXPECT_FALSE(map.GetShapeLayer(0)->GetRangeSurveyByID(1));
    EXPECT_TRUE(map.GetShapeLayer(0)->GetRangeSurveyByID(2));
}

TEST_F(LoadFailure, AnEntityTypeThatCannotBeReadIsToldOfInWordsWhileTheRestLoads)
{
    const QString path = FieldFile("field.gcd");
    Database("field.gcd", "insert into AttributeTable values('路', 1, '名称', '');"
                          "create table 路(Entity_ID);");
    EXPECT_THAT(Configure({Item(LayerKind::Gcd, path)}), FieldsAre(1, IsEmpty()));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("无法读取 field.gcd:数据表 路 缺少数据列 名称"));
    EXPECT_TRUE(MapRange());
}

} // namespace
} // namespace cartoview
