// Adding 200,000 polygons to a map and removing them, against a bare OGR read loop: ours reads with four
// readers, on threads of their own, against the peer's one. Each run sorts the features and writes their
// cache anew; the colour file, which is made once in a shapefile's life, is kept. shape-load-cached is the
// same with the cache kept. shape-load-first is the first open of a new file, which also makes the colour
// file, against the same peer. shape-load-1 is shape-load with one reader.

#include "bench/harness.h"
#include "bench/parcels.h"
#include "cartoview/layers/shape/shape_source.h"
#include "cartoview/map_manage.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <ogrsf_frmts.h>
#include <vector>

int main(int argc, char** argv)
{
    using namespace cartoview;
    constexpr int readers = 4;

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
    const auto loadFirst = [&] {
        QFile::remove(folder.filePath("parcels.shc"));
        load();
        bench::Require(QFile::exists(path + "inf") && QFile::exists(folder.filePath("parcels.shc")),
                       "the first load ran to its end");
    };
    const auto readAll = [&] {
        const GDALDatasetUniquePtr dataset(GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR));
        int read = 0;
        while (const OGRFeatureUniquePtr feature{dataset->GetLayer(0)->GetNextFeature()}) {
            ++read;
        }
        bench::Require(read == bench::parcels::count, "OGR reads every parcel");
    };
    const auto loadWithOneReader = [&] {
        SetMostShapeReaders(1);
        load();
        SetMostShapeReaders(readers);
    };
    const std::vector<bench::Measurement> times =
        bench::TakeTurns({loadFirst, load, loadCached, loadWithOneReader, readAll});
    bench::Report("shape-load", times[1], times[4]);
    bench::Report("shape-load-cached", times[2], times[4]);
    bench::Report("shape-load-first", times[0], times[4]);
    bench::Report("shape-load-1", times[3], times[4]);
}
