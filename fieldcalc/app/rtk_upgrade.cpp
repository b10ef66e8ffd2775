#include "fieldcalc/app/rtk_upgrade.h"

#include "fieldcalc/app/field_lines.h"
#include "fieldcalc/engine/dms.h"
#include "platform/numbers.h"

namespace fieldcalc {
namespace {

QByteArray UpgradedLine(const QByteArray& line)
{
    constexpr qsizetype fieldCount = 7;
    constexpr qsizetype latitudeField = 1;
    constexpr qsizetype longitudeField = 2;
    constexpr int decimals = 8;

    if (IsRemarkLine(line)) {
        return line;
    }
    QByteArrayList fields = SplitFields(line, fieldCount);
    for (const qsizetype angle : {latitudeField, longitudeField}) {
        const double dms = DegreesToDms(platform::LeadingNumber(fields[angle]), decimals);
        fields[angle] = platform::FixedText(dms, decimals).toLatin1();
    }
    return fields.join(',');
}

} // namespace

ConversionResult UpgradeRtkFile(const QString& source, const QString& target)
{
    return ConvertEachLine(source, target, UpgradedLine);
}

} // namespace fieldcalc
