// The older computation's stake table at 1 m intervals, with its stake file, of a winding road of 193 km
// and of the same road four times over. No other program sets out a road of straights, spirals and arcs;
// stakes-growth is the long road's time over the short's, which must stay within 4.5. stakes-write is the
// stake file alone, against the same rows formatted with fmt into one buffer and written at once: the floor
// of the work.

#include "bench/harness.h"
#include "bench/winding_road.h"
#include "fieldcalc/engine/dms.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/road/road_calc.h"
#include "fieldcalc/road/stake_files.h"
#include "platform/files.h"
#include "platform/output_file.h"

#include <QTemporaryDir>

#include <fcntl.h>
#include <fmt/format.h>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

using fieldcalc::CRoadCalc;

constexpr int curveCount = 193; ///< of a kilometre each

/// The road, ready for its stake table at 1 m intervals.
void ComputeRoad(const QString& path, CRoadCalc& road, int repeats)
{
    bench::Require(platform::WriteLines(path, bench::WindingRoad(curveCount, repeats)) && road.Compute(path),
                   "the road");
}

/// The stake table of the road, with its file.
std::function<void()> BuildStakes(CRoadCalc& road)
{
    return [&road] {
        const double length = road.Records().endChainage - road.Records().startChainage;
        const auto result = road.BuildStakeTable({.layout = {.interval = 1}}, {});
        bench::Require(result && road.Stakes().size() > length, "the stake table");
    };
}

/// A stake's row as the peer has it: its texts already in bytes.
struct Row {
    std::string name;
    std::string code;
    double north = 0;
    double east = 0;
    double azimuth = 0;
};

/// Writes the stakes of the road with fmt, in one buffer and one write, and puts the file on the disk as
/// ours does.
void WriteRows(const std::vector<Row>& rows, const QString& path)
{
    fmt::memory_buffer text;
    for (const Row& row : rows) {
        fmt::format_to(std::back_inserter(text), "{:<8},{:.4f},{:.4f},0.0,{},{:.10f}\r\n", row.name,
                       row.north, row.east, row.code, fieldcalc::RadiansToDms(row.azimuth));
    }
    const int file = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bench::Require(file >= 0, "the peer's file opens");
    const auto written = ::write(file, text.data(), text.size());
    bench::Require(written == static_cast<ssize_t>(text.size()) && ::fdatasync(file) == 0 &&
                       ::close(file) == 0,
                   "the peer's file is written");
}

void MeasureWrite(const QString& folder, const CRoadCalc& road)
{
    const std::vector<fieldcalc::StakeData>& stakes = road.Stakes();
    const QString ourPath = folder + "/ours.dat";
    const auto writeOurs = [&] {
        platform::OutputFile file(ourPath);
        fieldcalc::WriteStakeTable(file, stakes);
        bench::Require(file.Commit(), "our stake file");
    };

    std::vector<Row> rows;
    rows.reserve(stakes.size());
    for (const fieldcalc::StakeData& stake : stakes) {
        rows.push_back({stake.name.toStdString(), stake.code.toStdString(), stake.point.north,
                        stake.point.east, stake.azimuth});
    }
    const QString peerPath = folder + "/peer.dat";
    const bench::Comparison times = bench::Compare(writeOurs, [&] { WriteRows(rows, peerPath); });
    const auto ourFile = platform::ReadFile(ourPath);
    bench::Require(ourFile && !ourFile->isEmpty() && ourFile == platform::ReadFile(peerPath),
                   "the same stake file");
    bench::Report("stakes-write", times);
}

} // namespace

int main()
{
    const QTemporaryDir folder;
    CRoadCalc road;
    ComputeRoad(folder.filePath("road.rod"), road, 1);
    // The short road's memory without the long road's stakes beside it.
    const double shortPeak = bench::Measure(BuildStakes(road), 1).peakMegabytes;
    auto longRoad = std::make_unique<CRoadCalc>();
    ComputeRoad(folder.filePath("long.rod"), *longRoad, 4);
    const bench::Comparison times = bench::Compare(BuildStakes(road), BuildStakes(*longRoad));
    longRoad.reset();
    bench::ReportWithoutPeer("stakes-short", {times.ours.seconds, shortPeak});
    MeasureWrite(folder.path(), road);
    bench::ReportWithoutPeer("stakes-long", times.peer);
    bench::ReportGrowth("stakes-growth", times.peer.seconds / times.ours.seconds, 4.5,
                        times.peer.peakMegabytes);
}
