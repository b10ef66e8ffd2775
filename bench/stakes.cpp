// The older computation's stake table at 1 m intervals, with its stake file, of a winding road of 193 km
// and of the same road four times over. No other program sets out a road of straights, spirals and arcs;
// stakes-growth is the long road's time over the short's, which must stay within 4.5. stakes-write is the
// stake file alone, against the same rows formatted with std::to_chars into one buffer and written at once:
// the floor of the work.

#include "bench/harness.h"
#include "bench/winding_road.h"
#include "fieldcalc/engine/dms.h"
#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/road/road_calc.h"
#include "fieldcalc/road/stake_files.h"
#include "platform/files.h"
#include "platform/output_file.h"

#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <charconv>
#include <fcntl.h>
#include <functional>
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

/// Writes the stakes of the road with `std::to_chars`, in one buffer and one write, and puts the file on the
/// disk as ours does.
void WriteRows(const std::vector<Row>& rows, const QString& path)
{
    constexpr std::size_t nameWidth = 8;
    std::string text;
    std::array<char, 512> digits; // the largest double has 309 digits
    const auto appendFixed = [&](double value, int decimals) {
        text.append(
            digits.data(),
            std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals).ptr);
    };
    for (const Row& row : rows) {
        text += row.name;
        text.append(nameWidth - std::min(nameWidth, row.name.size()), ' ');
        text += ',';
        appendFixed(row.north, 4);
        text += ',';
        appendFixed(row.east, 4);
        text += ",0.0,";
        text += row.code;
        text += ',';
        appendFixed(fieldcalc::RadiansToDms(row.azimuth), 10);
        text += "\r\n";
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
    // Our memory without the peer's rows beside it.
    const double ourPeak = bench::Measure(writeOurs, 1).peakMegabytes;

    std::vector<Row> rows;
    rows.reserve(stakes.size());
    for (const fieldcalc::StakeData& stake : stakes) {
        rows.push_back({stake.name.toStdString(), stake.code.toStdString(), stake.point.north,
                        stake.point.east, stake.azimuth});
    }
    const QString peerPath = folder + "/peer.dat";
    bench::Comparison times = bench::Compare(writeOurs, [&] { WriteRows(rows, peerPath); });
    times.ours.peakMegabytes = ourPeak;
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
