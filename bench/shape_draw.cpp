// One render of 200,000 filled and outlined polygons already in memory, against gdal_rasterize burning them
// into an image of the same size; the peer's time includes its start and its reading of the file.
// shape-open-draw is our first view of the layer from the file, opened with its cache as it is opened the
// second time, and drawn, against the same peer.

#include "bench/harness.h"
#include "bench/parcels.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

int main(int argc, char** argv)
{
    using namespace cartoview;
    namespace parcels = bench::parcels;

    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    CMapConfig config{parcels::Write(folder.filePath("parcels.shp"))};
    const ClientRect client = ClientRect::From({{0, 0}, parcels::pixels});
    QImage image(parcels::pixels, QImage::Format_RGB32);

    const auto open = [&](CMapManage& map) {
        map.SetNorthPointerSize(0);
        map.SetClientRect(client);
        map.SetMapConfig(config);
        map.SetStartCorAndScale(parcels::southWest, parcels::metresPerPixel, false);
    };
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    const int area = image.width() * image.height();
    const auto requireParcels = [&] {
        bench::Require(std::count(first, first + area, qRgb(255, 255, 255)) < area / 2,
                       "parcels cover the map");
    };

    CMapManage map;
    open(map);
    const auto draw = [&] {
        QPainter painter(&image);
        map.OnDraw(&painter, client, 0, 0);
    };

    QImage fromFile(parcels::pixels, QImage::Format_RGB32);
    const auto openAndDraw = [&] {
        CMapManage opened;
        open(opened);
        QPainter painter(&fromFile);
        opened.OnDraw(&painter, client, 0, 0);
    };
    const auto rasterize = [&] {
        const QString raster = folder.filePath("parcels.tif");
        QFile::remove(raster);
        bench::RunProgram("gdal_rasterize",
                          {"-q", "-burn", "255", "-ot", "Byte", "-ts", QString::number(image.width()),
                           QString::number(image.height()), config[0].path, raster});
    };
    const std::vector<bench::Measurement> times = bench::TakeTurns({draw, openAndDraw, rasterize});
    requireParcels();
    bench::Require(fromFile == image, "the same picture from the file");
    bench::Report("shape-draw", times[0], times[2]);
    bench::Report("shape-open-draw", times[1], times[2]);
}
