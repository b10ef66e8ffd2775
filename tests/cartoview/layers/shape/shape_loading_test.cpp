#include "cartoview/layers/shape/feature_store.h"
#include "platform/binary.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/read_only_folder.h"

#include <QDir>

#include <algorithm>
#include <type_traits>

#include <ogrsf_frmts.h>

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr qsizetype recordSize = 28;

class ShapeLoading : public ShapeFixture {
protected:
    /// Small, none, large, medium.
    static ShapeContents Parcels()
    {
        return {{{BoxWkt(10, 20, 30, 50), {"甲"}},
                 {""},
                 {BoxWkt(100, 100, 300, 250), {"乙"}},
                 {BoxWkt(40, 20, 90, 80)}},
                {{"名称"}}};
    }

    std::vector<int> DrawingOrder() { return Picked({0, 0}, {399, 299}); }
};

TEST_F(ShapeLoading, ReportsProgressAndRanges)
{
    const MapConfigItem item = WriteShapes("a.shp", Parcels());
    ASSERT_TRUE(Show(item));
    EXPECT_THAT(captions, ElementsAre("Initialize configuration files...:" + item.path, item.path));
    EXPECT_THAT(percents, ElementsAre(0, 25, 50, 75, 100, 0, 25, 50, 75, 100));
    EXPECT_EQ(Layer().GetEntityCount(), 4);
    EXPECT_THAT(MapRange().value(), testing::FieldsAre(20, 250, 10, 300));
    EXPECT_THAT(Layer().GetRangeSurveyByID(3).value(), testing::FieldsAre(20, 80, 40, 90));
    EXPECT_FALSE(Layer().GetRangeShapeByID(1));
    EXPECT_FALSE(Layer().GetRangeShapeByID(4));
}

TEST_F(ShapeLoading, OnlyShapefilesAndTabFilesAreOpened)
{
    GDALAllRegister();
    EXPECT_FALSE(Show(Item(LayerKind::Shape, "")));
    EXPECT_FALSE(Show(Item(LayerKind::Shape, Path("none.shp"))));
    EXPECT_FALSE(Show(Item(LayerKind::Shape, Write("a.json", R"({"type":"Point","coordinates":[1,2]})"))));
}

TEST_F(ShapeLoading, AFileWithoutFeaturesHasNoExtent)
{
    ASSERT_TRUE(Show(WriteShapes("a.shp", {.rows = {}, .system = ""})));
    EXPECT_FALSE(MapRange());
    EXPECT_FALSE(Layer().LoadShapeData({}));
}

TEST_F(ShapeLoading, TheCacheIsWrittenWhenTheLayerGoesAndGivesTheNextLoadItsOrder)
{
    const MapConfigItem item = WriteShapes("a.shp", Parcels());
    Show(item);
    EXPECT_THAT(DrawingOrder(), ElementsAre(2, 3, 0));
    RemoveLayer();

    const QByteArray cache = support::BytesOf(Path("a.shpinf"));
    ASSERT_EQ(cache.size(), 4 * recordSize);
    platform::BinaryReader reader(cache);
    EXPECT_EQ(reader.Get<std::int32_t>(0), 2);
    EXPECT_THAT((std::array{reader.Get<float>(4), reader.Get<float>(8), reader.Get<float>(12),
                            reader.Get<float>(16), reader.Get<float>(20)}),
                ElementsAre(100, 100, 250, 300, 350));
    EXPECT_EQ(reader.Get<std::int32_t>(24), 0);
    EXPECT_EQ(cache.last(recordSize), QByteArray(4, '\xFF') + QByteArray(24, '\0'));

    Write("a.shpinf", cache.sliced(recordSize) + cache.first(recordSize));
    Show(item);
    EXPECT_THAT(DrawingOrder(), ElementsAre(3, 0, 2));
}

TEST_F(ShapeLoading, ACacheThatDoesNotMatchTheFileIsRebuilt)
{
    const MapConfigItem item = WriteShapes("a.shp", Parcels());
    Show(item);
    RemoveLayer();
    const QByteArray good = support::BytesOf(Path("a.shpinf"));
    const QByteArray rotated = good.sliced(recordSize) + good.first(recordSize);
    const auto changed = [&](qsizetype offset, QByteArrayView bytes) {
        return QByteArray(rotated).replace(offset, bytes.size(), bytes);
    };
    const QByteArray tooShort = rotated.first(3 * recordSize);
    const QByteArray doubled = changed(0, good.first(recordSize));
    const QByteArray lostFeature = changed(0, good.last(recordSize));
    const QByteArray unknownFid = changed(0, "\x09");
    const QByteArray moved = changed(6, "\x01");
    for (const QByteArray& stale : {tooShort, doubled, lostFeature, unknownFid, moved}) {
        Write("a.shpinf", stale);
        Show(item);
        EXPECT_THAT(DrawingOrder(), ElementsAre(2, 3, 0));
        RemoveLayer();
        EXPECT_EQ(support::BytesOf(Path("a.shpinf")), good);
    }
}

