// Terrabook opens and projects field data: project-load a project file, track-load a track file. No other
// program reads these files, so the peer of both is OGR reading the same positions from our own GPX export
// of the data, which is written before it is timed. The lines for a quarter of the data show whether the
// time grows linearly.

#include "bench/field_survey.h"
#include "bench/harness.h"
#include "platform/output_file.h"
#include "terrabook/export/exports.h"
#include "terrabook/project/project.h"
#include "tests/terrabook/builder/field_files.h"

#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

using bench::ProjectOf;
using bench::Walk;
using terrabook::Project;

/// Reads the "tracks" layer, which has no times or heights and is OGR's fastest way to the vertices.
int CountPositionsWithOgr(const QString& gpxPath, bool hasWaypoints)
{
    const GDALDatasetUniquePtr file(GDALDataset::Open(gpxPath.toUtf8().constData(), GDAL_OF_VECTOR));
    bench::Require(file != nullptr, "OGR opens the export");
    int count = 0;
    if (hasWaypoints) {
        for (const auto& waypoint : file->GetLayerByName("waypoints")) {
            count += waypoint->GetGeometryRef() != nullptr ? 1 : 0;
        }
    }
    for (const auto& track : file->GetLayerByName("tracks")) {
        for (const OGRLineString* segment : track->GetGeometryRef()->toMultiLineString()) {
            count += segment->getNumPoints();
        }
    }
    return count;
}

void Compare(std::string_view name, const QByteArray& bytes, bool (Project::*load)(const QString&),
             int positionCount)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("field-data");
    const QString gpxPath = folder.filePath("export.gpx");
    bench::Require(platform::WriteFile(path, bytes), "the data is written");

    terrabook::StatusSink status;
    std::optional<Project> project;
    const auto loadOurs = [&] { bench::Require((project.emplace(status).*load)(path), "the data loads"); };
    // Our memory without the peer's beside it; the peer reads our export of what this load gives.
    const double ourPeak = bench::Measure(loadOurs, 1).peakMegabytes;

    const terrabook::CEntityData& data = project->Entities();
    bench::Require(project->PlaneCoordinates().size() == positionCount + data.lines.size(),
                   "all is projected");
    const bool hasWaypoints = !data.points.empty();
    bench::Require(terrabook::ExportGpx(data, gpxPath), "the export is written");
    bench::Comparison times = bench::Compare(loadOurs, [&] {
        bench::Require(CountPositionsWithOgr(gpxPath, hasWaypoints) == positionCount, "OGR reads all");
    });
    times.ours.peakMegabytes = ourPeak;
    bench::Report(name, times);
}

} // namespace

int main()
{
    GDALAllRegister();
    Compare("project-load", ProjectOf(24000, 200000), &Project::OpenProject, 224000);
    Compare("project-load-quarter", ProjectOf(6000, 50000), &Project::OpenProject, 56000);
    Compare("track-load", support::TrackFileBytes({"一天", Walk(0, 86400)}), &Project::LoadTrackFile, 86400);
    Compare("track-load-quarter", support::TrackFileBytes({"六小时", Walk(0, 21600)}),
            &Project::LoadTrackFile, 21600);
}
