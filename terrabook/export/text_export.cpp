#include "platform/cp936.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"
#include "terrabook/export/exports.h"
#include "terrabook/export/plain_name.h"
#include "terrabook/project/calc_tool.h"

#include <algorithm>
#include <string_view>

namespace terrabook {
namespace {

using platform::Format;

constexpr auto convertingText = "正在进行数据转换....";
constexpr auto writingPointsText = "正在写入点信息....";

/// The listing's lines, gathered as bytes: numbers in ASCII, names in code page 936.
class Listing {
public:
    explicit Listing(platform::OutputFile& file) : file_(file) {}
    ~Listing() { file_.Write(bytes_); }
    Q_DISABLE_COPY_MOVE(Listing)

    Listing& operator<<(std::string_view ascii)
    {
        bytes_.append(ascii.data(), static_cast<qsizetype>(ascii.size()));
        return *this;
    }

    Listing& operator<<(const char* ascii) { return *this << std::string_view(ascii); }

    Listing& operator<<(const QString& text)
    {
        bytes_.append(platform::EncodeCp936(text));
        return *this;
    }

    Listing& Fixed(double value, int decimals)
    {
        platform::AppendFixed(bytes_, value, decimals);
        return *this;
    }

    Listing& Integer(int value)
    {
        bytes_.append(QByteArray::number(value));
        return *this;
    }

    void EndLine()
    {
        constexpr qsizetype flushSize = 1 << 20;
        bytes_.append("\r\n");
        if (bytes_.size() >= flushSize) {
            file_.Write(bytes_);
            bytes_.clear();
        }
    }

private:
    platform::OutputFile& file_;
    QByteArray bytes_;
};

void WritePlace(Listing& listing, const Position& position, std::int32_t time)
{
    listing << "B:";
    listing.Fixed(position.latitude, 7) << ",L:";
    listing.Fixed(position.longitude, 7) << ",H:";
    listing.Fixed(position.height, 1) << ",Time:" << CCalcTool::FormatTime(time);
}

template <typename Observation>
void WriteQuality(Listing& listing, const Observation& observation)
{
    listing << ",Pdop:";
    listing.Fixed(observation.pdop, 1) << ",Acc:";
    listing.Fixed(observation.accuracy, 3) << ",Sats:";
    listing.Integer(observation.satellites);
}

/// "Observer" is how long the entity was observed.
void WriteEntity(Listing& listing, std::string_view kind, const Entity& entity)
{
    listing << "#" << kind << ":Name:" << PlainName(entity.name) << ",";
    WritePlace(listing, entity, entity.time);
    listing << ",Observer:" << CCalcTool::FormatDuration(entity.duration);
}

void WriteFigure(Listing& listing, std::string_view kind, const Figure& figure)
{
    WriteEntity(listing, kind, figure);
    listing.EndLine();
    for (const PointDetail& vertex : figure.vertices) {
        listing << "      ";
        WritePlace(listing, vertex, vertex.time);
        WriteQuality(listing, vertex);
        listing.EndLine();
    }
}

} // namespace

bool ExportText(const CEntityData& data, std::int32_t creationTime, const QString& path, StatusSink& status)
{
    platform::OutputFile file(path);
    if (file.Failed()) {
        return false;
    }
    status.BeginStep(convertingText, 10);
    file.WriteLine(Format("Creat Time:{}", CCalcTool::FormatTime(creationTime)));
    {
        Listing listing(file);
        if (!data.points.empty()) {
            status.BeginStep(writingPointsText, 30);
        }
        for (const CPointInfo& point : data.points) {
            WriteEntity(listing, "Point", point);
            WriteQuality(listing, point);
            listing.EndLine();
        }
        if (!data.lines.empty()) {
            status.BeginStep("正在写入线信息....", 50);
        }
        for (const CLineInfo& line : data.lines) {
            WriteFigure(listing, "Line", line);
        }
        if (!data.surfaces.empty()) {
            status.BeginStep("正在写入面信息....", 70);
        }
        for (const CSurfaceInfo& surface : data.surfaces) {
            WriteFigure(listing, "Area", surface);
        }
    }
    return file.Commit();
}

bool ExportTorvDat(const CEntityData& data, const QString& path, StatusSink& status)
{
    platform::OutputFile file(path);
    if (file.Failed() || !std::ranges::all_of(data.points, &Position::HasPlane)) {
        return false;
    }
    status.BeginStep(convertingText, 10);
    if (!data.points.empty()) {
        status.BeginStep(writingPointsText, 30);
    }
    for (const CPointInfo& point : data.points) {
        const QString name = PlainName(point.name).replace(u',', u' ');
        file.WriteLine(
            Format("{0},{0},{1:.3f},{2:.3f},{3:.3f}", name, point.plane.y, point.plane.x, point.plane.h));
    }
    return file.Commit();
}

} // namespace terrabook
