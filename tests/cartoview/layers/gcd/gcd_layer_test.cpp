#include "cartoview/layers/gcd/gcd_layer.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/layers/ogr_geometry.h"
#include "platform/cp936.h"
#include "platform/desktop/glyph_cache.h"
#include "platform/format.h"
#include "tests/cartoview/core/map_window.h"
#include "tests/cartoview/layers/layer_fixture.h"
#include "tests/support/damaged_copies.h"

namespace cartoview {
namespace {

using platform::Format;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::SizeIs;

constexpr ColorRef pointColor = MakeColorRef(165, 15, 200);
constexpr ColorRef lineColor = MakeColorRef(15, 200, 75);
constexpr ColorRef outlineColor = MakeColorRef(255, 0, 255);
constexpr ColorRef planeColor = MakeColorRef(0, 255, 255);

/// A well, a road that runs east and then south-east, and a triangular plot under both.
class GcdLayer : public LayerFixture {
protected:
    GcdLayer()
    {
        Run(item.path, R"(
            pragma page_size = 512;
            create table AttributeTable(Entity_Name, Entity_Type, Label1, Label2);
            create table EntityTable(Entity_ID, Entity_Name);
            create table GPSTable(GPS_ID text, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y);
            create table RelationTable(GPS_ID text, Entity_ID text);
            create index ByEntity on RelationTable(Entity_ID, GPS_ID);
            insert into AttributeTable values('井', 0, '名称', '深度'), ('路', 1, '无', '名称'), ('地块', 2, '名称', '');
            create table 井(Entity_ID, 名称, 深度);
            create table 路(Entity_ID, 名称);
            create table 地块(Entity_ID, 名称);
            insert into 井 values('W1', '一号井', 12.5);
            insert into 路 values('R1', '长江路');
            insert into 地块 values('P1', '东湖地块');)");
        AddPositions("W1", {{100, 80}, {1, 1}});
        AddPositions("R1", {{150, 20}, {150, 260}, {50, 360}});
        AddPositions("P1", {{50, 50}, {250, 50}, {50, 250}});
    }

    static void Run(const QString& path, const QString& sql)
    {
        CSqlDatabase database;
        database.open(path.toUtf8());
        database.execDML("pragma synchronous = off;" + platform::EncodeCp936(sql));
    }

    void AddPositions(QString id, const std::vector<Coordinate>& positions)
    {
        id.replace("'", "''");
        for (const Coordinate& position : positions) {
            Run(item.path, Format("insert into GPSTable values({0}, {1}, {2});"
                                  "insert into RelationTable values({0}, '{3}');",
                                  ++lastPosition_, position.x, position.y, id));
        }
    }

    QString WriteStyles(const QString& name, const QString& changes = {})
    {
        Run(Path(name), R"(
            pragma page_size = 512;
            create table Entity(Name);
            create table Entity_Style_Point(Entity_Name, Icon_FontName, Icon_Index, Icon_Color, Icon_Size);
            create table Entity_Style_Line(Entity_Name, Line_Style, Line_Color, Line_Width);
            create table Entity_Style_Plane(Entity_Name, Outline_Style, Outline_Color, Outline_Width,
                                            Fillin_Style, Fillin_Color);
            insert into Entity values('井'), ('路');
            insert into Entity_Style_Point values('井', '符号', 72, '16711680', 40);
            insert into Entity_Style_Line values('路', 0, '65280', 5);
            insert into Entity_Style_Plane values('地块', 1, '128', 1, '0', 65535);)" +
                            changes);
        return Path(name);
    }

    void Load()
    {
        layer.SetMapItem(item);
        ASSERT_TRUE(layer.Load({}));
    }

    QStringList Picked(QPoint press, QPoint release)
    {
        layer.SelectEntity(press, release);
        return layer.GetSetlectEntityIDArray();
    }

    template <typename Data>
    Data& Get(const QString& typeName, const QString& id)
    {
        auto* data = dynamic_cast<Data*>(layer.GetEntityData(typeName, id));
        return data != nullptr ? *data : throw std::runtime_error("no entity " + id.toStdString());
    }

