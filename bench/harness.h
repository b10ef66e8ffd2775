#pragma once

#include <QStringList>

#include <functional>
#include <string_view>

namespace bench {

struct Measurement {
    double seconds = 0;       ///< of the fastest run
    double peakMegabytes = 0; ///< resident memory of this process during the runs
};

[[nodiscard]] Measurement Measure(const std::function<void()>& work, int runs = 3);

/// Prints the line "NAME ours_s peer_s peer/ours peak_MB".
void Report(std::string_view name, const Measurement& ours, const Measurement& peer);

/// Prints the line "NAME ours_s - - peak_MB", for work that no other program does.
void ReportWithoutPeer(std::string_view name, const Measurement& ours);

/// Ends the benchmark unless the condition holds: the time of a wrong result means nothing.
void Require(bool condition, std::string_view what);

/// Runs a peer program to its end, which must be a success. Its output goes to the file, or nowhere.
void RunProgram(const QString& program, const QStringList& arguments, const QString& outputPath = {});

} // namespace bench
