#include "tests/cartoview/layers/shape/shape_fixture.h"

#include <QFile>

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

} // namespace
} // namespace cartoview
