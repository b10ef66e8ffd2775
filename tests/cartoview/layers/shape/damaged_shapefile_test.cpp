#include "tests/cartoview/layers/shape/shape_fixture.h"

#include "platform/binary.h"
#include "tests/support/sandbox.h"

#include <QFile>
#include <QtEndian>

#include <limits>
#include <vector>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DamagedShapefile : public ShapeFixture {
protected:
    static constexpr int side = 10; ///< boxes in a row and in a column
    static constexpr int step = 25; ///< metres from one box to the next

    /// Rows of boxes of 10 m, from the south.
    static ShapeContents Boxes()
    {
        ShapeContents contents;
        for (int box = 0; box < side * side; ++box) {
            const double west = 5 + step * (box % side);
            const double south = 5 + step * (box / side);
            contents.rows.push_back({BoxWkt(west, south, west + 10, south + 10)});
        }
        return contents;
    }

    static QPoint PixelOf(int box)
    {
        const int east = 10 + step * (box % side);
        const int north = 10 + step * (box / side);
        return {east, mapSize.height() - north};
    }

    /// The boxes whose geometry OGR reads, counted without the layer.
    static int BoxesThatOgrReads(const QString& path)
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        const GDALDatasetUniquePtr file(
            GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
        int read = 0;
        for (const auto& feature : *file->GetLayer(0)) {
            read += feature->GetGeometryRef() != nullptr ? 1 : 0;
        }
        return read;
    }
};

TEST_F(DamagedShapefile, SaysHowManyFeaturesItReadAndShowsThem)
{
    const MapConfigItem item = WriteShapes("parcels.shp", Boxes());
    EXPECT_TRUE(Show(item));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    RemoveLayer();

    QFile shapes(Path("parcels.shp"));
    ASSERT_TRUE(shapes.resize(shapes.size() / 2));
    const int read = BoxesThatOgrReads(item.path);
    ASSERT_GT(read, side);
    ASSERT_LT(read, side * side - side);

    ASSERT_TRUE(Show(item));
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(QString("文件已损坏,只读取了%1个要素: %2").arg(read).arg(item.path)));
    EXPECT_EQ(ColorAt(PixelOf(0)), green);
    EXPECT_EQ(ColorAt(PixelOf(read - 1)), green);
    EXPECT_EQ(ColorAt(PixelOf(read + 1)), white);
    Screenshot("damaged-shapefile");
}

/// So many boxes that the second half loads in a run of its own, on another thread where the machine has one.
TEST_F(DamagedShapefile, ALargeFileCountsWhatEveryRunCouldNotRead)
{
    constexpr int columns = 250;
    constexpr int count = 50'000;
    ShapeContents contents{{}, {{"名称"}}};
    for (int fid = 0; fid < count; ++fid) {
        const int west = 2 * (fid % columns);
        const int south = 2 * (fid / columns);
        contents.rows.push_back({BoxWkt(west, south, west + 1, south + 1), {"甲"}});
    }
    const MapConfigItem item = WriteShapes("parcels.shp", contents);
    const QByteArray shapes = support::BytesOf(Path("parcels.shp"));
    const QByteArray table = support::BytesOf(Path("parcels.dbf"));
    const QByteArray index = support::BytesOf(Path("parcels.shx"));
    const auto recordAt = [&](int fid) {
        constexpr qsizetype headerSize = 100;
        constexpr qsizetype entrySize = 8;
        return 2 * qFromBigEndian<qint32>(index.constData() + headerSize + entrySize * fid);
    };
    const auto drawnAt = [&](int fid) {
        const Coordinate centre{2.0 * (fid / columns) + 0.5, 2.0 * (fid % columns) + 0.5};
        ViewAround(centre, 0.01);
        return ColorAt(centre) == green;
    };

    // Polygons that claim more points than there are, the first of the second run among them, and the
    // shapes cut off in the middle of a record.
    QByteArray damagedShapes = shapes;
    const std::vector<int> unreadable{count / 2, 30'001, 36'789};
    for (const int fid : unreadable) {
        constexpr qsizetype pointCount = 8 + 4 + 32 + 4;
        qToLittleEndian<qint32>(std::numeric_limits<qint32>::max(),
                                damagedShapes.data() + recordAt(fid) + pointCount);
    }
    constexpr int firstCut = 45'000;
    damagedShapes.truncate(recordAt(firstCut) + 20);
    // The table cut off in the middle of a row, past which OGR reads no feature.
    constexpr int rowsLeft = 40'000;
    const auto firstRow = platform::BinaryReader(table).Get<std::uint16_t>(8);
    const auto rowSize = platform::BinaryReader(table).Get<std::uint16_t>(10);
    const QByteArray cutTable = table.first(firstRow + rowsLeft * rowSize + rowSize / 2);

    struct Damage {
        const char* what;
        QByteArray shapes;
        QByteArray table;
        int read;
        std::vector<int> notDrawn;
        std::vector<int> drawn;
    };
    const std::vector<Damage> damages{
        {"damaged records and a cut",
         damagedShapes,
         table,
         firstCut - 3,
         {count / 2, 30'001, 36'789, firstCut, count - 1},
         {count / 2 - 1, count / 2 + 1, 36'790, firstCut - 1}},
        {"a cut table", shapes, cutTable, rowsLeft, {rowsLeft, count - 1}, {count / 2, rowsLeft - 1}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        Write("parcels.shp", damage.shapes);
        Write("parcels.dbf", damage.table);
        QFile::remove(Path("parcels.shpinf"));
        const int read = BoxesThatOgrReads(item.path);
        EXPECT_EQ(read, damage.read);

        ASSERT_TRUE(Reload(item));
        EXPECT_THAT(prompts.TakeTexts(),
                    ElementsAre(QString("文件已损坏,只读取了%1个要素: %2").arg(read).arg(item.path)));
        EXPECT_TRUE(drawnAt(0));
        for (const int fid : damage.drawn) {
            EXPECT_TRUE(drawnAt(fid)) << fid;
        }
        for (const int fid : damage.notDrawn) {
            EXPECT_FALSE(drawnAt(fid)) << fid;
        }
        ViewFrom({280, 0}, 0.5);
        Screenshot(QString("damaged-large-shapefile-%1").arg(&damage - damages.data() + 1));
    }
}

} // namespace
} // namespace cartoview
