#include "bench/harness.h"

#include "platform/numbers.h"

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <limits>
#include <malloc.h>
#include <string>

namespace bench {
namespace {

void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double PeakMegabytes()
{
    constexpr std::string_view key = "VmHWM:";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) {
            return platform::LeadingNumber(QByteArrayView(line).sliced(key.size())) / 1024;
        }
    }
    return 0;
}

} // namespace

Measurement Measure(const std::function<void()>& work, int runs)
{
    ResetPeakMemory();
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return {best, PeakMegabytes()};
}

void Report(std::string_view name, const Measurement& ours, const Measurement& peer)
{
    fmt::print("{} {:.4f} {:.4f} {:.2f} {:.0f}\n", name, ours.seconds, peer.seconds,
               peer.seconds / ours.seconds, ours.peakMegabytes);
}

void ReportWithoutPeer(std::string_view name, const Measurement& ours)
{
    fmt::print("{} {:.4f} - - {:.0f}\n", name, ours.seconds, ours.peakMegabytes);
}

void Require(bool condition, std::string_view what)
{
    if (!condition) {
        fmt::print(stderr, "benchmark failed: {}\n", what);
        std::exit(EXIT_FAILURE);
    }
}

void RunProgram(const QString& program, const QStringList& arguments, const QString& outputPath)
{
    QProcess process;
    process.setStandardOutputFile(outputPath.isEmpty() ? QProcess::nullDevice() : outputPath);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    Require(ended && process.exitCode() == 0, program.toStdString());
}

} // namespace bench
