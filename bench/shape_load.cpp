// Adding 200,000 polygons to a map and removing them, against a bare OGR read loop. Each run sorts the
// features and writes their cache anew; the colour file, which is made once in a shapefile's life, is kept.
// shape-load-cached is the same with the cache kept. shape-load-first is the first open of a new file, which
// also makes the colour file, against the peer's first read of it.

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

    const auto loadCached = [&] {
        CMapManage map;
        map.SetMapConfig(config);
        bench::Require(map.GetLayerCount() == 1 &&
                           map.GetShapeLayer(0)->GetEntityCount() == bench::parcels::count,
                       "the layer loads");
    };
    const auto load = [&] {
        QFile::remove(path + "inf");
        loadCached();
    };
    const bench::Measurement oursFirst = bench::Measure(load, 1);
    bench::Require(QFile::exists(path + "inf") && QFile::exists(folder.filePath("parcels.shc")),
                   "the first load ran to its end");
    const bench::Measurement ours = bench::Measure(load);
    const bench::Measurement oursCached = bench::Measure(loadCached);

    const auto readAll = [&] {
        const GDALDatasetUniquePtr dataset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR));
        int read = 0;
        while (const OGRFeatureUniquePtr feature{dataset->GetLayer(0)->GetNextFeature()}) {
            ++read;
        }
        bench::Require(read == bench::parcels::count, "OGR reads every parcel");
    };
    const bench::Measurement peerFirst = bench::Measure(readAll, 1);
    const bench::Measurement peer = bench::Measure(readAll);
    bench::Report("shape-load", ours, peer);
    bench::Report("shape-load-cached", oursCached, peer);
    bench::Report("shape-load-first", oursFirst, peerFirst);
}
