#include "fieldcalc/transform/known_point_file.h"

#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <cmath>

namespace fieldcalc {
namespace {

enum PointCode { HorizontalOnly = 1450, HorizontalAndVertical = 1451, VerticalOnly = 1452 };

PointCode CodeOf(const ControlPoint& point)
{
    if (!point.UsesHorizontal()) {
        return VerticalOnly;
    }
    return point.UsesVertical() ? HorizontalAndVertical : HorizontalOnly;
}

/// The field software expects the values in use rounded down to 10 m.
QString Coordinate(QString text, bool used)
{
    constexpr double step = 10;
    if (used) {
        return platform::FixedText(std::floor(platform::LeadingNumber(text) / step) * step, 0);
    }
    while (text.startsWith(u' ')) {
        text.remove(0, 1);
    }
    return text;
}

} // namespace

bool WriteKnownPointFile(const QString& path, const std::vector<ControlPoint>& points)
{
    platform::OutputFile file(path);
    for (const ControlPoint& point : points) {
        if (point.UsesHorizontal() || point.UsesVertical()) {
            file.WriteLine(platform::Format("{} {} {} {} {} 1", point.name, fmt::underlying(CodeOf(point)),
                                            Coordinate(point.north, point.UsesHorizontal()),
                                            Coordinate(point.east, point.UsesHorizontal()),
                                            Coordinate(point.height, point.UsesVertical())));
        }
    }
    return file.Commit();
}

} // namespace fieldcalc
