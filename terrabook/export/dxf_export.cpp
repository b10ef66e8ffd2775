#include "cartoview/dxf_writer.h"
#include "terrabook/export/data_bounds.h"
#include "terrabook/export/exports.h"
#include "terrabook/export/plain_name.h"

#include <array>

namespace terrabook {
namespace {

using cartoview::CDxfWriter;

struct Layer {
    const char* name;
    int colour;
};

constexpr Layer pointLayer{"Point", 1};
constexpr Layer lineLayer{"Line", 2};
constexpr Layer surfaceLayer{"Surface", 3};
constexpr std::array layers{pointLayer, lineLayer, surfaceLayer};

/// Not in the layer table under this spelling.
constexpr auto surfaceLabelLayer = "surface";

// The drawing is flat, with X east and Y north.

void WriteLabel(CDxfWriter& writer, const QString& layer, const CoorXyh& place, const QString& name)
{
    constexpr double height = 1;
    constexpr double width = 1;
    writer.WriteMText(layer, place.y, place.x, 0, height, width, PlainName(name));
}

void WriteOutline(CDxfWriter& writer, const QString& layer, const Figure& figure, bool closed)
{
    writer.WritePolyline(layer, static_cast<int>(figure.vertices.size()), closed);
    for (const PointDetail& vertex : figure.vertices) {
        writer.WriteLineVertex(vertex.plane.y, vertex.plane.x, 0);
    }
    writer.EndPolyline();
}

CoorXyh MeanOf(const std::vector<PointDetail>& vertices)
{
    CoorXyh sum;
    for (const PointDetail& vertex : vertices) {
        sum.x += vertex.plane.x;
        sum.y += vertex.plane.y;
    }
    const auto count = static_cast<double>(vertices.size());
    return {sum.x / count, sum.y / count, 0};
}

} // namespace

ExportOutcome ExportDxf(const CEntityData& data, const QString& path)
{
    const DataBounds bounds = GetDataBounds(data);
    if (!bounds.allProjected) {
        return {};
    }
    CDxfWriter writer(path, bounds.east.min, bounds.north.min, bounds.east.max, bounds.north.max);
    writer.WriterTableLayers(layers.size());
    for (const Layer& layer : layers) {
        writer.AddTableLayer(layer.name, layer.colour);
    }
    writer.EndTableLayers();

    writer.WriterSectionEntities();
    for (const CPointInfo& point : data.points) {
        writer.WriterPoint(pointLayer.name, point.plane.y, point.plane.x, 0);
        WriteLabel(writer, pointLayer.name, point.plane, point.name);
    }
    for (const CLineInfo& line : data.lines) {
        WriteOutline(writer, lineLayer.name, line, /*closed=*/false);
        if (!line.vertices.empty()) {
            WriteLabel(writer, lineLayer.name, line.vertices[line.vertices.size() / 2].plane, line.name);
        }
    }
    for (const CSurfaceInfo& surface : data.surfaces) {
        WriteOutline(writer, surfaceLayer.name, surface, /*closed=*/true);
        if (!surface.vertices.empty()) {
            WriteLabel(writer, surfaceLabelLayer, MeanOf(surface.vertices), surface.name);
        }
    }
    writer.EndSectionEntities();
    return {.written = writer.Finish(), .labelsWithLostCharacters = writer.TextsWithLostCharacters()};
}

} // namespace terrabook
