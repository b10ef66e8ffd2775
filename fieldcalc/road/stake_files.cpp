#include "fieldcalc/road/stake_files.h"

#include "fieldcalc/engine/dms.h"
#include "fieldcalc/road/road_files.h"
#include "geodesy/angles.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QFileInfo>

#include <algorithm>

namespace fieldcalc {
namespace {

/// In code page 936; the names and codes of stakes are mostly ASCII.
void AppendText(QByteArray& bytes, const QString& text)
{
    const bool isAscii =
        std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
    if (!isAscii) {
        bytes += platform::EncodeCp936(text);
        return;
    }
    for (const QChar character : text) {
        bytes += static_cast<char>(character.unicode());
    }
}

/// The height is text, so that the older form's "0.0" and the newer one's four decimals can share it.
template <typename AppendHeight>
void AppendStake(QByteArray& bytes, const StakeData& stake, double azimuth, AppendHeight appendHeight)
{
    constexpr qsizetype nameWidth = 8;
    const qsizetype nameStart = bytes.size();
    AppendText(bytes, stake.name);
    bytes.append(std::max<qsizetype>(0, nameWidth - (bytes.size() - nameStart)), ' ');
    bytes += ',';
    platform::AppendFixed(bytes, stake.point.north, 4);
    bytes += ',';
    platform::AppendFixed(bytes, stake.point.east, 4);
    bytes += ',';
    appendHeight(bytes, stake);
    bytes += ',';
    AppendText(bytes, stake.code);
    bytes += ',';
    platform::AppendFixed(bytes, RadiansToDms(azimuth), 10);
    bytes += "\r\n";
}

/// Room for a stake's line, so that a long table is not copied as it grows.
constexpr qsizetype lineSize = 72;

} // namespace

QByteArray StakeTableFile(std::span<const StakeData> stakes)
{
    QByteArray bytes;
    bytes.reserve(std::ssize(stakes) * lineSize);
    for (const StakeData& stake : stakes) {
        AppendStake(bytes, stake, stake.azimuth, [](QByteArray& line, const StakeData&) { line += "0.0"; });
    }
    return bytes;
}

QByteArray AlignmentStakeFile(std::span<const StakeData> stakes)
{
    constexpr double nearlyNorth = 1e-5; // due north is written as 360 degrees
    QByteArray bytes;
    bytes.reserve(std::ssize(stakes) * lineSize);
    for (const StakeData& stake : stakes) {
        const double azimuth = stake.azimuth < nearlyNorth ? stake.azimuth + 2 * geodesy::pi : stake.azimuth;
        AppendStake(bytes, stake, azimuth, [](QByteArray& line, const StakeData& height) {
            platform::AppendFixed(line, height.height, 4);
        });
    }
    return bytes;
}

RoadResult AppendAddedStake(const QString& roadPath, Station station, geodesy::NorthEast point)
{
    constexpr double noOffset = 1e-9;
    const QString path = PathStem(roadPath) + "-pk.dat";
    const std::optional<QByteArray> earlier =
        QFileInfo::exists(path) ? platform::ReadFile(path) : QByteArray();
    if (!earlier) {
        return {RoadFault::Unreadable, path};
    }

    platform::OutputFile file(path);
    file.Write(*earlier);
    if (!earlier->isEmpty() && !earlier->endsWith('\n')) {
        file.Write("\r\n");
    }
    file.WriteLine(platform::Format("{:.3f}{}O{:.2f},{:.4f},{:.4f},0.0,{:.4f}", station.chainage,
                                    station.offset > noOffset ? '+' : '-', station.offset, point.north,
                                    point.east, station.chainage));
    return file.Commit() ? RoadResult{} : RoadResult{RoadFault::Unwritable, path};
}

} // namespace fieldcalc
