// Terrabook opens and projects field data, against OGR reading the same data from our GPX export.
// The lines for a quarter of the data show whether the time grows linearly.

#include "bench/harness.h"
#include "platform/output_file.h"
#include "terrabook/export/exports.h"
#include "terrabook/project/project.h"
#include "tests/terrabook/builder/field_files.h"

#include <QTemporaryDir>

#include <cmath>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

using terrabook::Project;

/// A walk that winds over a few kilometres, one fix a second.
std::vector<support::Fix> Walk(int firstStep, int count)
{
    std::vector<support::Fix> fixes;
    for (int step = firstStep; step < firstStep + count; ++step) {
        fixes.push_back({.latitude = 30.5 + 0.02 * std::sin(step * 7e-4),
                         .longitude = 114.3 + 0.02 * std::cos(step * 3e-4),
                         .time = support::surveyDay + step});
    }
    return fixes;
}

QByteArray ProjectOf(int pointCount, int vertexCount)
{
    constexpr int verticesPerLine = 100;
    std::vector<support::Feature> features;
    for (const support::Fix& fix : Walk(0, pointCount)) {
        features.push_back(support::PointFeature(QString("测点%1").arg(features.size()), fix));
    }
    for (int step = 0; step < vertexCount; step += verticesPerLine) {
        features.push_back(support::LineFeature(QString("测线%1").arg(step), Walk(step, verticesPerLine)));
    }
    return support::ProjectFileBytes(features);
}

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
    const bench::Measurement ours =
        bench::Measure([&] { bench::Require((project.emplace(status).*load)(path), "the data loads"); });

    const terrabook::CEntityData& data = project->Entities();
    bench::Require(project->PlaneCoordinates().size() == positionCount + data.lines.size(),
                   "all is projected");
    bench::Require(terrabook::ExportGpx(data, gpxPath), "the export is written");
    const bench::Measurement peer = bench::Measure([&] {
        bench::Require(CountPositionsWithOgr(gpxPath, !data.points.empty()) == positionCount,
                       "OGR reads all");
    });
    bench::Report(name, ours, peer);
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
