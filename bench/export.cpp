// Terrabook's six exports of a day's project: 24,000 points, 1,000 lines and 1,000 surfaces of 100 vertices,
// and a track of 86,400 fixes. The peer for Excel, GPX, DXF and KML is ogr2ogr writing the same features
// into that format from a GeoPackage, timed whole; the text listing and the Torv list have none.

#include "bench/field_survey.h"
#include "bench/harness.h"
#include "platform/output_file.h"
#include "terrabook/export/exports.h"
#include "terrabook/project/calc_tool.h"
#include "terrabook/project/project.h"
#include "tests/terrabook/builder/field_files.h"

#include <QTemporaryDir>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <set>

namespace {

using namespace terrabook;

/// Counts the steps of the progress bar.
struct ProgressCount : StatusSink {
    void SetProgress(int percent) override { percents.insert(percent); }
    std::set<int> percents;
};

/// Writes the features of the project into a GeoPackage, in the layers that each peer reads.
class PeerSource {
public:
    PeerSource(const CEntityData& data, const QString& path)
    {
        GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
        dataset_.reset(driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
        bench::Require(dataset_ != nullptr, "the GeoPackage is made");
        wgs84_.importFromEPSG(4326);
        wgs84_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        AddGeographic(data);
        AddPlane(data);
        AddRows(data);
    }

private:
    OGRLayer* NewLayer(const char* name, OGRwkbGeometryType type, bool geographic,
                       const std::vector<const char*>& textFields = {"name"})
    {
        OGRLayer* layer = dataset_->CreateLayer(name, geographic ? &wgs84_ : nullptr, type, nullptr);
        for (const char* field : textFields) {
            OGRFieldDefn definition(field, OFTString);
            layer->CreateField(&definition);
        }
        bench::Require(dataset_->StartTransaction() == OGRERR_NONE, "a transaction begins");
        return layer;
    }

    /// A text field of that name, unless it is empty.
    void Add(OGRLayer* layer, const QString& name, OGRGeometry* geometry, const char* field = "name")
    {
        OGRFeature feature(layer->GetLayerDefn());
        if (!name.isEmpty()) {
            feature.SetField(field, name.toUtf8().constData());
        }
        feature.SetGeometryDirectly(geometry);
        bench::Require(layer->CreateFeature(&feature) == OGRERR_NONE, "a feature is added");
    }

    void Commit() { bench::Require(dataset_->CommitTransaction() == OGRERR_NONE, "the layer is saved"); }

    template <typename Vertices, typename Place>
    static OGRLineString* LineOf(const Vertices& vertices, Place place)
    {
        auto* line = new OGRLineString;
        for (const auto& vertex : vertices) {
            const auto [x, y, z] = place(vertex);
            line->addPoint(x, y, z);
        }
        return line;
    }

    static OGRPolygon* PolygonOf(OGRLineString* outline)
    {
        auto* ring = new OGRLinearRing;
        ring->addSubLineString(outline);
        delete outline;
        ring->closeRings();
        auto* polygon = new OGRPolygon;
        polygon->addRingDirectly(ring);
        return polygon;
    }

    /// For GPX and KML: longitude, latitude and height.
    void AddGeographic(const CEntityData& data)
    {
        const auto place = [](const Position& position) {
            return std::tuple{position.longitude, position.latitude, position.height};
        };
        OGRLayer* points = NewLayer("points", wkbPoint25D, true);
        for (const CPointInfo& point : data.points) {
            Add(points, point.name, new OGRPoint(point.longitude, point.latitude, point.height));
        }
        Commit();
        OGRLayer* tracks = NewLayer("tracks", wkbLineString25D, true);
        for (const CTrackInfo& track : data.tracks) {
            Add(tracks, track.name, LineOf(track.points, place));
        }
        for (const CLineInfo& line : data.lines) {
            Add(tracks, line.name, LineOf(line.vertices, place));
        }
        for (const CSurfaceInfo& surface : data.surfaces) {
            OGRLineString* outline = LineOf(surface.vertices, place);
            outline->addPoint(outline->getX(0), outline->getY(0), outline->getZ(0));
            Add(tracks, surface.name, outline);
        }
        Commit();
        OGRLayer* lines = NewLayer("lines", wkbLineString25D, true);
        for (const CLineInfo& line : data.lines) {
            Add(lines, line.name, LineOf(line.vertices, place));
        }
        Commit();
        OGRLayer* surfaces = NewLayer("surfaces", wkbPolygon25D, true);
        for (const CSurfaceInfo& surface : data.surfaces) {
            Add(surfaces, surface.name, PolygonOf(LineOf(surface.vertices, place)));
        }
        Commit();
    }

    /// For DXF: east and north, with a text for each entity.
    void AddPlane(const CEntityData& data)
    {
        const auto place = [](const Position& position) {
            return std::tuple{position.plane.y, position.plane.x, 0.0};
        };
        OGRLayer* entities = NewLayer("drawing", wkbUnknown, false, {"OGR_STYLE"});
        const auto addLabel = [&](const QString& name, const CoorXyh& plane) {
            const QString style = QString(R"(LABEL(t:"%1",s:1g))").arg(name);
            Add(entities, style, new OGRPoint(plane.y, plane.x), "OGR_STYLE");
        };
        for (const CPointInfo& point : data.points) {
            Add(entities, {}, new OGRPoint(point.plane.y, point.plane.x));
            addLabel(point.name, point.plane);
        }
        for (const CLineInfo& line : data.lines) {
            Add(entities, {}, LineOf(line.vertices, place));
            addLabel(line.name, line.vertices[line.vertices.size() / 2].plane);
        }
        for (const CSurfaceInfo& surface : data.surfaces) {
            OGRLineString* outline = LineOf(surface.vertices, place);
            outline->addPoint(outline->getX(0), outline->getY(0));
            Add(entities, {}, outline);
            addLabel(surface.name, surface.vertices.front().plane);
        }
        Commit();
    }

    /// For Excel: the rows of the three sheets, without geometry.
    void AddRows(const CEntityData& data)
    {
        const auto addSheet = [this](const char* layerName, const auto& rowsOf) {
            OGRLayer* layer = NewLayer(layerName, wkbNone, false, {"name", "time", "duration"});
            for (const char* field : {"index", "satellites"}) {
                OGRFieldDefn definition(field, OFTInteger);
                layer->CreateField(&definition);
            }
            for (const char* field : {"north", "east", "height", "pdop", "accuracy"}) {
                OGRFieldDefn definition(field, OFTReal);
                layer->CreateField(&definition);
            }
            rowsOf([layer](int index, const QString& name, const auto& observation, const CoorXyh& plane) {
                OGRFeature feature(layer->GetLayerDefn());
                feature.SetField("index", index);
                feature.SetField("name", name.toUtf8().constData());
                feature.SetField("north", plane.x);
                feature.SetField("east", plane.y);
                feature.SetField("height", plane.h);
                feature.SetField("satellites", observation.satellites);
                feature.SetField("pdop", observation.pdop);
                feature.SetField("accuracy", observation.accuracy);
                feature.SetField("time", CCalcTool::FormatTime(observation.time).toUtf8().constData());
                bench::Require(layer->CreateFeature(&feature) == OGRERR_NONE, "a row is added");
            });
            Commit();
        };
        addSheet("point_rows", [&](const auto& add) {
            int index = 0;
            for (const CPointInfo& point : data.points) {
                add(++index, point.name, point, point.plane);
            }
        });
        const auto figureRows = [](const auto& figures) {
            return [&figures](const auto& add) {
                int index = 0;
                for (const Figure& figure : figures) {
                    add(++index, figure.name, figure, figure.plane);
                    for (const PointDetail& vertex : figure.vertices) {
                        add(index, figure.name, vertex, vertex.plane);
                    }
                }
            };
        };
        addSheet("line_rows", figureRows(data.lines));
        addSheet("surface_rows", figureRows(data.surfaces));
    }

    GDALDatasetUniquePtr dataset_;
    OGRSpatialReference wgs84_;
};

struct Kind {
    const char* name;
    ExportType type;
    const char* extension;
    QStringList peer; ///< driver and layers; none for a format without a peer
    bool reportsProgress;
};

} // namespace

int main()
{
    GDALAllRegister();
    const QTemporaryDir folder;
    const QString projectPath = folder.filePath("day.tgs");
    const QString trackPath = folder.filePath("day.trk");
    bench::Require(platform::WriteFile(projectPath, bench::ProjectOf(24000, 200000, 1000)),
                   "the project is written");
    bench::Require(platform::WriteFile(trackPath, support::TrackFileBytes({"一天", bench::Walk(0, 86400)})),
                   "the track is written");
    ProgressCount status;
    Project project(status);
    bench::Require(project.OpenProject(projectPath) && project.LoadTrackFile(trackPath), "the data loads");
    const CEntityData& data = project.Entities();
    bench::Require(data.points.size() == 24000 && data.lines.size() == 1000 && data.surfaces.size() == 1000,
                   "the project is whole");
    const QString source = folder.filePath("peer.gpkg");
    const PeerSource peerSource(data, source);

    const Kind kinds[] = {
        {"export-xlsx", ExportType::Excel, "xlsx", {"XLSX", "point_rows", "line_rows", "surface_rows"}, true},
        {"export-gpx",
         ExportType::Gpx,
         "gpx",
         {"GPX", "points", "tracks", "-lco", "FORCE_GPX_TRACK=YES"},
         false},
        {"export-dxf", ExportType::Dxf, "dxf", {"DXF", "drawing"}, false},
        {"export-text", ExportType::Text, "txt", {}, true},
        {"export-kml", ExportType::Kml, "kml", {"KML", "points", "lines", "surfaces"}, true},
        {"export-torv", ExportType::TorvDat, "dat", {}, true},
    };
    for (const Kind& kind : kinds) {
        const QString path = folder.filePath(QString("ours.") + kind.extension);
        status.percents.clear();
        const auto writeOurs = [&] {
            bench::Require(WriteExport(project, path, kind.type, {}, status).written, kind.name);
        };
        const auto requireProgress = [&] {
            bench::Require(!kind.reportsProgress || status.percents.size() >= 2, "the progress bar moves");
        };
        if (kind.peer.isEmpty()) {
            const bench::Measurement ours = bench::Measure(writeOurs);
            requireProgress();
            bench::ReportWithoutPeer(kind.name, ours);
            continue;
        }
        const QString peerPath = folder.filePath(QString("peer.") + kind.extension);
        const bench::Comparison times = bench::Compare(writeOurs, [&] {
            QFile::remove(peerPath);
            bench::RunProgram("ogr2ogr",
                              QStringList{"-f", kind.peer.front(), peerPath, source} + kind.peer.mid(1));
        });
        requireProgress();
        bench::Report(kind.name, times);
    }
}
