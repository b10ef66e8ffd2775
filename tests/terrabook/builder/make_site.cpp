// Writes examples/site.tgs, site.trk and site.dxf: an invented building site by a lake.
// Usage: make_site FOLDER

#include "cartoview/dxf_writer.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "platform/output_file.h"
#include "terrabook/project/project.h"
#include "tests/terrabook/builder/field_files.h"

#include <QDir>
#include <QPointF>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using support::Feature;
using support::Fix;

/// Metres east and north of the site's corner.
using Outline = std::vector<QPointF>;

constexpr QPointF corner(528500, 3375200);

Outline Curve(int count, const std::function<QPointF(double)>& atFraction)
{
    Outline outline;
    for (int step = 0; step < count; ++step) {
        outline.push_back(atFraction(step / (count - 1.0)));
    }
    return outline;
}

/// An uneven ring, not quite closed.
Outline Blob(QPointF centre, double radius, int count)
{
    return Curve(count, [=](double fraction) {
        const double angle = geodesy::Radians(360.0 * fraction * (count - 1) / count);
        const double reach = radius * (1 + 0.12 * std::sin(3 * angle + 1) + 0.06 * std::cos(5 * angle));
        return centre + QPointF(1.3 * std::cos(angle), std::sin(angle)) * reach;
    });
}

Outline Rectangle(double east, double north, double width, double depth)
{
    return {{east, north}, {east + width, north}, {east + width, north + depth}, {east, north + depth}};
}

Outline Road(int count, double offset)
{
    return Curve(count,
                 [=](double t) { return QPointF(600 * t, 170 + offset + 50 * t + 28 * std::sin(6 * t)); });
}

class Survey {
public:
    Survey()
    {
        const terrabook::ConfigSettings settings;
        transform_.SetDestinationEllipsoid(settings.da, settings.df);
        transform_.SetProjection(terrabook::SurveyProjection(settings));
    }

    std::vector<Fix> Walk(const Outline& outline, int secondsApart = 40)
    {
        std::vector<Fix> fixes;
        for (const QPointF& place : outline) {
            Fix& fix = fixes.emplace_back();
            double height = 0;
            const QPointF plane = corner + place;
            if (!transform_.xyhToBLH(plane.y(), plane.x(), 0, fix.latitude, fix.longitude, height)) {
                std::abort();
            }
            fix.latitude = geodesy::Degrees(fix.latitude);
            fix.longitude = geodesy::Degrees(fix.longitude);
            fix.height = static_cast<float>(24 + place.y() / 47 + place.x() / 310);
            fix.time = time_ += secondsApart;
            fix.satellites = 9 + time_ / 700 % 5;
        }
        return fixes;
    }

private:
    cartoview::CCoordinateTransform transform_;
    std::int32_t time_ = support::surveyDay;
};

std::vector<Feature> Features(Survey& survey)
{
    std::vector<Feature> features;
    const auto addPoints = [&](const char* name, const Outline& places) {
        int number = 0;
        for (const Fix& fix : survey.Walk(places, 180)) {
            features.push_back(support::PointFeature(platform::Format("{}{}", name, ++number), fix));
        }
    };
    addPoints("控制点", {{20, 30}, {30, 420}, {560, 430}, {570, 20}});
    addPoints("电杆", Curve(6, [](double t) { return QPointF(40 + 500 * t, 248 + 22 * t); }));
    addPoints("检查井", {{90, 150}, {210, 160}, {320, 140}});
    features.push_back(support::LineFeature("进场道路", survey.Walk(Road(9, 0))));
    features.push_back(
        support::LineFeature("排水沟", survey.Walk({{70, 60}, {190, 45}, {300, 70}, {372, 72}})));
    features.push_back(support::SurfaceFeature("一号地块", survey.Walk(Rectangle(70, 290, 150, 105))));
    features.push_back(support::SurfaceFeature(
        "二号地块", survey.Walk({{245, 290}, {380, 298}, {392, 360}, {335, 400}, {245, 395}})));
    features.push_back(support::SurfaceFeature("鱼塘", survey.Walk(Blob({455, 80}, 48, 14))));
    return features;
}

support::Track Patrol(Survey& survey)
{
    const Outline route = Curve(160, [](double t) { return QPointF(420 + 130 * t, 300 + 95 * t * t); });
    double length = 0;
    for (std::size_t step = 1; step < route.size(); ++step) {
        length += std::hypot(route[step].x() - route[step - 1].x(), route[step].y() - route[step - 1].y());
    }
    return {"巡查", survey.Walk(route, 1), length};
}

bool WriteBaseMap(const QString& path)
{
    cartoview::CDxfWriter dxf(path, corner.x() - 20, corner.y() - 20, corner.x() + 620, corner.y() + 470);
    const std::pair<const char*, int> layers[] = {{"等高线", 43}, {"道路", 8}, {"房屋", 252}, {"水系", 151}};
    dxf.WriterTableLayers(std::size(layers));
    for (const auto& [name, colorNumber] : layers) {
        dxf.AddTableLayer(name, colorNumber);
    }
    dxf.EndTableLayers();

    const auto draw = [&](const char* layer, const Outline& outline, bool closed) {
        dxf.WritePolyline(layer, static_cast<int>(outline.size()), closed);
        for (const QPointF& place : outline) {
            dxf.WriteLineVertex(corner.x() + place.x(), corner.y() + place.y(), 0);
        }
        dxf.EndPolyline();
    };
    dxf.WriterSectionEntities();
    for (const double radius : {15, 32, 50, 68}) {
        draw("等高线", Blob({500, 365}, radius, 48), true);
    }
    draw("道路", Road(40, -9), false);
    draw("道路", Road(40, 9), false);
    for (const double east : {70, 130, 190, 250}) {
        draw("房屋", Rectangle(east, 90, 42, 28), true);
    }
    draw("水系", Blob({455, 80}, 56, 48), true);
    dxf.EndSectionEntities();
    return dxf.Finish();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_site FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(argv[1]);
    Survey survey;
    const bool written =
        platform::WriteFile(folder.filePath("site.tgs"), support::ProjectFileBytes(Features(survey))) &&
        platform::WriteFile(folder.filePath("site.trk"), support::TrackFileBytes(Patrol(survey))) &&
        WriteBaseMap(folder.filePath("site.dxf"));
    return written ? 0 : 1;
}
