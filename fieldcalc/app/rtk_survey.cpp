#include "fieldcalc/app/rtk_survey.h"

#include "platform/lines.h"
#include "platform/numbers.h"

namespace fieldcalc {
namespace {

enum Field { Name = 0, Latitude = 1, Longitude = 2, Height = 3, AntennaHeight = 6 };

std::optional<SurveyedPoint> PointOf(const platform::Fields& fields)
{
    const auto latitude = platform::ParseFieldNumber(fields.Text(Latitude));
    const auto longitude = platform::ParseFieldNumber(fields.Text(Longitude));
    const auto height = platform::ParseFieldNumber(fields.Text(Height));
    const auto antennaHeight = platform::ParseFieldNumber(fields.Text(AntennaHeight));
    if (!latitude || !longitude || !height || !antennaHeight) {
        return std::nullopt;
    }
    return SurveyedPoint{fields.Text(Name), {*latitude, *longitude, *height}, *antennaHeight};
}

} // namespace

std::optional<RtkSurvey> ReadRtkSurvey(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return std::nullopt;
    }
    RtkSurvey survey;
    for (qsizetype index = 0; index < lines->size(); ++index) {
        const QString& line = lines->at(index);
        if (line.contains("Rem")) {
            survey.remarks.append(line);
        } else if (line.isEmpty()) {
            continue;
        } else if (const std::optional<SurveyedPoint> point = PointOf(platform::Fields(line))) {
            survey.points.push_back(*point);
        } else if (!survey.nonNumericLine) {
            survey.nonNumericLine = index + 1;
        }
    }
    return survey;
}

} // namespace fieldcalc
