#include "fieldcalc/road/intersection_rows.h"

#include "platform/cp936.h"
#include "platform/numbers.h"

namespace fieldcalc {

QStringList IntersectionCells(const QString& line)
{
    constexpr qsizetype cellCount = 7;
    QStringList cells = line.split(u',');
    cells.resize(cellCount);
    for (QString& cell : cells) {
        cell = cell.trimmed();
    }
    return cells;
}

QStringList SavedIntersectionLines(const QStringList& lines)
{
    constexpr qsizetype nameWidth = 10;
    QStringList saved;
    for (const QString& line : lines) {
        QStringList cells = IntersectionCells(line);
        QString text = platform::AlignRight(cells.takeFirst(), nameWidth);
        for (const QString& number : cells) {
            text += u',' + platform::FixedText(platform::LeadingNumber(number), 4);
        }
        saved.append(text);
    }
    return saved;
}

} // namespace fieldcalc
