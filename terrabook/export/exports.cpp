#include "terrabook/export/exports.h"

#include "terrabook/project/project.h"

namespace terrabook {

ExportOutcome WriteExport(const Project& project, const QString& path, ExportType type,
                          const ExcelOptions& options, StatusSink& status)
{
    const CEntityData& data = project.Entities();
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
        return {ExportText(data, project.CreationTime(), path, status)};
    case ExportType::Dxf:
        return ExportDxf(data, path);
    }
    return {};
}

} // namespace terrabook
