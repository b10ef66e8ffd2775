// Adding 200,000 polygons to a map and removing them, against a bare OGR read loop. Each run sorts the
// features and writes their cache anew; the colour file, which is made once in a shapefile's life, is kept.

#include "bench/harness.h"
#include "bench/parcels.h"
#include "cartoview/shape_layer.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <ogrsf_frmts.h>

int main(int argc, char** argv)
{
    using namespace cartoview;

    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString path = folder.filePath("parcels.shp");
    CMapConfig config{bench::parcels::Write(path)};

    const bench::Measurement ours = bench::Measure([&] {
        QFile::remove(path + "inf");
        CMapManage map;
        map.SetMapConfig(config);
        bench::Require(map.GetLayerCount() == 1 &&
                           map.GetShapeLayer(0)->GetEntityCount() == bench::parcels::count,
                       "the layer loads");
    });
    bench::Require(QFile::exists(path + "inf"), "the load ran to its end");

    const bench::Measurement peer = bench::Measure([&] {
        const GDALDatasetUniquePtr dataset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR));
        int read = 0;
        while (const OGRFeatureUniquePtr feature{dataset->GetLayer(0)->GetNextFeature()}) {
            ++read;
        }
        bench::Require(read == bench::parcels::count, "OGR reads every parcel");
    });
    bench::Report("shape-load", ours, peer);
}
