#include "fieldcalc/transform/control_point_file.h"

#include "platform/cp936.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <array>

namespace fieldcalc {
namespace {

constexpr std::array fileFields{&ControlPoint::name,
                                &ControlPoint::north,
                                &ControlPoint::east,
                                &ControlPoint::height,
                                &ControlPoint::latitude,
                                &ControlPoint::longitude,
                                &ControlPoint::ellipsoidalHeight,
                                &ControlPoint::horizontalResidual,
                                &ControlPoint::verticalResidual,
                                &ControlPoint::useHorizontal,
                                &ControlPoint::useVertical};

ControlPoint ParseLine(const QString& line)
{
    const platform::Fields fields(line);
    ControlPoint point;
    qsizetype index = 0;
    for (const auto field : fileFields) {
        point.*field = fields.Text(index++);
    }
    return point;
}

QString Fixed(const QString& text, int decimals)
{
    const std::optional<double> number = platform::ParseFieldNumber(text);
    return number ? platform::FixedText(*number, decimals) : text;
}

QString Metres(const QString& text)
{
    return Fixed(text, 4);
}

QString Angle(const QString& text)
{
    return Fixed(text, 10);
}

} // namespace

QStringList ControlPoint::Texts() const
{
    QStringList texts;
    for (const auto field : fileFields) {
        texts.append(this->*field);
    }
    return texts;
}

std::optional<ControlNumbers> ControlPoint::Numbers() const
{
    bool holdsNumbers = true;
    const auto number = [&holdsNumbers](const QString& text) {
        const std::optional<double> value = platform::ParseFieldNumber(text);
        holdsNumbers = holdsNumbers && value.has_value();
        return value.value_or(0);
    };
    const ControlNumbers numbers{{number(north), number(east), number(height)},
                                 {number(latitude), number(longitude), number(ellipsoidalHeight)}};
    return holdsNumbers ? std::optional(numbers) : std::nullopt;
}

void ControlPoint::SetUse(bool horizontal, bool vertical)
{
    useHorizontal = horizontal ? "Y" : "N";
    useVertical = vertical ? "Y" : "N";
}

ControlPoint ControlPoint::InLibraryForm() const
{
    return {.name = name,
            .north = Metres(north),
            .east = Metres(east),
            .height = Metres(height),
            .latitude = Angle(latitude),
            .longitude = Angle(longitude),
            .ellipsoidalHeight = Metres(ellipsoidalHeight),
            .useHorizontal = platform::AlignRight(useHorizontal, 1),
            .useVertical = platform::AlignRight(useVertical, 1)};
}

std::optional<std::vector<ControlPoint>> ReadControlPoints(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return std::nullopt;
    }
    std::vector<ControlPoint> points;
    for (const QString& line : *lines) {
        if (!line.trimmed().isEmpty()) {
            points.push_back(ParseLine(line));
        }
    }
    return points;
}

bool WriteControlPoints(const QString& path, const std::vector<ControlPoint>& points)
{
    platform::OutputFile file(path);
    for (const ControlPoint& point : points) {
        file.WriteLine(point.Texts().join(u',') + u',');
    }
    return file.Commit();
}

} // namespace fieldcalc
