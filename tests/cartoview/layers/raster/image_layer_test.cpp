#include "cartoview/layers/raster/tile_pack.h"
#include "platform/binary.h"
#include "platform/format.h"
#include "tests/cartoview/layers/layer_fixture.h"
#include "tests/cartoview/layers/raster/test_tiles.h"
#include "tests/support/damaged_copies.h"

#include <limits>

namespace cartoview {
namespace {

using platform::Format;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

template <typename Number>
QByteArray Numbers(std::initializer_list<Number> numbers)
{
    platform::BinaryWriter writer(std::ssize(numbers) * sizeof(Number));
    qsizetype offset = 0;
    for (const Number number : numbers) {
        writer.Put<Number>(offset, number);
        offset += sizeof(Number);
    }
    return writer.Bytes();
}

QByteArray Scrambled(QByteArray bytes)
{
    for (qsizetype position = 0; position < bytes.size(); position += 2) {
        bytes[position] = static_cast<char>(bytes[position] ^ 0x5A);
    }
    return bytes;
}

/// 160 m high and 288 m wide from (250, 50): 2 x 3 tiles of 96 x 80 pixels, and one at a quarter of the
/// resolution.
class ImageLayer : public LayerFixture {
protected:
    static constexpr const char* heading = "1\r\n250,50\r\n\r\n160,288,1.0,1.0\r\n96,80\r\n";
    static constexpr std::array<TileId, 7> tiles{
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 1, 0}, {0, 1, 1}, {0, 1, 2}, {1, 0, 0}}};

    static ColorRef ColorOf(TileId tile)
    {
        return MakeColorRef(40 + 150 * tile.level, 60 + 120 * tile.row, 30 + 100 * tile.column);
    }
    static QByteArray Jpeg(TileId tile) { return JpegTile(ColorOf(tile), {96, 80}, 16); }

    bool ShowImage(const QString& text = QString(heading) + "2\r\n2,3,1.0,1.0\r\n1,1,4.0,4.0")
    {
        item.path = WriteText("影像 v1.0/城区.gcp", text);
        return Show(item);
    }

    void WriteTileFiles()
    {
        for (const TileId& tile : tiles) {
            Write(Format("影像 v1.0/{0}/Sub{1}/{1}x{2}.{3}", tile.level, tile.row, tile.column,
                         tile.column == 1 ? "JPG" : "jpg"),
                  Jpeg(tile));
        }
    }

    /// Writes the table and the index, and returns the content.
    QByteArray WritePackIndex()
    {
        QByteArray index;
        QByteArray content;
        for (const TileId& tile : tiles) {
            index += Numbers<qint64>({Jpeg(tile).size(), content.size()});
            content += Scrambled(Jpeg(tile));
        }
        Write("影像 v1.0/城区.data", Numbers<qint32>({2, 7, 2, 3, 3, 8, 1, 1}));
        Write("影像 v1.0/城区.SKO", index);
        return content;
    }

    MapConfigItem item{.kind = LayerKind::Image, .visible = true, .reload = true};
};

TEST_F(ImageLayer, FilesPackAndPartsGiveTheSamePicture)
{
    WriteTileFiles();
    const QByteArray content = WritePackIndex();
    ASSERT_TRUE(ShowImage());
    EXPECT_THAT(MapRange(), Optional(FieldsAre(90, 250, 50, 338)));
    EXPECT_THAT(percents, IsEmpty());
    const QImage fromFiles = Picture();
    for (const TileId& tile : std::span(tiles).first(6)) {
        const QPoint corner(50 + 96 * tile.column, 50 + 80 * tile.row);
        EXPECT_THAT(ColorAt(corner), LooksLike(black));
        EXPECT_THAT(ColorAt(corner + QPoint(95, 79)), LooksLike(ColorOf(tile)));
    }
    EXPECT_EQ(ColorAt(QPoint(338, 100)), white);
    EXPECT_EQ(ColorAt(QPoint(100, 210)), white);
    Screenshot("image");

    ASSERT_TRUE(QDir(Path("影像 v1.0/0")).removeRecursively());
    Write("影像 v1.0/城区.part1.pack", content.first(1001));
    Write("影像 v1.0/城区.part2.pack", content.sliced(1001, 10));
    Write("影像 v1.0/城区.part3.pack", content.sliced(1011));
    ShowImage();
    EXPECT_EQ(Picture(), fromFiles);

    Write("影像 v1.0/城区.part1.pack", "");
    Write("影像 v1.0/城区.pack", content);
    ShowImage();
    EXPECT_EQ(Picture(), fromFiles);
}

TEST_F(ImageLayer, TheLevelSuitsTheScale)
{
    WriteTileFiles();
    ShowImage();
    for (const auto& [scale, level] : {std::pair(0.005, 0), {1.2, 0}, {1.21, 1}, {9, 1}}) {
        ViewAround({110, 200}, scale);
        EXPECT_THAT(ColorAt(QPoint(200, 150)), LooksLike(ColorOf(level == 0 ? tiles[4] : tiles[6]))) << scale;
    }

    // About the corner of the black square, whose last pixels a JPEG blurs.
    ViewAround({234, 66}, 0.04);
    EXPECT_THAT(ColorAt(QPoint(170, 120)), LooksLike(black)) << "only the part in view is stretched";
    EXPECT_THAT(ColorAt(QPoint(230, 120)), LooksLike(ColorOf(tiles[0])));
    EXPECT_THAT(ColorAt(QPoint(170, 180)), LooksLike(ColorOf(tiles[0])));
    EXPECT_EQ(map.GetMaxScale(), 1);

    ViewAround({-1e15, 1e15});
    EXPECT_EQ(ColorAt(QPoint(200, 150)), white);
}

