#include "fieldcalc/engine/geodetic_engine.h"

#include "geodesy/angles.h"
#include "platform/files.h"

namespace fieldcalc {
namespace {

std::optional<GridHeader> HeaderOf(const QString& path, GridFormat format)
{
    const GridFile grid(path, format);
    return grid.IsOpen() ? std::optional(grid.Header()) : std::nullopt;
}

GridHeader WithEasternLongitudes(GridHeader header)
{
    for (double* bound : {&header.extent.lonMin, &header.extent.lonMax}) {
        if (*bound < 0) {
            *bound += 360;
        }
    }
    return header;
}

} // namespace

std::optional<GridHeader> CGeodeticEngine::ReadTgfHeader(const QString& path)
{
    return HeaderOf(path, GridFormat::Tgf);
}

std::optional<GridHeader> CGeodeticEngine::ReadGgfHeader(const QString& path)
{
    return HeaderOf(path, GridFormat::Ggf);
}

std::optional<GridHeader> CGeodeticEngine::ReadBinHeader(const QString& path)
{
    return HeaderOf(path, GridFormat::Bin);
}

GridFault CGeodeticEngine::OpenGridFile(const QString& path)
{
    gridPath_.clear();
    const std::optional<GridFormat> format = GridFormatOf(path);
    if (!format) {
        return GridFault::NoGrid;
    }
    GridFile grid(path, *format);
    if (!grid.IsOpen()) {
        return GridFault::NoGrid;
    }
    if (format == GridFormat::Tgf) {
        gridPath_ = path;
        return GridFault::None;
    }

    const QString tgfPath = platform::WithExtension(path, u"tgf");
    const GridFault fault = grid.WriteAsTgf(WithEasternLongitudes(grid.Header()), tgfPath);
    if (fault == GridFault::None) {
        gridPath_ = tgfPath;
    }
    return fault;
}

GridValue CGeodeticEngine::Interpolate(geodesy::LatLon point, GridMethod method) const
{
    GridFile grid(gridPath_, GridFormat::Tgf);
    return InterpolateGrid(grid, geodesy::Degrees(point.latitude), geodesy::Degrees(point.longitude), method);
}

} // namespace fieldcalc
