#pragma once

#include <QByteArray>

#include <ctime>

namespace support {

/// Makes a zone the local one for its lifetime.
class ScopedTimeZone {
public:
    // As rules rather than names, so that no zone database is needed.
    static constexpr auto beijing = "CST-8";
    static constexpr auto berlin = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ScopedTimeZone(const char* zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

    ~ScopedTimeZone()
    {
        if (previous_.isEmpty()) {
            qunsetenv("TZ");
        } else {
            qputenv("TZ", previous_);
        }
        tzset();
    }

    Q_DISABLE_COPY_MOVE(ScopedTimeZone)

private:
    QByteArray previous_ = qgetenv("TZ");
};

} // namespace support
