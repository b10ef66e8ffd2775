#include "fieldcalc/road/intersection_rows.h"

#include "fieldcalc/road/intersection_file.h"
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

bool HasSpiralWithoutRadius(const QStringList& cells)
{
    enum Cell { EntrySpiral = 3, Radius, ExitSpiral };
    const auto value = [&](int cell) { return platform::LeadingNumber(cells.value(cell)); };
    return HasSpiralWithoutRadius(IntersectionPoint{
        .entryLength = value(EntrySpiral), .radius = value(Radius), .exitLength = value(ExitSpiral)});
}

std::optional<int> FirstInnerSpiralWithoutRadius(const QStringList& lines)
{
    for (int line = 1; line < lines.size() - 1; ++line) {
        if (HasSpiralWithoutRadius(IntersectionCells(lines[line]))) {
            return line;
        }
    }
    return std::nullopt;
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
