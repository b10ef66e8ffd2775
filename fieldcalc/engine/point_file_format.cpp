#include "fieldcalc/engine/point_file_format.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <tuple>

namespace fieldcalc {
namespace {

QString BetweenBraces(const QString& text)
{
    const qsizetype start = text.indexOf(u'{') + 1;
    const qsizetype end = text.indexOf(u'}', start);
    return end < 0 ? QString() : text.sliced(start, end - start);
}

PointFileFormat ParseLine(const QString& line)
{
    const platform::Fields fields(line, u':');
    return {
        .name = fields.Text(0),
        .extension = fields.Text(1),
        .separator = fields.Text(2).toInt(nullptr, 16),
        .description = fields.Text(3),
        .itemList = BetweenBraces(fields.Text(4)),
    };
}

QString PrintLine(const PointFileFormat& format)
{
    return platform::Format("{}:{}:{:02X}:{}:{{{}}}", format.name, format.extension, format.separator,
                            format.description, format.itemList);
}

/// The file's path, after creating it if it is missing. A failure shows when it is read.
QString ProvideFormatFile()
{
    const QStringList fixedFormats = {
        "原始数据:org:2c::{点名,纬度,经度,椭球高,其它,}",
        "成果数据:dat:2c::{点名,北方向X,东方向Y,水准高,其它,}",
    };
    QString path = FormatFilePath();
    if (!QFileInfo::exists(path)) {
        std::ignore = platform::WriteLines(path, fixedFormats);
    }
    return path;
}

} // namespace

const QStringList& FormatItemNames()
{
    static const QStringList names = {"点名",   "纬度",  "经度",  "椭球高", "北方向X", "东方向Y",
                                      "水准高", "空间X", "空间Y", "空间Z",  "其它"};
    return names;
}

std::vector<FormatItem> PointFileFormat::ItemCodes() const
{
    std::vector<FormatItem> codes;
    for (const QString& item : itemList.split(QChar(static_cast<char16_t>(separator)), Qt::SkipEmptyParts)) {
        const qsizetype code = FormatItemNames().indexOf(item);
        const FormatItem unknown = codes.empty() ? FormatItem::Name : FormatItem::Other;
        codes.push_back(code < 0 ? unknown : static_cast<FormatItem>(code));
    }
    return codes;
}

QString PointFileFormat::Title() const
{
    return platform::Format("{}(*.{})", name, extension);
}

bool PointFileFormat::IsStorable() const
{
    const QString line = PrintLine(*this);
    return !line.contains(u'\n') && ParseLine(line) == *this;
}

QString FormatFilePath()
{
    const QString path = platform::CurrentFolders().program + "format.set";
    return platform::FindIgnoringCase(path).value_or(path);
}

std::vector<PointFileFormat> ReadFormatFile()
{
    std::vector<PointFileFormat> formats;
    for (const QString& line : platform::ReadLines(ProvideFormatFile()).value_or(QStringList())) {
        if (!line.isEmpty()) {
            formats.push_back(ParseLine(line));
        }
    }
    return formats;
}

bool WriteFormatFile(const std::vector<PointFileFormat>& formats)
{
    if (!std::ranges::all_of(formats, &PointFileFormat::IsStorable)) {
        return false;
    }
    platform::OutputFile file(FormatFilePath());
    for (const PointFileFormat& format : formats) {
        file.WriteLine(PrintLine(format));
    }
    return file.Commit();
}

bool AppendToFormatFile(const PointFileFormat& format)
{
    const QString path = ProvideFormatFile();
    const std::optional<QByteArray> earlier = platform::ReadFile(path);
    if (!earlier || !format.IsStorable()) {
        return false;
    }
    platform::OutputFile file(path);
    file.Write(*earlier);
    if (!earlier->isEmpty() && !earlier->endsWith('\n')) {
        file.WriteLine({});
    }
    file.WriteLine(PrintLine(format));
    return file.Commit();
}

} // namespace fieldcalc
