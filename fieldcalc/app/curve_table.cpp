#include "fieldcalc/app/curve_table.h"

#include "fieldcalc/road/road_files.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>

namespace fieldcalc {
namespace {

enum Column { Name, North, East, Chainage, Radius = 5, Spiral, ColumnCount };

struct TableSheet {
    const char* name;
    qsizetype headingRows;
    bool endsAtZeroChainage;
};

constexpr std::array<TableSheet, 2> tableSheets{{{"直曲表001", 6, false}, {"直曲表002", 8, true}}};
constexpr qsizetype footerRows = 2;

/// A comma or a line break would shift the fields that follow. In a number a comma groups thousands.
QString FieldText(const QStringList& row, Column column)
{
    return row.value(column).replace(u',', column == Name ? "，" : "").remove(u'\r').replace(u'\n', u' ');
}

bool IsBlank(const QStringList& row)
{
    return (row.value(Name) + row.value(North) + row.value(East)).trimmed().isEmpty();
}

/// Each point has a row of values and below it a row without a radius.
QStringList SheetLines(const Sheet& rows, const TableSheet& layout)
{
    constexpr double noChainage = 1e-6;
    QStringList lines;
    for (qsizetype index = layout.headingRows; index + 1 + footerRows < rows.size(); index += 2) {
        if (!rows[index + 1].value(Radius).isEmpty()) {
            continue;
        }
        const QStringList& row = rows[index];
        const double chainage = ParseChainageText(FieldText(row, Chainage));
        if (layout.endsAtZeroChainage && std::abs(chainage) < noChainage) {
            break;
        }
        if (!IsBlank(row)) {
            lines.append(platform::Format("{0},{1},{2},{3},{4},{3},{5:.4f}", FieldText(row, Name),
                                          FieldText(row, North), FieldText(row, East), FieldText(row, Spiral),
                                          FieldText(row, Radius), chainage));
        }
    }
    return lines;
}

bool HasCoordinates(const QString& line)
{
    const platform::Fields fields(line);
    return platform::ParseNumber(fields.Text(North)) && platform::ParseNumber(fields.Text(East));
}

} // namespace

double ParseChainageText(const QString& text)
{
    const qsizetype plus = text.indexOf(u'+');
    if (plus < 0) {
        return platform::LeadingNumber(text);
    }
    const QString kilometrePart = text.left(plus);
    const qsizetype letter = kilometrePart.indexOf(u'K', 0, Qt::CaseInsensitive);
    const double kilometres = std::abs(platform::LeadingNumber(kilometrePart.mid(letter + 1)));
    const double metres = kilometres * 1000 + platform::LeadingNumber(text.mid(plus + 1));
    return kilometrePart.contains(u'-') ? -metres : metres;
}

QStringList CurveTableLines(const Workbook& workbook)
{
    QStringList lines;
    for (const TableSheet& layout : tableSheets) {
        lines += SheetLines(workbook.value(layout.name), layout);
    }
    return lines;
}

ConversionResult WriteCurveTable(const QStringList& points, const QString& source, const QString& target)
{
    if (points.isEmpty() || !std::ranges::all_of(points, HasCoordinates)) {
        return {ConversionFault::Malformed, source};
    }
    const QStringList header{intersectionFileHeader, startChainageKey + ",0.0000", roadNameKey + ",  "};
    return ConversionResult::OfWriting(platform::WriteLines(target, header + points), target);
}

ConversionResult ImportCurveTable(const QString& source, const QString& target)
{
    if (!QFile(source).open(QIODevice::ReadOnly)) {
        return {ConversionFault::Unreadable, source};
    }
    return WriteCurveTable(CurveTableLines(ReadWorkbook(source, ColumnCount).value_or(Workbook())), source,
                           target);
}

} // namespace fieldcalc
