#include "platform/escape.h"
#include "platform/format.h"
#include "platform/output_file.h"
#include "terrabook/export/exports.h"

#include <string>
#include <string_view>

namespace terrabook {
namespace {

constexpr std::string_view head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<kml xmlns=\"http://earth.google.com/kml/2.1\">\n"
                                  "<Document>\n";
constexpr std::string_view tail = "</Document>\n"
                                  "</kml>\n";

// A placemark takes the name, the number of its style if it has one, and the coordinates.
constexpr std::string_view pointPlacemark = "  <Placemark>\n"
                                            "    <name>{}</name>\n"
                                            "    <styleUrl>style0</styleUrl>\n"
                                            "    <Point>\n"
                                            "      <coordinates>{}</coordinates>\n"
                                            "\t\t</Point>\n"
                                            "  </Placemark>\n";
constexpr std::string_view linePlacemark = "  <Placemark>\n"
                                           "    <name>{}</name>\n"
                                           "    <styleUrl>#Line-Style-{}</styleUrl>\n"
                                           "    <LineString>\n"
                                           "      <coordinates>{}</coordinates>\n"
                                           "\t\t</LineString>\n"
                                           "  </Placemark>\n";
constexpr std::string_view surfacePlacemark = "  <Placemark>\n"
                                              "    <name>{}</name>\n"
                                              "    <styleUrl>#Area-Style-{}</styleUrl>\n"
                                              "    <Polygon>\n"
                                              "      <outerBoundaryIs>\n"
                                              "    <LinearRing>\n"
                                              "      <coordinates>{}</coordinates>\n"
                                              "\t\t</LinearRing>\n"
                                              "      </outerBoundaryIs>\n"
                                              "    </Polygon>\n"
                                              "  </Placemark>\n";
constexpr std::string_view lineStyle = "  <Style id=\"Line-Style-{}\">\n"
                                       "    <LineStyle>\n"
                                       "      <color>ff0000ff</color>\n"
                                       "      <width>1</width>\n"
                                       "    </LineStyle>\n"
                                       "  </Style>\n";
constexpr std::string_view surfaceStyle = "  <Style id=\"Area-Style-{}\">\n"
                                          "    <LineStyle>\n"
                                          "      <color>ff808080</color>\n"
                                          "      <width>1</width>\n"
                                          "    </LineStyle>\n"
                                          "    <PolyStyle>\n"
                                          "      <color>ff808080</color>\n"
                                          "    </PolyStyle>\n"
                                          "  </Style>\n";

std::string Triple(const Position& position)
{
    return fmt::format("{:.6f},{:.6f},{:.6f}", position.longitude, position.latitude, position.height);
}

std::string VertexTriples(const Figure& figure)
{
    std::string text;
    for (const PointDetail& vertex : figure.vertices) {
        text += Triple(vertex) + ' ';
    }
    return text;
}

/// KML wants a ring to end where it starts.
std::string RingTriples(const Figure& surface)
{
    const std::vector<PointDetail>& vertices = surface.vertices;
    const bool open = !vertices.empty() && Triple(vertices.front()) != Triple(vertices.back());
    return VertexTriples(surface) + (open ? Triple(vertices.front()) + ' ' : "");
}

} // namespace

bool ExportKml(const CEntityData& data, const QString& path, StatusSink& status)
{
    platform::OutputFile file(path);
    if (file.Failed()) {
        return false;
    }
    // Writes a piece of text for each entity of a kind, given the entity and its number.
    const auto writeStep = [&](const auto& entities, const QString& statusText, int percent, auto textOf) {
        if (!entities.empty()) {
            status.BeginStep(statusText, percent);
        }
        int number = 0;
        for (const auto& entity : entities) {
            file.Write(textOf(entity, ++number));
        }
    };
    using platform::EscapeMarkup;

    file.Write(head);
    writeStep(data.points, "提示：正在写入点有关数据...", 20, [](const CPointInfo& point, int) {
        return fmt::format(pointPlacemark, EscapeMarkup(point.name), Triple(point));
    });
    writeStep(data.lines, "提示：正在写入线有关数据...", 40, [](const Figure& line, int number) {
        return fmt::format(linePlacemark, EscapeMarkup(line.name), number, VertexTriples(line));
    });
    writeStep(data.surfaces, "提示：正在写入面有关数据...", 60, [](const Figure& surface, int number) {
        return fmt::format(surfacePlacemark, EscapeMarkup(surface.name), number, RingTriples(surface));
    });
    writeStep(data.lines, "提示：正在写入线的属性信息...", 70,
              [](const Figure&, int number) { return fmt::format(lineStyle, number); });
    writeStep(data.surfaces, "提示：正在写入面的属性信息...", 80,
              [](const Figure&, int number) { return fmt::format(surfaceStyle, number); });
    file.Write(tail);
    return file.Commit();
}

} // namespace terrabook