    MapConfigItem item = Item(LayerKind::Gcd, Write("测区 一/外业.gcd", ""));
    CMap_GCD layer{Context()};

private:
    int lastPosition_ = 6; ///< so that the road's IDs, 9 to 11, are out of order as texts
};

TEST_F(GcdLayer, PlanesLieUnderLinesAndPoints)
{
    const QByteArray bytes = support::BytesOf(item.path);
    ASSERT_TRUE(Show(item));
    EXPECT_THAT(captions, ElementsAre(item.path));
    EXPECT_THAT(percents, ElementsAre(0, 33, 66, 100));
    EXPECT_THAT(MapRange(), Optional(FieldsAre(50, 250, 20, 360)));

    EXPECT_EQ(BoundsOf(pointColor), QRect(78, 198, 4, 4));
    EXPECT_EQ(ColorAt(Coordinate{150, 100}), lineColor);
    EXPECT_EQ(ColorAt(Coordinate{100, 310}), lineColor) << "the vertices are in the order of their links";
    EXPECT_EQ(ColorAt(Coordinate{200, 50}), outlineColor);
    EXPECT_EQ(ColorAt(Coordinate{180, 70}), planeColor);
    EXPECT_GT(BoundsOf(lineColor).bottom(), 255) << "the last vertex's number";
    EXPECT_TRUE(BoundsOf(black).isNull());
    EXPECT_EQ(support::BytesOf(item.path), bytes);
}

TEST_F(GcdLayer, LabelsComeFromTheColumnsThatEachTypeNames)
{
    Load();
    EXPECT_EQ(Get<CPointData>("井", "w1").GetLabel(1), "12.5");
    EXPECT_EQ(Get<CLineData>("路", "R1").GetLabel(0), "");
    EXPECT_EQ(Get<CLineData>("路", "R1").GetLabel(1), "长江路");

    item.labelField = 0;
    Show(item);
    Screenshot("gcd");

    Run(item.path, "update 井 set 名称 = null, 深度 = null");
    item.reload = true;
    for (const auto& [field, centre] : {std::pair(0, 150), std::pair(1, 140)}) {
        item.labelField = field;
        Show(item);
        EXPECT_NEAR(BoundsOf(black).center().x(), centre, 2);
        EXPECT_NEAR(BoundsOf(black).center().y(), 150, 4);
    }
}

TEST_F(GcdLayer, StylesFollowTheStyleDatabase)
{
    constexpr ColorRef yellow = MakeColorRef(255, 255, 0);
    Show(item);
    item.stylePath = WriteStyles("样式.db");
    Show(item);
    EXPECT_EQ(ColorAt(Coordinate{152, 100}), green);
    EXPECT_EQ(ColorAt(Coordinate{180, 70}), yellow);
    EXPECT_TRUE(QRect(70, 190, 25, 30).contains(BoundsOf(blue)));
    EXPECT_GT(BoundsOf(blue).height(), 10) << "the icon";
    Pick({68, 188});
    Screenshot("gcd_styled");
    EXPECT_TRUE(BoundsOf(blue).isNull()) << "a selected icon is red";
    map.ClearSelect();

    item.stylePath = WriteStyles("plain.db", "update Entity_Style_Point set Icon_Index = 32;"
                                             "update Entity_Style_Plane set Fillin_Style = '1';");
    Show(item);
    EXPECT_EQ(BoundsOf(blue), QRect(78, 198, 4, 4));
    EXPECT_TRUE(BoundsOf(yellow).isNull());
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(GcdLayer, AStyleDatabaseThatDoesNotFitIsDropped)
{
    item.reload = true;
    for (const QString& path : {Path("missing.db"), Write("text.db", "no database at all, only some text"),
                                WriteStyles("other.db", "insert into Entity values('桥');")}) {
        item.stylePath = path;
        Show(item);
        EXPECT_EQ(map.GetMapConfig()[0].stylePath, "");
        EXPECT_EQ(BoundsOf(pointColor), QRect(78, 198, 4, 4));
    }
    EXPECT_FALSE(QFile::exists(Path("missing.db")));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());

    item.stylePath = WriteStyles("broken.db", "drop table Entity_Style_Line;");
    Show(item);
    EXPECT_THAT(prompts.TakeTexts(), SizeIs(1));
    EXPECT_EQ(map.GetMapConfig()[0].stylePath, item.stylePath);
    EXPECT_EQ(BoundsOf(blue), QRect(78, 198, 4, 4)) << "no icon";
}

TEST_F(GcdLayer, PicksHitTheShapesAndNotTheirEnvelopes)
{
    Load();
    const struct {
        QPoint press;
        QPoint release;
        QStringList ids;
    } cases[] = {
        {{83, 203}, {83, 203}, {"P1", "W1"}}, {{84, 200}, {84, 200}, {"P1"}},
        {{50, 100}, {50, 100}, {"P1"}},       {{100, 250}, {100, 250}, {"P1"}},
        {{220, 151}, {220, 151}, {"R1"}},     {{220, 153}, {220, 153}, {}},
        {{200, 80}, {240, 120}, {}},          {{270, 220}, {290, 240}, {}},
        {{10, 60}, {55, 70}, {"P1"}},         {{400, 300}, {0, 0}, {"P1", "W1", "R1"}},
    };
    for (const auto& [press, release, ids] : cases) {
        EXPECT_EQ(Picked(press, release), ids) << press.x() << ", " << press.y();
    }

    item.selectable = false;
    layer.SetMapItem(item);
    EXPECT_THAT(layer.GetSetlectEntityIDArray(), IsEmpty());
    EXPECT_THAT(Picked({0, 0}, {400, 300}), IsEmpty());
}

TEST_F(GcdLayer, TheSelectionIsHighlighted)
{
    Show(item);
    Pick({0, 0}, {400, 300});
    EXPECT_EQ(ColorAt(Coordinate{180, 70}), planeColor & highlightFill);
    EXPECT_EQ(ColorAt(Coordinate{100, 80}), highlightFill);
    EXPECT_EQ(ColorAt(Coordinate{150, 220}), red);
}

TEST_F(GcdLayer, NamesAndIdsCannotChangeAQuery)
{
    // The second byte of 綸 is "]", and that of 玙 is "_".
    Run(item.path, R"(
        insert into AttributeTable values('綸''"];--', 0, 'a]"b', null);
        create table "綸'""];--"(Entity_ID, "a]""b");
        insert into "綸'""];--" values(''' or ''''=''', '甲'), ('玙', ''), ('_1', ''), ('W_1', ''), ('none', '');)");
    const QString typeName = R"(綸'"];--)";
    for (const char* id : {"' or ''='", "玙", "_1", "W_1"}) {
        AddPositions(id, {{280, 380}});
    }
    Load();
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_THAT(Picked({380, 20}, {380, 20}), ElementsAre("' or ''='", "玙", "_1"));
    EXPECT_EQ(Get<CPointData>(typeName, "' or ''='").GetLabel(0), "甲");
}

