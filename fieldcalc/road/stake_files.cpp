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

namespace fieldcalc {
namespace {

QString StakeLine(const StakeData& stake, const QString& height, double azimuth)
{
    constexpr qsizetype nameWidth = 8;
    return platform::Format("{},{:.4f},{:.4f},{},{},{:.10f}", platform::AlignLeft(stake.name, nameWidth),
                            stake.point.north, stake.point.east, height, stake.code, RadiansToDms(azimuth));
}

} // namespace

QStringList StakeTableLines(std::span<const StakeData> stakes)
{
    QStringList lines;
    for (const StakeData& stake : stakes) {
        lines.append(StakeLine(stake, "0.0", stake.azimuth));
    }
    return lines;
}

QStringList AlignmentStakeLines(std::span<const StakeData> stakes)
{
    constexpr double nearlyNorth = 1e-5; // due north is written as 360 degrees
    QStringList lines;
    for (const StakeData& stake : stakes) {
        const double azimuth = stake.azimuth < nearlyNorth ? stake.azimuth + 2 * geodesy::pi : stake.azimuth;
        lines.append(StakeLine(stake, platform::FixedText(stake.height, 4), azimuth));
    }
    return lines;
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
