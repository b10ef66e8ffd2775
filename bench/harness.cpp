#include "bench/harness.h"

#include "platform/numbers.h"

#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <malloc.h>
#include <numbers>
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

/// Of an odd count the middle one; of an even count the mean of the middle two.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The standard error of the median of the values, as a fraction of the median. The spread is the median
/// absolute deviation scaled to a normal distribution's standard deviation, which a single slow run does not
/// sway; for normally spread runs the median's error is sqrt(pi / 2) times that of a mean.
double RelativeMedianError(const std::vector<double>& values)
{
    const double median = Median(values);
    std::vector<double> deviations;
    deviations.reserve(values.size());
    for (const double value : values) {
        deviations.push_back(std::abs(value - median));
    }
    constexpr double normalSpread = 1.4826;
    const double spread = normalSpread * Median(std::move(deviations));
    return std::sqrt(std::numbers::pi / 2) * spread / std::sqrt(static_cast<double>(values.size())) / median;
}

} // namespace

std::vector<Measurement> TakeTurns(const std::vector<std::function<void()>>& works, int turns)
{
    std::vector<std::vector<double>> seconds(works.size());
    std::vector<Measurement> measurements(works.size());
    const auto begin = std::chrono::steady_clock::now();
    const auto wantsMore = [&](int turn) {
        if (turn < turns) {
            return true;
        }
        if (turns < turnCount || turn >= mostTurns) {
            return false;
        }
        // The spread of five runs is too rough to tell a steady work from a lucky one.
        return SecondsSince(begin) < leastTurnSeconds || turn < leastTurnsForSpread ||
               std::ranges::any_of(seconds, [](const std::vector<double>& runs) {
                   return RelativeMedianError(runs) > medianPrecision;
               });
    };
    for (int turn = 0; wantsMore(turn); ++turn) {
        for (std::size_t i = 0; i < works.size(); ++i) {
            ResetPeakMemory();
            const auto start = std::chrono::steady_clock::now();
            works[i]();
            seconds[i].push_back(SecondsSince(start));
            measurements[i].peakMegabytes = std::max(measurements[i].peakMegabytes, PeakMegabytes());
        }
    }
    for (std::size_t i = 0; i < works.size(); ++i) {
        measurements[i].seconds = Median(seconds[i]);
    }
    return measurements;
}

Comparison Compare(const std::function<void()>& ours, const std::function<void()>& peer, int turns)
{
    const std::vector<Measurement> measurements = TakeTurns({ours, peer}, turns);
    return {measurements[0], measurements[1]};
}

Measurement Measure(const std::function<void()>& work, int runs)
{
    return TakeTurns({work}, runs).front();
}

void Report(std::string_view name, const Measurement& ours, const Measurement& peer)
{
    fmt::print("{} {:.4f} {:.4f} {:.2f} {:.0f}\n", name, ours.seconds, peer.seconds,
               peer.seconds / ours.seconds, ours.peakMegabytes);
    std::fflush(stdout);
}

void Report(std::string_view name, const Comparison& times)
{
    Report(name, times.ours, times.peer);
}

void ReportWithoutPeer(std::string_view name, const Measurement& ours)
{
    fmt::print("{} {:.4f} - - {:.0f}\n", name, ours.seconds, ours.peakMegabytes);
    std::fflush(stdout);
}

void ReportGrowth(std::string_view name, double ratio, double limit, double peakMegabytes)
{
    fmt::print("{} {:.2f} - - {:.0f}\n", name, ratio, peakMegabytes);
    std::fflush(stdout);
    Require(ratio <= limit, fmt::format("{} is {:.2f}, more than {}", name, ratio, limit));
}

void Require(bool condition, std::string_view what)
{
    if (!condition) {
        std::fflush(stdout);
        fmt::print(stderr, "{} failed: {}\n", program_invocation_short_name, what);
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