TEST_F(GcdLayer, ErrorsAreShownAndWhatCanBeReadStays)
{
    item.reload = true;
    Run(item.path, "update AttributeTable set Label1 = '高程' where Entity_Name = '地块';"
                   "update GPSTable set LocalPlaneCoordinate_x = 1e999 where GPS_ID = '11';");
    ASSERT_TRUE(Show(item));
    ASSERT_THAT(prompts.messages, SizeIs(1));
    EXPECT_EQ(prompts.messages[0].caption, "Error");
    EXPECT_THAT(MapRange(), Optional(FieldsAre(100, 150, 20, 260)));
    EXPECT_EQ(percents.back(), 100);
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(DescribeFailure({item.path, "数据表 地块 缺少数据列 高程"})));

    Run(item.path, "drop table 路");
    EXPECT_FALSE(Show(item));
    EXPECT_EQ(failures.at(0).reason, "缺少数据表 路");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());

    Run(item.path, "delete from AttributeTable");
    ASSERT_TRUE(Show(item));
    EXPECT_THAT(captions, IsEmpty());
    EXPECT_FALSE(Show(Item(LayerKind::Gcd, Path("missing.gcd"))));
    EXPECT_FALSE(QFile::exists(Path("missing.gcd")));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(GcdLayer, ALoadedLayerFollowsNewAndRemovedPositions)
{
    Load();
    Run(item.path,
        "insert into EntityTable values('P2', '地块'), ('W1', '井'), ('B1', '桥'), ('P_3', '地块');"
        "insert into 地块 values('P2', '新地块');");
    EXPECT_TRUE(layer.AddLoadEntity("P2", {1000, 1000}, true));
    EXPECT_TRUE(layer.AddLoadEntity("P2", {1000, 1003}, false));
    const auto& plot = Get<CPlaneData>("地块", "P2");
    EXPECT_FALSE(plot.GetLengthAndArea());
    EXPECT_TRUE(layer.AddLoadEntity("P2", {1004, 1000}, false));
    EXPECT_THAT(plot.GetLengthAndArea(), Optional(FieldsAre(12, 6)));
    EXPECT_EQ(plot.GetLabel(0), "新地块");
    EXPECT_THAT(layer.GetExtent(), FieldsAre(50, 20, 1004, 1003));

    EXPECT_TRUE(layer.AddLoadEntity("B1", {}, true));
    EXPECT_FALSE(layer.AddLoadEntity("W1", {}, false));
    EXPECT_FALSE(layer.AddLoadEntity("P_3", {}, true));
    EXPECT_FALSE(layer.AddLoadEntity("unknown", {}, true));

    layer.RemoveEntityCoor("r1", 3);
    layer.RemoveEntityCoor("r1", 2);
    EXPECT_THAT(Get<CLineData>("路", "R1").GetLengthAndArea(), FieldsAre(240, 0));

    Picked({0, 0}, {400, 300});
    layer.RemoveEntity("p1");
    QImage picture = Picture();
    QPainter painter(&picture);
    layer.DrawSelectEntity(painter);
    EXPECT_EQ(ToColorRef(picture.pixelColor(70, 120)), white);
    EXPECT_THAT(Picked({0, 0}, {400, 300}), ElementsAre("W1", "R1"));
}

