#include "fieldcalc/app/rtk_survey.h"

#include "platform/lines.h"
#include "platform/numbers.h"

namespace fieldcalc {
namespace {

enum Field { Name = 0, Latitude = 1, Longitude = 2, Height = 3, AntennaHeight = 6 };

std::optional<DmsPoint> PositionOf(const platform::Fields& fields)
{
    const auto latitude = platform::ParseFieldNumber(fields.Text(Latitude));
    const auto longitude = platform::ParseFieldNumber(fields.Text(Longitude));
    const auto height = platform::ParseFieldNumber(fields.Text(Height));
    if (!latitude || !longitude || !height) {
        return std::nullopt;
    }
    return DmsPoint{*latitude, *longitude, *height};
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
            continue;
        }
        if (line.isEmpty()) {
            continue;
        }
        const platform::Fields fields(line);
        const std::optional<DmsPoint> position = PositionOf(fields);
        if (!position) {
            survey.nonNumericLine = survey.nonNumericLine.value_or(index + 1);
            continue;
        }
        const std::optional<double> antennaHeight = platform::ParseFieldNumber(fields.Text(AntennaHeight));
        if (!antennaHeight) {
            survey.nonNumericAntennaLine = survey.nonNumericAntennaLine.value_or(index + 1);
        }
        survey.points.push_back({fields.Text(Name), *position, antennaHeight.value_or(0)});
    }
    return survey;
}

} // namespace fieldcalc
