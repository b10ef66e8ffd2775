#include "cartoview/layers/raster/tile_store_layer.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "tests/cartoview/layers/layer_fixture.h"
#include "tests/cartoview/layers/raster/test_tiles.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/proj_judge.h"
#include "tests/support/widgets.h"

#include <cmath>

namespace cartoview {
namespace {

using geodesy::Degrees;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Four tiles of level 17 that meet near 30.5° N, 114° E, where a pixel is about a metre.
class TileStore : public LayerFixture {
protected:
    static constexpr int column = 107043;
    static constexpr int row = 53864;
    static constexpr QPoint usualShift{1000, 500};
    static constexpr ColorRef yellow = MakeColorRef(250, 250, 0);

    TileStore()
    {
        store.open(item.path.toUtf8());
        store.execDML("pragma synchronous = off; pragma page_size = 512;");
        for (int level = 4; level <= 19; ++level) {
            store.execDML(fmt::format("create table Tiles{}(X, Y, Name, Tile);", level));
        }
        AddTile({17, row - 1, column - 1}, red);
        AddTile({17, row - 1, column}, green);
        AddTile({17, row, column - 1}, blue);
        AddTile({17, row, column}, yellow);
    }

    void AddTile(TileId tile, ColorRef color)
    {
        CSqlStatement insert = store.compileStatement(fmt::format(
            "insert into Tiles{0} values({1}, {2}, '{0}_{1}_{2}', ?);", tile.level, tile.column, tile.row));
        const QByteArray jpeg = JpegTile(color, {256, 256});
        insert.bind(1, jpeg.constData(), static_cast<int>(jpeg.size()));
        insert.execDML();
    }

    /// Where the top-left corner of a tile of level 17 truly is.
    static geodesy::LatLon CornerOf(int tileRow, int tileColumn, QPoint shift = usualShift)
    {
        const double side = 2 * geodesy::pi * 6378137 / (1 << 17);
        const auto corner = support::ProjJudge("+proj=webmerc +ellps=WGS84")
                                .Inverse({((1 << 16) - tileRow) * side, (tileColumn - (1 << 16)) * side});
        const double unit = 2 * geodesy::pi / (1 << 26);
        return {corner.latitude + shift.y() * unit, corner.longitude - shift.x() * unit};
    }

    /// The map's, which a layer opened by itself must be told: on the default one, 114° E has no place.
    [[nodiscard]] cartoview::SurveySystem SurveySystem() const
    {
        return {map.GetSurveyDestinationEllipsoid(), map.GetSurveyProjection()};
    }

    static Coordinate OnMap(geodesy::LatLon position)
    {
        const auto plane =
            support::ProjJudge("+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000").Forward(position);
        return {plane.north, plane.east};
    }

    /// The four tiles meet within `slack` pixels of the window's middle.
    void ExpectTilesMeet(int slack = 2)
    {
        const QPoint middle(200, 150);
        EXPECT_THAT(ColorAt(middle + QPoint(-slack, -slack)), LooksLike(red));
        EXPECT_THAT(ColorAt(middle + QPoint(slack, -slack)), LooksLike(green));
        EXPECT_THAT(ColorAt(middle + QPoint(-slack, slack)), LooksLike(blue));
        EXPECT_THAT(ColorAt(middle + QPoint(slack, slack)), LooksLike(yellow));
    }

    [[nodiscard]] QString CachedTile() const
    {
        return Path(platform::Format("地图 v1.0/武汉/17/{}/{}.jpg", column, row));
    }