TEST_F(GcdLayer, VertexNumbersFromTheDrawingThreadsGlyphsAreThoseOfDrawText)
{
    // A plot of 300 vertices on a circle that runs out over every edge of the map, its numbers close
    // together.
    Run(item.path, R"(
        insert into 地块 values('P2', '');
        with recursive Vertex(n) as (select 0 union all select n + 1 from Vertex limit 300)
            insert into GPSTable select 1000 + n, 150 + 230 * cos(n * pi() / 150), 200 + 230 * sin(n * pi() / 150)
            from Vertex;
        insert into RelationTable select GPS_ID, 'P2' from GPSTable where cast(GPS_ID as integer) >= 1000;)");
    Load();
    platform::GlyphCache glyphs;
    platform::GlyphCache* lent = nullptr;
    LayerContext context = Context();
    context.glyphs = &lent;
    CMap_GCD kept(context);
    kept.SetMapItem(item);
    ASSERT_TRUE(kept.Load({}));
    const auto drawn = [](LayerSource& source) {
        QImage picture(mapSize, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        source.Draw(painter);
        return picture;
    };

    const QImage expected = drawn(layer);
    EXPECT_THAT(TextsPainted([&](QPainter& painter) { layer.Draw(painter); }),
                testing::IsSupersetOf({"1", "2", "3", "150", "300"}));
    lent = &glyphs;
    EXPECT_EQ(drawn(kept), expected) << "laid out";
    const QImage fromKept = drawn(kept);
    EXPECT_EQ(fromKept, expected) << "kept";
    if (const QString folder = qEnvironmentVariable("SCREENSHOTS"); !folder.isEmpty()) {
        fromKept.save(folder + "/gcd-vertex-numbers.png");
    }
}

/// A pick that finds a path wholly in its box takes it without asking OGR, and so must give OGR's answer.
TEST(GcdPicks, APathInTheBoxIsPickedAsOgrFindsIt)
{
    const Extent box{0, 0, 10, 10};
    const struct {
        const char* what;
        std::vector<Coordinate> vertices;
    } cases[] = {
        {"inside", {{2, 2}, {2, 5}, {5, 5}, {5, 2}}},
        {"on the box's edges", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}},
        {"along one edge", {{0, 0}, {0, 4}, {0, 8}}},
        {"one point", {{3, 3}, {3, 3}, {3, 3}}},
        {"one point twice", {{3, 3}, {3, 3}}},
        {"one point outside", {{3, 13}, {3, 13}, {3, 13}}},
        {"partly outside", {{2, 2}, {2, 15}, {5, 15}}},
        {"round the box", {{-1, -1}, {-1, 11}, {11, 11}, {11, -1}}},
    };
    for (const auto& [what, vertices] : cases) {
        SCOPED_TRACE(what);
        CLineData line("L", {});
        line.AddPoints(vertices);
        EXPECT_EQ(line.IsSelect(box), RunsThrough(MakeCurve(vertices), MakeBox(box)));

        CPlaneData plane("P", {});
        plane.AddPoints(vertices);
        std::vector<Coordinate> outline = vertices;
        outline.push_back(vertices.front());
        const QuietGdal quiet;
        const bool byOgr = vertices.size() >= 3 && (RunsThrough(MakeCurve(outline), MakeBox(box)) ||
                                                    RingContains(MakeRing(vertices), 5, 5));
        EXPECT_EQ(plane.IsSelect(box), byOgr);
    }
}

TEST_F(GcdLayer, ShapesWithTooFewVerticesAreDrawnButNeverPicked)
{
    Run(item.path, "delete from RelationTable where GPS_ID in ('7', '8', '10', '11', '14');");
    Load();
    EXPECT_THAT(Picked({0, 0}, {400, 300}), IsEmpty());
    Show(item);
    EXPECT_EQ(ColorAt(Coordinate{200, 50}), outlineColor);
    EXPECT_TRUE(QRect(12, 150, 16, 20).contains(BoundsOf(lineColor))) << "the number 1";
}

TEST_F(GcdLayer, DamagedFilesDoNoHarm)
{
    item.stylePath = WriteStyles("styles.db");
    item.labelField = 0;
    for (const QString& path : {item.path, item.stylePath}) {
        support::ForEachDamagedFile(path, [&] { Exercise(item); });
    }
}

} // namespace
} // namespace cartoview
