#include "fieldcalc/engine/ui/skipped_lines_text.h"

#include "platform/format.h"

#include <QStringList>

#include <algorithm>

namespace fieldcalc {

QString SkippedLinesText(qint64 count, std::span<const qint64> firstLines,
                         std::span<const SkipReason> reasons)
{
    constexpr std::size_t mostListed = 100;
    QStringList numbers;
    for (const qint64 line : firstLines.first(std::min(firstLines.size(), mostListed))) {
        numbers.append(QString::number(line));
    }
    if (count > numbers.size()) {
        numbers.append("...");
    }
    QStringList counts;
    for (const SkipReason& reason : reasons) {
        if (reason.count > 0) {
            counts.append(platform::Format("{}{}行", reason.name, reason.count));
        }
    }
    const QString why = counts.isEmpty() ? QString() : u'(' + counts.join(u',') + u')';
    return platform::Format("已跳过{}行{},行号: {}", count, why, numbers.join(", "));
}

} // namespace fieldcalc