    MapConfigItem item{.path = Write("地图 v1.0/武汉.gm", ""),
                       .kind = LayerKind::TileStore,
                       .visible = true,
                       .reload = true};
    CSqlDatabase store;
    const Coordinate meeting = OnMap(CornerOf(row, column));
};

TEST_F(TileStore, TilesLieAtTheirShiftedPlaceAndAreCached)
{
    ASSERT_TRUE(Show(item));
    EXPECT_THAT(captions, ElementsAre(item.path));
    EXPECT_THAT(percents, ElementsAre(0, 6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100));
    const Coordinate southWest = OnMap(CornerOf(row + 1, column - 1));
    const Coordinate northEast = OnMap(CornerOf(row - 1, column + 1));
    const RangeData range = MapRange().value();
    EXPECT_NEAR(range.xMin, southWest.x, 3);
    EXPECT_NEAR(range.xMax, northEast.x, 3);
    EXPECT_NEAR(range.yMin, southWest.y, 0.01);
    EXPECT_NEAR(range.yMax, northEast.y, 0.01);

    ViewAround(meeting, 2);
    ExpectTilesMeet();
    EXPECT_THAT(ColorAt(Coordinate{southWest.x + 6, southWest.y + 6}), LooksLike(blue));
    EXPECT_EQ(ColorAt(Coordinate{southWest.x + 6, southWest.y - 6}), white);
    Screenshot("tile_store");
    EXPECT_EQ(support::BytesOf(CachedTile()), JpegTile(yellow, {256, 256}));

    store.execDML("update Tiles17 set Tile = null;");
    ViewAround(meeting, 0.01);
    ExpectTilesMeet(120);
}

TEST_F(TileStore, ShiftsComeFromTheStoreAndCarryOver)
{
    constexpr QPoint shift(-300, 200);
    const geodesy::LatLon southWest = CornerOf(row + 1, column - 1, {});
    store.execDML(fmt::format("create table [Shift:113,30](latitude, longitude, OffsetX, OffsetY);"
                              "insert into [Shift:113,30] values(30.9, 113.9, 7, 7), ({}, {}, -300, 200);",
                              Degrees(southWest.latitude) - 0.004, Degrees(southWest.longitude) - 0.004));
    CMap_Google layer(Context());
    layer.SetSurveySystem(SurveySystem());
    ASSERT_TRUE(layer.OpenMapFile(item.path));
    const Extent range = layer.GetRange(CMap_Google::Units::Degrees);
    EXPECT_NEAR(range.minNorth, Degrees(CornerOf(row + 1, column, shift).latitude), 2.6e-5);
    EXPECT_NEAR(range.minEast, Degrees(CornerOf(row, column - 1, shift).longitude), 1e-9);
    EXPECT_NEAR(range.maxEast, Degrees(CornerOf(row, column + 1, shift).longitude), 1e-9);

    Show(item);
    ViewAround(OnMap(CornerOf(row, column, shift)));
    ExpectTilesMeet();
}

TEST_F(TileStore, TheLevelSuitsTheScale)
{
    AddTile({15, row / 4, column / 4}, black);
    Show(item);
    const Coordinate probe{meeting.x - 100, meeting.y + 100};
    for (const auto& [scale, color] : {std::pair(1.4, yellow), {1.6, white}, {4, black}, {20, black}}) {
        ViewAround(probe, scale);
        EXPECT_THAT(ColorAt(probe), LooksLike(color)) << scale;
    }
    for (const double scale : {1e-7, 1e4, 1e6, 1e30}) {
        ViewAround(probe, scale);
        EXPECT_FALSE(Picture().isNull());
    }

    // 3,200 km across, the window's sides lie beyond the zone's reach of 6.7°, which ends some 640 km
    // east of the meridian here: the tile of 112.5° to 135° E shows up to there.
    AddTile({4, row >> 13, column >> 13}, black);
    Show(item);
    ViewAround(meeting, 8000);
    Screenshot("tile_store_zoomed_out");
    EXPECT_THAT(ColorAt(meeting), LooksLike(black));
    EXPECT_THAT(ColorAt(Coordinate{meeting.x, meeting.y + 500'000}), LooksLike(black));
    EXPECT_EQ(ColorAt(Coordinate{meeting.x, meeting.y + 900'000}), white);

    // With the window's middle beyond the reach, the part within stays where it was.
    ViewAround({meeting.x, meeting.y + 1'000'000}, 8000);
    EXPECT_THAT(ColorAt(meeting), LooksLike(black));
    EXPECT_THAT(ColorAt(Coordinate{meeting.x, meeting.y + 500'000}), LooksLike(black));
    EXPECT_EQ(ColorAt(Coordinate{meeting.x, meeting.y - 300'000}), white) << "west of the tile";
}

TEST_F(TileStore, ABoxInDegreesPlacesTheTilesToo)
{
    AddTile({10, row / 128, column / 128}, black);
    CMap_Google layer(Context());
    layer.SetSurveySystem(SurveySystem());
    ASSERT_TRUE(layer.OpenMapFile(item.path));
    const Extent fourTiles = layer.GetRange(CMap_Google::Units::Degrees);
    layer.SetRange(fourTiles, CMap_Google::Units::Degrees);
    EXPECT_EQ(layer.PlaceTiles().value().level, 14) << "without a window";

    layer.SetDrawRect({0, 0, 128, 128});
    layer.SetRange(fourTiles, CMap_Google::Units::Degrees);
    const CMap_Google::Placement placement = layer.PlaceTiles().value();
    EXPECT_EQ(placement.level, 15);
    EXPECT_NEAR(placement.magnification, 1, 1e-6);
    EXPECT_NEAR(placement.centre.x(), column * 64, 1);
    EXPECT_NEAR(placement.centre.y(), row * 64, 1);
}

TEST_F(TileStore, TilesShowWhenTheCacheCannotBeWritten)
{
    Show(item);
    {
        const support::FullDisk full(100);
        ViewAround(meeting);
        ExpectTilesMeet();
    }
    EXPECT_THAT(QFileInfo(CachedTile()).dir().entryList(QDir::Files | QDir::Hidden), IsEmpty());

    ASSERT_TRUE(QDir(Path("地图 v1.0/武汉")).removeRecursively());
    Write("地图 v1.0/武汉", "a file in the folder's place");
    Show(item);
    ExpectTilesMeet();
}

TEST_F(TileStore, ErrorsAreShownOnce)
{
    Show(item);
    std::ignore = Picture();
    store.execDML("drop table Tiles17;");
    ViewAround(meeting);
    ASSERT_TRUE(support::WaitUntil([&] { return !prompts.messages.empty(); }));
    EXPECT_EQ(prompts.messages[0].caption, "Error");
    ViewAround(meeting, 2);
    EXPECT_EQ(ColorAt(meeting), white);
    EXPECT_THAT(prompts.TakeTexts(), SizeIs(1));

    EXPECT_FALSE(Show(item));
    EXPECT_EQ(failures.at(0).reason, "缺少数据表 Tiles17");
    EXPECT_FALSE(Show(Item(LayerKind::TileStore, Path("missing.gm"))));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());

    store.execDML("create table Tiles17(X, Y, Name, Tile);");
    ASSERT_TRUE(Show(item));
    EXPECT_FALSE(MapRange());
}

TEST_F(TileStore, DamagedFilesDoNoHarm)
{
    Write("地图 v1.0/武汉", "no cache");
    map.SetStartCorAndScale({meeting.x - 150, meeting.y - 200}, 1, false);
    store.close();
    support::ForEachDamagedFile(item.path, [&] { Exercise(item); });
}

} // namespace
} // namespace cartoview
