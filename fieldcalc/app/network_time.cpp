#include "fieldcalc/app/network_time.h"

#include "platform/environment.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimeZone>
#include <QtEndian>

namespace fieldcalc {

TimeService PublicTimeService()
{
    return {.servers = {"time.nist.gov", "time-a-g.nist.gov", "time-a-wwv.nist.gov", "time-a-b.nist.gov",
                        "time-b-g.nist.gov", "time-b-wwv.nist.gov", "time-b-b.nist.gov", "time-c-g.nist.gov",
                        "time-c-wwv.nist.gov", "time-c-b.nist.gov", "time-d-g.nist.gov",
                        "time-d-wwv.nist.gov", "time-d-b.nist.gov", "time-e-g.nist.gov",
                        "time-e-wwv.nist.gov"}};
}

std::optional<std::uint32_t> QueryNetworkTime(const QString& server, const TimeService& service)
{
    constexpr qint64 answerSize = sizeof(std::uint32_t);

    QTcpSocket socket;
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(server, service.port, QIODevice::ReadOnly, QAbstractSocket::IPv4Protocol);
    if (!socket.waitForConnected(static_cast<int>(service.connectTimeout.count()))) {
        return std::nullopt;
    }

    const QDeadlineTimer deadline(service.answerTimeout);
    while (socket.bytesAvailable() < answerSize) {
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return std::nullopt;
        }
    }
    // A longer answer comes from some other service, and its first bytes are no time.
    const QByteArray answer = socket.readAll();
    if (answer.size() != answerSize) {
        return std::nullopt;
    }
    return qFromBigEndian<std::uint32_t>(answer.constData());
}

bool SetClockFromNetworkTime(std::uint32_t seconds)
{
    const QDateTime epoch({1900, 1, 1}, {0, 0}, QTimeZone::utc());
    return platform::CurrentClock().SetSystemTime(epoch.addSecs(seconds));
}

ClockSynchronisation SynchroniseClock(const TimeService& service)
{
    for (const QString& server : service.servers) {
        if (const auto seconds = QueryNetworkTime(server, service)) {
            return {SetClockFromNetworkTime(*seconds) ? ClockOutcome::Set : ClockOutcome::Refused, server};
        }
    }
    return {};
}

} // namespace fieldcalc
