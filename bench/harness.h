#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// How many times each work runs: enough that the median outlasts a busy moment of the machine.
constexpr int turnCount = 5;
/// Works take further turns, up to `mostTurns`, until their turns have lasted `leastTurnSeconds` and, from
/// `leastTurnsForSpread` turns on, the median of each is known to within `medianPrecision` of itself (one
/// standard error, from the spread of its runs): on a shared machine a single turn, short or long, can swing
/// by a third, and a median of five with it.
constexpr int mostTurns = 21;
constexpr double leastTurnSeconds = 15;
constexpr int leastTurnsForSpread = 9;
constexpr double medianPrecision = 0.03;

struct Measurement {
    double seconds = 0;       ///< the median of the runs
    double peakMegabytes = 0; ///< resident memory of this process during the work's own runs
};

/// Runs the works in turns, the first, the second, ... the first again, `turns` times over, so that a
/// machine's busy spell falls on all of them alike; from `turnCount` turns on, more as above. Each work's
/// seconds are the median of its runs.
[[nodiscard]] std::vector<Measurement> TakeTurns(const std::vector<std::function<void()>>& works,
                                                 int turns = turnCount);

struct Comparison {
    Measurement ours;
    Measurement peer;
};

/// Ours and the peer in turns.
[[nodiscard]] Comparison Compare(const std::function<void()>& ours, const std::function<void()>& peer,
                                 int turns = turnCount);

/// A work alone, for which no other program does the same.
[[nodiscard]] Measurement Measure(const std::function<void()>& work, int runs = turnCount);

/// Prints the line "NAME ours_s peer_s peer/ours peak_MB", the ratio that of the medians.
void Report(std::string_view name, const Measurement& ours, const Measurement& peer);
void Report(std::string_view name, const Comparison& times);

/// Prints the line "NAME ours_s - - peak_MB", for work that no other program does.
void ReportWithoutPeer(std::string_view name, const Measurement& ours);

/// Prints the line "NAME ratio - - peak_MB" of how the time grows, and fails the benchmark, after the line,
/// when the ratio passes its limit.
void ReportGrowth(std::string_view name, double ratio, double limit, double peakMegabytes);

/// Seconds on the steady clock from the moment until now.
[[nodiscard]] inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Ends the benchmark unless the condition holds: the time of a wrong result means nothing.
void Require(bool condition, std::string_view what);

/// Runs a peer program to its end, which must be a success. Its output goes to the file, or nowhere.
void RunProgram(const QString& program, const QStringList& arguments, const QString& outputPath = {});

} // namespace bench
