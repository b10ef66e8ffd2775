#include "fieldcalc/road/key_point_reports.h"

#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/road/html_report.h"
#include "fieldcalc/road/kml_writer.h"
#include "geodesy/angles.h"

namespace fieldcalc {
namespace {

/// Adds points at height 0, with a line from each to the next. Fails when one has no place on the globe.
template <typename NamedPoint>
RoadResult AddChain(CKmlWriter& writer, std::span<const NamedPoint> chain, const JobParameter& job,
                    const QString& path)
{
    CGeodeticEngine engine;
    for (const NamedPoint& link : chain) {
        const auto place = engine.TransformInverse({link.point.north, link.point.east, 0}, job);
        if (!place) {
            if (const std::optional<double> distance = engine.BeyondZone()) {
                return {.fault = RoadFault::BeyondZone, .path = path, .zoneDistance = *distance};
            }
            return {RoadFault::NotOnTheGlobe, path};
        }
        const KmlPointData point{link.name, geodesy::Degrees(place->latitude),
                                 geodesy::Degrees(place->longitude), place->height};
        if (&link != &chain.front()) {
            writer.lines.push_back({writer.points.back(), point});
        }
        writer.points.push_back(point);
    }
    return {};
}

} // namespace

RoadResult AddKeyPointHtml(RoadFileSet& files, const QString& path, std::span<const StakeData> keyPoints)
{
    CHtmlReport report;
    report.title = "中桩设计表";
    report.rows.assign(keyPoints.begin(), keyPoints.end());
    return files.Add(path, report.Document().toStdString());
}

RoadResult AddKeyPointKml(RoadFileSet& files, const QString& path, const QString& roadName,
                          std::span<const StakeData> keyPoints,
                          std::span<const IntersectionPoint> intersections, const JobParameter& job)
{
    CKmlWriter writer;
    writer.SetFolderName(roadName);
    if (RoadResult added = AddChain(writer, keyPoints, job, path); !added) {
        return added;
    }
    if (RoadResult added = AddChain(writer, intersections, job, path); !added) {
        return added;
    }
    return files.Add(path, writer.Document());
}

} // namespace fieldcalc
