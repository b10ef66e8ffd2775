#pragma once

#include "terrabook/project/entities.h"
#include "terrabook/project/status_sink.h"

/// The six exports. Each returns whether the whole file was written, and otherwise leaves an earlier
/// file of that name as it was. Those in plane coordinates fail when a place has none. Only GPX has the
/// tracks.
///
/// `WriteExport` gives those in plane coordinates only the entities that the view shows: one with a
/// place beyond the reach of the projection is left out and counted, and the export fails when it
/// leaves out all there are.
namespace terrabook {

class Project;

/// In the order of the export dialog's list.
enum class ExportType { Kml, TorvDat, Gpx, Excel, Text, Dxf };

enum class CoordinateForm { Plane, DegreesMinutesSeconds, DecimalDegrees };

struct ExcelOptions {
    bool latLonHeaders = false;
    CoordinateForm form = CoordinateForm::Plane;
};

struct ExportOutcome {
    bool written = false;

    /// Labels with a character beyond U+FFFF, which the format cannot carry and which became U+FFFD.
    int labelsWithLostCharacters = 0;

    /// Entities not written, having a place beyond the reach of the projection.
    int entitiesLeftOut = 0;
};

/// Runs the export of that type.
[[nodiscard]] ExportOutcome WriteExport(const Project& project, const QString& path, ExportType type,
                                        const ExcelOptions& options, StatusSink& status);

[[nodiscard]] bool ExportKml(const CEntityData& data, const QString& path, StatusSink& status);
[[nodiscard]] bool ExportGpx(const CEntityData& data, const QString& path);
[[nodiscard]] ExportOutcome ExportDxf(const CEntityData& data, const QString& path);

/// "name,name,east,north,height" for every point.
[[nodiscard]] bool ExportTorvDat(const CEntityData& data, const QString& path, StatusSink& status);

[[nodiscard]] bool ExportText(const CEntityData& data, std::int32_t creationTime, const QString& path,
                              StatusSink& status);

/// An .xlsx workbook, which the desktop is then asked to open.
[[nodiscard]] bool ExportExcel(const CEntityData& data, const QString& path, const ExcelOptions& options,
                               StatusSink& status);

} // namespace terrabook
