// Loading a drawing as a map layer, against ogrinfo reading the same file.

#include "bench/harness.h"
#include "cartoview/dxf_writer.h"
#include "cartoview/layers/dxf/dxf_layer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

namespace {

constexpr int polylineCount = 100'000;
constexpr int vertexCount = 10;

void WriteDrawing(const QString& path)
{
    constexpr double east = 500'000;
    constexpr double north = 2'500'000;
    constexpr double size = 10'000;
    std::mt19937 random;
    std::uniform_real_distribution<double> offset(0, size);

    cartoview::CDxfWriter writer(path, east, north, east + size, north + size);
    writer.WriterTableLayers(1);
    writer.AddTableLayer("Line", 2);
    writer.EndTableLayers();
    writer.WriterSectionEntities();
    for (int polyline = 0; polyline < polylineCount; ++polyline) {
        writer.WritePolyline("Line", vertexCount, false);
        for (int vertex = 0; vertex < vertexCount; ++vertex) {
            writer.WriteLineVertex(east + offset(random), north + offset(random), 0);
        }
        writer.EndPolyline();
    }
    writer.EndSectionEntities();
    bench::Require(writer.Finish(), "the drawing is written");
}

void LoadLayer(const QString& path)
{
    cartoview::CMap_DXF layer({});
    layer.SetMapItem({.path = path});
    bench::Require(layer.Load({.onPercent = [](int) {}}) && layer.GetLayerCount() == 1, "the drawing loads");
    const auto& lines = layer.GetDXFLayer(0)->GetLineData();
    bench::Require(lines.size() == polylineCount && lines.back().vertices.size() == vertexCount,
                   "every polyline is there");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString path = folder.filePath("polylines.dxf");
    WriteDrawing(path);

    const bench::Comparison times = bench::Compare([&] { LoadLayer(path); },
                                                   [&] {
                                                       bench::RunProgram("ogrinfo", {"-so", "-al", path});
                                                   });
    bench::Report("dxf-load", times);
}
