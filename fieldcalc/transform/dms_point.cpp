#include "fieldcalc/transform/dms_point.h"

#include "fieldcalc/engine/geodetic_engine.h"
#include "platform/prompts.h"

#include <cmath>

namespace fieldcalc {

bool IsBeyondPoles(double latitudeDms)
{
    return std::abs(latitudeDms) > 90;
}

std::optional<geodesy::CartesianPoint> DmsToCartesian(const geodesy::Ellipsoid& ellipsoid, DmsPoint point)
{
    const std::optional<double> latitude = FiledDmsToDegrees(point.latitude);
    const std::optional<double> longitude = FiledDmsToDegrees(point.longitude);
    if (!ellipsoid.IsValid() || IsBeyondPoles(point.latitude) || !latitude || !longitude) {
        return std::nullopt;
    }
    return geodesy::ToCartesian(ellipsoid,
                                {geodesy::Radians(*latitude), geodesy::Radians(*longitude), point.height});
}

void ReportBadPosition(const QString& caption, const QString& pointName, std::optional<double> beyondZone)
{
    if (beyondZone) {
        platform::ShowError(QString(BeyondZoneText(*beyondZone) + "\n" + pointName).trimmed(), caption);
        return;
    }
    platform::ShowInformation(QString("坐标无法转换,请检查坐标、椭球和投影参数!\n" + pointName).trimmed(),
                              caption);
}

} // namespace fieldcalc