TEST_F(ShapeLoading, DeletedRowsAreLeftOut)
{
    const MapConfigItem item = WriteShapes("a.shp", Parcels());
    QByteArray table = support::BytesOf(Path("a.dbf"));
    const auto firstRow = platform::BinaryReader(table).Get<std::uint16_t>(8);
    table[firstRow] = '*';
    Write("a.dbf", table);
    for (const char* load : {"first", "cached"}) {
        Reload(item);
        EXPECT_THAT(DrawingOrder(), ElementsAre(2, 3)) << load;
    }
}

/// So many that the rows load in runs on several threads, where the machine has them.
TEST_F(ShapeLoading, ALargeFileLoadsEveryRowInOrderButTheDeleted)
{
    constexpr int columns = 250;
    constexpr int rows = 200;
    ShapeContents contents{{}, {{"名称"}}};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            contents.rows.push_back(
                {BoxWkt(1.5 * column, 1.2 * row, 1.5 * column + 1, 1.2 * row + 1), {"甲"}});
        }
    }
    const MapConfigItem item = WriteShapes("a.shp", contents);
    QByteArray table = support::BytesOf(Path("a.dbf"));
    const auto firstRow = platform::BinaryReader(table).Get<std::uint16_t>(8);
    const auto rowSize = platform::BinaryReader(table).Get<std::uint16_t>(10);
    const std::vector<int> deleted{3, 26'000, 49'999};
    for (const int fid : deleted) {
        table[firstRow + fid * rowSize] = '*';
    }
    Write("a.dbf", table);

    const auto drawnAt = [&](int fid) {
        const Coordinate centre{1.2 * (fid / columns) + 0.5, 1.5 * (fid % columns) + 0.5};
        ViewAround(centre, 0.01);
        return ColorAt(centre) != white;
    };
    for (const char* load : {"first", "cached"}) {
        SCOPED_TRACE(load);
        Reload(item);
        ViewFrom({-5, -5});
        EXPECT_THAT(DrawingOrder(), testing::IsSupersetOf({0, 1, 2, 4})) << "the first run's, in order";
        EXPECT_EQ(DrawingOrder().front(), 0);
        for (const int fid : deleted) {
            EXPECT_FALSE(drawnAt(fid)) << fid;
            EXPECT_TRUE(drawnAt(fid - 1)) << fid - 1;
        }
        EXPECT_TRUE(drawnAt(26'001));
        EXPECT_TRUE(drawnAt(columns * rows / 2));
    }
}

TEST_F(ShapeLoading, AStoppedLoadKeepsWhatItHasButWritesNoCache)
{
    Show(WriteShapes("a.shp", Parcels()));
    CMap_Shape& layer = Layer();
    layer.Clear();
    ASSERT_TRUE(QFile::remove(Path("a.shpinf")));
    const auto stopAtOnce = [&](const QString& /*caption*/) {
        QFile::remove(Path("a.shpinf"));
        layer.StopLoading();
    };
    EXPECT_FALSE(layer.LoadShapeData({.onCaption = stopAtOnce}));
    ViewFrom({1, 1});
    EXPECT_EQ(ColorAt(Coordinate{30, 20}), green);
    EXPECT_EQ(ColorAt(Coordinate{200, 200}), white);
    EXPECT_THAT(DrawingOrder(), IsEmpty());
    RemoveLayer();
    EXPECT_FALSE(QFile::exists(Path("a.shpinf")));
}

TEST_F(ShapeLoading, AReadOnlyFolderDisplaysWithoutComplaint)
{
    const MapConfigItem item = WriteShapes("data/a.shp", Parcels());
    const QStringList before = QDir(Path("data")).entryList();
    const support::ReadOnlyFolder readOnly(Path("data"));
    ASSERT_TRUE(Show(item));
    EXPECT_EQ(ColorAt(Coordinate{200, 200}), green);
    EXPECT_FALSE(Layer().GetShapeConfigFillColor().IsValid());
    RemoveLayer();
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(QDir(Path("data")).entryList(), before);
}

TEST_F(ShapeLoading, OnAFullDiskTheLayerDisplaysAndTheErrorIsShown)
{
    const MapConfigItem item = WriteShapes("data/a.shp", Parcels());
    const QStringList before = QDir(Path("data")).entryList();
    {
        const support::FullDisk full;
        ASSERT_TRUE(Show(item));
        EXPECT_EQ(ColorAt(Coordinate{200, 200}), green);
        RemoveLayer();
    }
    // A file that may not grow fails to be written, rather than finding the disk full.
    EXPECT_THAT(prompts.TakeTexts(),
                testing::ElementsAre("无法建立颜色配置文件 " + QDir::toNativeSeparators(Path("data/a.shc")) +
                                     ": 写入文件出错"));
    EXPECT_EQ(QDir(Path("data")).entryList(), before);
}

TEST_F(ShapeLoading, DamagedShapefilesDoNoHarm)
{
    MapConfigItem shapes = WriteShapes("a.shp", Parcels());
    shapes.labelField = 0;
    Show(shapes);
    Layer().GetShapeConfigFillColor().SetConfigFiledIndex(0);
    RemoveLayer();
    for (const char* name : {"a.shp", "a.shx", "a.dbf", "a.prj"}) {
        support::ForEachDamagedFile(
            Path(name), [&] { Exercise(shapes); }, 25);
    }
    // A damaged shapefile shows what could be read and says so; nothing else is told.
    EXPECT_THAT(prompts.TakeTexts(), testing::Each(testing::Truly([](const QString& text) {
                    return text.startsWith("文件已损坏,只读取了");
                })));
    for (const char* name : {"a.shc", "a.shpinf"}) {
        support::ForEachDamagedFile(
            Path(name), [&] { Exercise(shapes); }, 25);
    }
    // A damaged cache file is made anew; so is a damaged colour file, and the user is told that its choices
    // are lost.
    EXPECT_THAT(prompts.TakeTexts(), testing::Each(testing::Truly([](const QString& text) {
                    return text.startsWith("已重新建立损坏的颜色配置文件 ");
                })));
}

TEST_F(ShapeLoading, DamagedTabFilesDoNoHarm)
{
    MapConfigItem table = WriteShapes("b.tab", Parcels());
    table.labelField = 0;
    for (const char* name : {"b.tab", "b.map", "b.id", "b.dat"}) {
        support::ForEachDamagedFile(
            Path(name), [&] { Exercise(table); }, 25);
    }
}

std::vector<std::vector<ShapeVertex>> EntitiesOf(const FeatureStore& store)
{
    std::vector<std::vector<ShapeVertex>> entities;
    for (const FeatureStore::Feature& feature : store.Features()) {
        entities.emplace_back();
        store.ForEachEntity(feature, [&](const auto& entity) {
            if constexpr (std::is_same_v<std::decay_t<decltype(entity)>, CMap_ShapeLine>) {
                entities.back().insert(entities.back().end(), entity.vertices.begin(), entity.vertices.end());
            }
        });
    }
    return entities;
}

TEST(FeatureStoreTest, StoresLoadedOneAfterTheOtherHoldWhatOneLoadHolds)
{
    std::vector<OGRMultiLineString> geometries(5);
    for (int fid = 0; fid < 5; ++fid) {
        for (int part = 0; part <= fid % 2; ++part) {
            OGRLineString line;
            line.addPoint(10 * fid, part);
            line.addPoint(10 * fid + 5, 5 + part);
            geometries[fid].addGeometry(&line);
        }
    }
    const auto load = [&](FeatureStore& store, int first, int end) {
        for (int fid = first; fid < end; ++fid) {
            store.LoadGeometry(fid, fid == 2 ? nullptr : &geometries[fid], noFillColor);
        }
    };
    FeatureStore whole(GeometryType::Line, true);
    load(whole, 0, 5);
    FeatureStore joined(GeometryType::Line, true);
    load(joined, 0, 3);
    FeatureStore later(GeometryType::Line, true);
    load(later, 3, 5);
    joined.Append(std::move(later));

    ASSERT_EQ(joined.Features().size(), whole.Features().size());
    for (std::size_t i = 0; i < whole.Features().size(); ++i) {
        EXPECT_EQ(joined.Features()[i].record.fid, whole.Features()[i].record.fid);
    }
    EXPECT_EQ(EntitiesOf(joined), EntitiesOf(whole));
    EXPECT_EQ(EntitiesOf(whole)[4].size(), 2U);
}

TEST(FeatureStoreTest, AnswersByEnvelopeAndForgetsRemovedEntities)
{
    FeatureStore store(GeometryType::Line, true);
    for (int fid = 0; fid < 3; ++fid) {
        OGRLineString line;
        line.addPoint(10 * fid, 0);
        line.addPoint(10 * fid + 5, 5);
        store.LoadGeometry(fid, &line, noFillColor);
    }
    EXPECT_EQ(store.GetCountInRect({0, 5, 1, 10}), 2);
    EXPECT_TRUE(FeatureStore::PointInEntity(*store.Find(1), 1, 11));
    EXPECT_FALSE(FeatureStore::PointInEntity(*store.Find(1), 1, 10));
    EXPECT_FALSE(store.LoadDataOfRect({0, 5, 1, 10})) << "the load has not finished";

    store.RemoveEntity(1);
    int drawn = 0;
    for (const FeatureStore::Feature& feature : store.Features()) {
        store.ForEachEntity(feature, [&](const auto& /*entity*/) { ++drawn; });
    }
    EXPECT_EQ(drawn, 2);
}

} // namespace
} // namespace cartoview
