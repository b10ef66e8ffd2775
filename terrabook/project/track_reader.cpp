#include "terrabook/project/track_reader.h"

#include "platform/binary.h"
#include "terrabook/project/project_format.h"

#include <algorithm>

namespace terrabook {
namespace {

using platform::BinaryReader;

namespace header {
constexpr QByteArrayView magic = "tovar Trace H1.0";
constexpr qsizetype size = 100;
constexpr qsizetype name = 32;
constexpr qsizetype nameSize = 36;
constexpr qsizetype value = 68;
constexpr qsizetype startTime = 72;
constexpr qsizetype endTime = 76;
constexpr qsizetype length = 80;
constexpr qsizetype area = 88;
constexpr qsizetype pointCount = 96;
} // namespace header

namespace fix {
constexpr qsizetype size = 40;
constexpr qsizetype latitude = 0;
constexpr qsizetype longitude = 8;
constexpr qsizetype height = 16;
constexpr qsizetype time = 24;
constexpr qsizetype extra = 28;
} // namespace fix

TrackPoint ReadTrackPoint(BinaryReader record)
{
    TrackPoint point;
    point.latitude = record.Get<double>(fix::latitude);
    point.longitude = record.Get<double>(fix::longitude);
    point.height = record.Get<double>(fix::height);
    point.time = record.Get<std::int32_t>(fix::time);
    std::ranges::copy(record.Bytes(fix::extra, std::ssize(point.extra)), point.extra.begin());
    return point;
}

} // namespace

std::optional<CTrackInfo> ParseTrackData(QByteArrayView bytes)
{
    BinaryReader file(bytes);
    const qsizetype announced = file.Get<std::int32_t>(header::pointCount);
    if (!tgs::HasMagic(bytes, header::magic) || announced < 1) {
        return std::nullopt;
    }
    CTrackInfo track;
    track.name = file.Text(header::name, header::nameSize);
    track.headerValue = file.Get<std::int32_t>(header::value);
    track.startTime = file.Get<std::int32_t>(header::startTime);
    track.endTime = file.Get<std::int32_t>(header::endTime);
    track.length = file.Get<double>(header::length);
    track.area = file.Get<double>(header::area);

    const qsizetype present = std::min(announced, (bytes.size() - header::size) / fix::size);
    track.points.reserve(present);
    for (qsizetype number = 0; number < present; ++number) {
        const TrackPoint point =
            ReadTrackPoint(BinaryReader(bytes.sliced(header::size + number * fix::size)));
        if (point.IsFix()) {
            track.points.push_back(point);
        }
    }
    return track;
}

} // namespace terrabook
