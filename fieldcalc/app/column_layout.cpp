#include "fieldcalc/app/column_layout.h"

#include "fieldcalc/app/field_lines.h"

namespace fieldcalc {
namespace {

QByteArray Rearranged(const QByteArray& resultLine, const ColumnLayout& layout)
{
    const QByteArrayList fields = resultLine.split(',');
    QByteArrayList arranged;
    for (const ResultColumn column : layout.columns) {
        arranged.append(fields.value(static_cast<qsizetype>(column)));
    }
    return arranged.join(layout.separator);
}

} // namespace

QString ColumnLayout::Caption() const
{
    return QString::fromUtf8(Rearranged("点名,X坐标,Y坐标,H坐标,编码", *this));
}

std::span<const ColumnLayout> ColumnLayouts()
{
    using enum ResultColumn;
    static constexpr std::array<ColumnLayout, 6> layouts{{
        {"Torv格式", {Name, Code, East, North, Height}, ','},
        {"标准格式2", {Name, Code, East, North, Height}, ' '},
        {"标准格式3", {Name, Code, North, East, Height}, ','},
        {"标准格式4", {Name, Code, North, East, Height}, ' '},
        {"标准格式5", {Name, North, East, Height, Code}, ','},
        {"标准格式6", {Name, North, East, Height, Code}, ' '},
    }};
    return layouts;
}

ConversionResult ConvertColumns(const QString& source, const QString& target, const ColumnLayout& layout)
{
    return ConvertEachLine(source, target,
                           [&layout](const QByteArray& line) { return Rearranged(line, layout); });
}

} // namespace fieldcalc
