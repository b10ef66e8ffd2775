#include "terrabook/export/exports.h"

#include "terrabook/project/project.h"

namespace terrabook {
namespace {

[[nodiscard]] bool InPlaneCoordinates(ExportType type, const ExcelOptions& options)
{
    return type == ExportType::Dxf || type == ExportType::TorvDat ||
           (type == ExportType::Excel && options.form == CoordinateForm::Plane);
}

/// What the export writes: the Torv list has only the points, and none has the tracks.
[[nodiscard]] CEntityData Written(CEntityData data, ExportType type)
{
    data.tracks.clear();
    if (type == ExportType::TorvDat) {
        data.lines.clear();
        data.surfaces.clear();
    }
    return data;
}

[[nodiscard]] int CountLeftOut(const CEntityData& data, ExportType type)
{
    const int points = CountLeftOut(data.points);
    return type == ExportType::TorvDat ? points
                                       : points + CountLeftOut(data.lines) + CountLeftOut(data.surfaces);
}

ExportOutcome WriteData(const CEntityData& data, std::int32_t creationTime, const QString& path,
                        ExportType type, const ExcelOptions& options, StatusSink& status)
{
    switch (type) {
    case ExportType::Kml:
        return {ExportKml(data, path, status)};
    case ExportType::TorvDat:
        return {ExportTorvDat(data, path, status)};
    case ExportType::Gpx:
        return {ExportGpx(data, path)};
    case ExportType::Excel:
        return {ExportExcel(data, path, options, status)};
    case ExportType::Text:
        return {ExportText(data, creationTime, path, status)};
    case ExportType::Dxf:
        return ExportDxf(data, path);
    }
    return {};
}

} // namespace

ExportOutcome WriteExport(const Project& project, const QString& path, ExportType type,
                          const ExcelOptions& options, StatusSink& status)
{
    const CEntityData& data = project.Entities();
    const int leftOut = InPlaneCoordinates(type, options) ? CountLeftOut(data, type) : 0;
    if (leftOut == 0) {
        return WriteData(data, project.CreationTime(), path, type, options, status);
    }
    const CEntityData placed = WithoutLeftOut(Written(data, type));
    ExportOutcome outcome;
    if (placed.points.size() + placed.lines.size() + placed.surfaces.size() > 0) {
        outcome = WriteData(placed, project.CreationTime(), path, type, options, status);
    }
    outcome.entitiesLeftOut = leftOut;
    return outcome;
}

} // namespace terrabook
