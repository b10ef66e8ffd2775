#include "fieldcalc/app/rtk_survey.h"

#include "platform/lines.h"

namespace fieldcalc {
namespace {

enum Field { Name = 0, Latitude = 1, Longitude = 2, Height = 3, AntennaHeight = 6 };

SurveyedPoint PointOf(const platform::Fields& fields)
{
    return {fields.Text(Name),
            {fields.Number(Latitude), fields.Number(Longitude), fields.Number(Height)},
            fields.Number(AntennaHeight)};
}

} // namespace

std::optional<RtkSurvey> ReadRtkSurvey(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return std::nullopt;
    }
    RtkSurvey survey;
    for (const QString& line : *lines) {
        if (line.contains("Rem")) {
            survey.remarks.append(line);
        } else if (!line.isEmpty()) {
            survey.points.push_back(PointOf(platform::Fields(line)));
        }
    }
    return survey;
}

} // namespace fieldcalc
