#pragma once

#include <QStringList>

#include <chrono>
#include <cstdint>
#include <optional>

/// The time protocol of RFC 868 over TCP. Its times are seconds since 1900 in UTC, and end in 2036.
namespace fieldcalc {

/// Whom to ask, in order, and how long to wait for each.
struct TimeService {
    QStringList servers{};
    std::uint16_t port = 37;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(5);
    std::chrono::milliseconds answerTimeout = std::chrono::seconds(1);
};

/// NIST's servers. Only the program's `main` hands these out, so that no test reaches them.
[[nodiscard]] TimeService PublicTimeService();

/// Blocks. Empty unless the server answers in time and with exactly four bytes.
[[nodiscard]] std::optional<std::uint32_t> QueryNetworkTime(const QString& server,
                                                            const TimeService& service);

/// False without the right to set the clock.
[[nodiscard]] bool SetClockFromNetworkTime(std::uint32_t seconds);

enum class ClockOutcome { Set, NoAnswer, Refused };

struct ClockSynchronisation {
    ClockOutcome outcome = ClockOutcome::NoAnswer;
    QString server{}; ///< the one that answered
};

/// Sets the clock by the first server that answers.
[[nodiscard]] ClockSynchronisation SynchroniseClock(const TimeService& service);

} // namespace fieldcalc
