#include "fieldcalc/app/field_lines.h"

#include "platform/lines.h"
#include "platform/output_file.h"

#include <algorithm>

namespace fieldcalc {

std::optional<QByteArrayList> ReadFilledLines(const QString& path)
{
    platform::LineReader reader(path);
    QByteArrayList lines;
    while (const auto line = reader.Next()) {
        if (!line->isEmpty()) {
            lines.append(line->toByteArray());
        }
    }
    if (reader.Failed()) {
        return std::nullopt;
    }
    return lines;
}

ConversionResult WriteConvertedLines(const QString& target, const QByteArrayList& lines)
{
    platform::OutputFile file(target);
    for (const QByteArray& line : lines) {
        file.Write(line);
        file.Write("\r\n");
    }
    return ConversionResult::OfWriting(file.Commit(), target);
}

ConversionResult ConvertEachLine(const QString& source, const QString& target,
                                 const std::function<QByteArray(const QByteArray&)>& convert)
{
    auto lines = ReadFilledLines(source);
    if (!lines) {
        return {ConversionFault::Unreadable, source};
    }
    std::ranges::transform(*lines, lines->begin(), convert);
    return WriteConvertedLines(target, *lines);
}

QByteArrayList SplitFields(const QByteArray& line, qsizetype count)
{
    QByteArrayList fields = line.split(',');
    fields.resize(count);
    return fields;
}

bool IsRemarkLine(QByteArrayView line)
{
    return line.startsWith("Rem");
}

PointFileFormat CommaSeparatedFormat(const QString& itemList)
{
    return {.name = {}, .extension = {}, .separator = ',', .description = {}, .itemList = itemList};
}

const PointFileFormat& GeodeticPointFormat()
{
    static const PointFileFormat format = CommaSeparatedFormat("点名,纬度,经度,椭球高,");
    return format;
}

} // namespace fieldcalc