TEST_F(ImageLayer, ATileIsKeptWhileInViewAndTriedUntilItDecodes)
{
    const QString name = "影像 v1.0/0/Sub0/0x0.jpg";
    const auto colorAfter = [&](const QByteArray& bytes, double east) {
        std::ignore = Picture();
        Write(name, bytes);
        ViewFrom({0, east});
        return ColorAt(Coordinate{200, 100});
    };
    WriteTileFiles();
    Write(name, "broken");
    ShowImage();
    EXPECT_EQ(ColorAt(Coordinate{200, 100}), white);
    EXPECT_THAT(colorAfter(JpegTile(green, {96, 80}), 1), LooksLike(green));
    EXPECT_THAT(colorAfter(JpegTile(blue, {96, 80}), 2), LooksLike(green));
    ViewFrom({0, 200});
    EXPECT_THAT(colorAfter(JpegTile(blue, {96, 80}), 3), LooksLike(blue));
}

TEST_F(ImageLayer, OddGeoreferencesDrawWhatTheyCan)
{
    const QString start = heading;
    const struct {
        QString text;
        bool loads;
        bool draws;
    } cases[] = {
        {"0\r250,50\r160,288,1,1\r96,80\r3\r2,3,1,1\r", true, true},
        {start + "0\n2,3,1,1\n", true, false},
        {start + "1\n2,3,0,1\n2,3,1,1\n", true, false},
        {start + "1\n2000000000,2000000000,1e-8,1e-8\n", true, false},
        {start + "1\n", false, false},
        {"1\n250,50\n160,288,1,1\n0,80\n1\n2,3,1,1\n", false, false},
    };
    WriteTileFiles();
    for (const bool packed : {false, true}) {
        if (packed) {
            Write("影像 v1.0/城区.pack", WritePackIndex());
        }
        for (const auto& [text, loads, draws] : cases) {
            EXPECT_EQ(ShowImage(text), loads) << text.toStdString();
            EXPECT_EQ(ColorAt(QPoint(100, 100)) != white, draws) << text.toStdString();
        }
    }
}

TEST_F(ImageLayer, DamagedFilesDoNoHarm)
{
    Write("影像 v1.0/城区.pack", WritePackIndex());
    ShowImage();
    std::ignore = Picture();
    for (const char* extension : {"gcp", "data", "SKO", "pack"}) {
        support::ForEachDamagedFile(
            Path("影像 v1.0/城区.") + extension, [&] { Exercise(item); }, 100);
    }
}

using TilePack = support::Sandbox;

TEST_F(TilePack, OnlyWholeTilesOfASoundSizeAreRead)
{
    constexpr qint64 most = CGraphicUnpack::largestTile;
    constexpr qint64 huge = std::numeric_limits<qint64>::max();
    const QByteArray content = QByteArray("\xFF\xD8odd").leftJustified(most + 1, '.');
    const QString path = Write("a.pack", Scrambled(content));
    Write("a.data", Numbers<qint32>({1, 0, 1, 9}));
    Write("a.sko",
          Numbers<qint64>({5, 0, most, 0, most + 1, 0, 0, 0, -5, 0, 5, -1, 5, huge, 5, most - 3, 5}));

    CGraphicUnpack pack;
    EXPECT_FALSE(pack.ReadTile({}));
    ASSERT_TRUE(pack.Open(Path("a")));
    EXPECT_EQ(pack.ReadTile({0, 0, 0}).value().toByteArray(), content.first(5));
    EXPECT_TRUE(pack.ReadTile({0, 0, 1}).value().toByteArray() == content.first(most));
    for (const int column : {-1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        EXPECT_FALSE(pack.ReadTile({0, 0, column})) << column;
    }
    ASSERT_TRUE(QFile::resize(path, 3));
    EXPECT_FALSE(pack.ReadTile({0, 0, 0}));
}

TEST_F(TilePack, ATableThatEndsEarlyKeepsItsFirstRows)
{
    Write("a.pack", "\xFF");
    Write("a.sko", Numbers<qint64>({1, 0}).repeated(9));
    const struct {
        QByteArray table;
        std::size_t secondLevelTiles;
    } cases[] = {
        {Numbers<qint32>({3, 0, 1, 1, 1}), 0},
        {Numbers<qint32>({3, 0, 1, 1, 1, 5, 2}), 2},
        {Numbers<qint32>({2, 0, 1, 1, 1, 3, 2, -1, 2}), 2},
        {Numbers<qint32>({2, 0, 1, 1, 1, 1, 2'000'000'000}), 8},
    };
    constexpr IndexRange all{0, std::numeric_limits<int>::max()};
    CGraphicUnpack pack;
    for (const auto& [table, secondLevelTiles] : cases) {
        Write("a.data", table);
        ASSERT_TRUE(pack.Open(Path("a")));
        EXPECT_TRUE(pack.ReadTile({0, 0, 0}));
        EXPECT_EQ(pack.ListTiles({1, all, all}).size(), secondLevelTiles);
    }
}

} // namespace
} // namespace cartoview
