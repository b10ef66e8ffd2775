#include "terrabook/export/exports.h"
#include "terrabook/export/gpx_file.h"

namespace terrabook {
namespace {

template <typename Point>
void WriteTrackPoint(CGPXFile& file, const Point& point)
{
    file.NewPoint(point.latitude, point.longitude);
    file.AddElevation(point.height);
    file.AddTime(point.time);
}

template <typename Point>
void WriteTrack(CGPXFile& file, const QString& name, const std::vector<Point>& points)
{
    file.NewTrack();
    file.AddName(name);
    file.NewSegment();
    for (const Point& point : points) {
        WriteTrackPoint(file, point);
    }
}

} // namespace

bool ExportGpx(const CEntityData& data, const QString& path)
{
    CGPXFile file(path, "gnss", /*withDescription=*/false, GetDataBounds(data));
    for (const CPointInfo& point : data.points) {
        file.NewWaypoint(point.latitude, point.longitude);
        file.AddElevation(point.height);
        file.AddName(point.name);
    }
    for (const CTrackInfo& track : data.tracks) {
        WriteTrack(file, track.name, track.points);
    }
    for (const CLineInfo& line : data.lines) {
        WriteTrack(file, line.name, line.vertices);
    }
    for (const CSurfaceInfo& surface : data.surfaces) {
        WriteTrack(file, surface.name, surface.vertices);
        if (!surface.vertices.empty()) {
            WriteTrackPoint(file, surface.vertices.front());
        }
    }
    return file.Close();
}

} // namespace terrabook
