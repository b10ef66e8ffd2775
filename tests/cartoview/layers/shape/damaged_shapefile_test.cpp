#include "tests/cartoview/layers/shape/shape_fixture.h"

#include "tests/support/sandbox.h"

#include <QFile>
#include <QtEndian>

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

/// So many that the later rows load on other threads, where the machine has them.
TEST_F(DamagedShapefile, ALargeFileCountsTheDamagedRowsOfEveryRun)
{
    constexpr int columns = 250;
    constexpr int rows = 200;
    ShapeContents contents;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            contents.rows.push_back({BoxWkt(1.5 * column, 1.2 * row, 1.5 * column + 1, 1.2 * row + 1)});
        }
    }
    const MapConfigItem item = WriteShapes("parcels.shp", contents);
    QByteArray shapes = support::BytesOf(Path("parcels.shp"));
    const QByteArray index = support::BytesOf(Path("parcels.shx"));
    const auto recordAt = [&](int fid) {
        return 2 * qFromBigEndian<qint32>(index.constData() + 100 + 8 * fid) + 8;
    };
    for (const int fid : {30'000, 30'001, 36'789}) {
        qToLittleEndian<qint32>(0x7fffffff, shapes.data() + recordAt(fid) + 40);
    }
    shapes.truncate(recordAt(45'000) + 20);
    Write("parcels.shp", shapes);
    const int read = BoxesThatOgrReads(item.path);
    ASSERT_TRUE(Show(item));
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(QString("文件已损坏,只读取了%1个要素: %2").arg(read).arg(item.path)));
    EXPECT_EQ(read, 45'000 - 3);
}

TEST_F(DamagedShapefile, CutTable)
{
    ShapeContents contents{{}, {{"名称"}}};
    for (int row = 0; row < 200; ++row) {
        for (int column = 0; column < 250; ++column) {
            contents.rows.push_back({BoxWkt(1.5 * column, 1.2 * row, 1.5 * column + 1, 1.2 * row + 1), {"甲"}});
        }
    }
    const MapConfigItem item = WriteShapes("parcels.shp", contents);
    QFile table(Path("parcels.dbf"));
    ASSERT_TRUE(table.resize(table.size() * 6 / 10));
    const int read = BoxesThatOgrReads(item.path);
    ASSERT_TRUE(Show(item));
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(QString("文件已损坏,只读取了%1个要素: %2").arg(read).arg(item.path)));
}

} // namespace
} // namespace cartoview
