#include "bench/parcels.h"

#include "bench/harness.h"
#include "geodesy/angles.h"

#include <array>
#include <cmath>
#include <ogrsf_frmts.h>
#include <random>

namespace bench::parcels {
namespace {

constexpr int columns = 500;
constexpr int rows = count / columns;
constexpr int vertices = 10;

OGRPolygon Parcel(int index, std::mt19937& random)
{
    const double width = pixels.width() * metresPerPixel / columns;
    const double height = pixels.height() * metresPerPixel / rows;
    const int row = index / columns;
    const double east = southWest.y + (index % columns + 0.5) * width;
    const double north = southWest.x + (row + 0.5) * height;
    std::uniform_real_distribution<double> radius(0.3, 0.9);

    OGRLinearRing ring;
    for (int vertex = 0; vertex < vertices; ++vertex) {
        const double azimuth = 2 * geodesy::pi * vertex / vertices;
        const double reach = radius(random);
        ring.addPoint(east + reach * width * std::sin(azimuth), north + reach * height * std::cos(azimuth));
    }
    ring.closeRings();
    OGRPolygon polygon;
    polygon.addRing(&ring);
    return polygon;
}

} // namespace

cartoview::MapConfigItem Write(const QString& path)
{
    RegisterOGRShape();
    GDALDriver& driver = *GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    const GDALDatasetUniquePtr dataset(
        driver.Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    Require(dataset != nullptr, "the shapefile is created");
    OGRLayer& layer = *dataset->CreateLayer("parcels", nullptr, wkbPolygon);
    OGRFieldDefn id("ID", OFTInteger);
    OGRFieldDefn use("USE", OFTString);
    use.SetWidth(16);
    Require(layer.CreateField(&id) == OGRERR_NONE && layer.CreateField(&use) == OGRERR_NONE,
            "fields are added");

    constexpr std::array uses{"arable", "forest", "housing", "water"};
    std::mt19937 random;
    for (int index = 0; index < count; ++index) {
        OGRFeature feature(layer.GetLayerDefn());
        const OGRPolygon polygon = Parcel(index, random);
        feature.SetGeometry(&polygon);
        feature.SetField(0, index);
        feature.SetField(1, uses[index % uses.size()]);
        Require(layer.CreateFeature(&feature) == OGRERR_NONE, "a parcel is written");
    }
    return {.path = path,
            .kind = cartoview::LayerKind::Shape,
            .width = 1,
            .fill = true,
            .lineColor = cartoview::MakeColorRef(0, 0, 255),
            .fillColor = cartoview::MakeColorRef(0, 255, 0),
            .labelField = cartoview::MapConfigItem::noLabels,
            .visible = true,
            .blendFill = true};
}

} // namespace bench::parcels
