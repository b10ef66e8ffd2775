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
    if (!ellipsoid.IsValid() || IsBeyondPoles(point.latitude)) {
        return std::nullopt;
    }
    return geodesy::ToCartesian(ellipsoid,
                                {DmsToRadians(point.latitude), DmsToRadians(point.longitude), point.height});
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
