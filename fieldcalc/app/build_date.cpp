#include "fieldcalc/app/build_date.h"

#include "platform/format.h"
#include "platform/numbers.h"

#include <QStringList>

#include <algorithm>

namespace fieldcalc {

QString FormatBuildDate(const QString& date)
{
    static const QStringList months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const qsizetype month = std::max<qsizetype>(months.indexOf(date.left(3)), 0) + 1;
    const int day = platform::LeadingInteger(date.mid(4, 2));
    const int year = platform::LeadingInteger(date.right(4));
    return platform::Format("{}{:02}{:02}", year, month, day);
}

} // namespace fieldcalc
