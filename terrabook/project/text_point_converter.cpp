#include "terrabook/project/text_point_converter.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"
#include "terrabook/project/project_format.h"
#include "terrabook/project/project_writer.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>
#include <limits>

namespace terrabook {
namespace {

enum Column { Latitude, Longitude, Height, Satellites, Pdop, Accuracy, Time, Duration, Unused, Name };

std::int32_t WholePart(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

CPointInfo ParsePoint(const platform::Fields& fields)
{
    CPointInfo point;
    point.latitude = fields.Number(Latitude);
    point.longitude = fields.Number(Longitude);
    point.height = fields.Number(Height);
    point.satellites = WholePart(fields.Number(Satellites));
    point.pdop = static_cast<float>(fields.Number(Pdop));
    point.accuracy = static_cast<float>(fields.Number(Accuracy));
    point.time = ParseTimeText(fields.Text(Time));
    point.duration = WholePart(fields.Number(Duration));
    point.name = fields.Text(Name);
    return point;
}

std::optional<QByteArray> ReadFeatureTemplate()
{
    const auto path = platform::FindIgnoringCase(platform::CurrentFolders().program + "PROP_EN.tgd");
    return path ? platform::ReadFile(*path) : std::nullopt;
}

} // namespace

std::int32_t ParseTimeText(const QString& text)
{
    if (text.isEmpty()) {
        return -1;
    }
    static const QRegularExpression separators("[-/ ]");
    const platform::Fields parts(QString(text).replace(separators, ":"), u':');
    std::tm local{};
    local.tm_year = parts.Integer(0) - 1900;
    local.tm_mon = parts.Integer(1) - 1;
    local.tm_mday = parts.Integer(2);
    local.tm_hour = parts.Integer(3);
    local.tm_min = parts.Integer(4);
    local.tm_sec = parts.Integer(5);
    local.tm_isdst = -1;
    // A text that is no date comes out before 1970, and must not wrap round to a plausible time.
    return static_cast<std::int32_t>(std::max<std::time_t>(std::mktime(&local), -1));
}

QString TextPointConverter::OutputPath()
{
    const QDate today = platform::CurrentClock().Now().date();
    return platform::CurrentFolders().desktop +
           platform::Format("C{:02}{:02}{:02}.tgs", today.year() % 100, today.month(), today.day());
}

TextPointConverter::Failure TextPointConverter::ReadTextPointFile(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return "文件读取失败！";
    }
    std::vector<CPointInfo> points = points_;
    for (qsizetype index = 0; index < lines->size(); ++index) {
        if (lines->at(index).trimmed().isEmpty()) {
            continue;
        }
        points.push_back(ParsePoint(platform::Fields(lines->at(index))));
        if (!tgs::FitsNameField(points.back().name)) {
            return platform::Format("第{}行的点名过长(最多59字节)或含有无法保存的字符！", index + 1);
        }
        if (points.size() > maxProjectPoints) {
            return platform::Format("一个工程文件最多只能保存{}个点！", maxProjectPoints);
        }
    }
    points_ = std::move(points);
    return std::nullopt;
}

TextPointConverter::Failure TextPointConverter::WriteProjectFile(const QString& path)
{
    if (points_.empty()) {
        return "数据不能为空!";
    }
    const std::optional<QByteArray> featureTemplate = ReadFeatureTemplate();
    if (!featureTemplate || !IsFeatureTemplate(*featureTemplate)) {
        return "模板文件(PROP_EN.tgd)不存在或已损坏！";
    }
    const auto now = static_cast<std::int32_t>(platform::CurrentClock().Now().toSecsSinceEpoch());
    const QByteArray bytes = ComposeProject(points_, *featureTemplate, now);
    if (!platform::WriteFile(path, bytes)) {
        return "文件写入失败！";
    }
    written_ = bytes;
    return std::nullopt;
}

std::ptrdiff_t TextPointConverter::CountPointsWithoutFix() const
{
    return std::ranges::count_if(points_, [](const Position& point) { return !point.IsFix(); });
}

bool TextPointConverter::WouldReplaceOtherWork(const QString& path) const
{
    return QFileInfo::exists(path) && (written_.isEmpty() || platform::ReadFile(path) != written_);
}

} // namespace terrabook
