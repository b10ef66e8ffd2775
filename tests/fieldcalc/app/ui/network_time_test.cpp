#include "fieldcalc/app/network_time.h"

#include "fieldcalc/app/ui/field_calc_dlg.h"
#include "tests/support/sandbox.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimeZone>

#include <future>

namespace fieldcalc {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr auto patience = 30'000ms;
constexpr std::uint32_t newYear2024 = 3'913'056'000;
const QByteArray newYearAnswer = QByteArray::fromHex("e93c7f00");

/// Sends its pieces to the first client on 127.0.0.1, and hangs up.
class LoopbackServer {
public:
    explicit LoopbackServer(const QByteArrayList& pieces)
        : thread_(QThread::create([this, pieces] { Serve(pieces); }))
    {
        std::future<std::uint16_t> port = port_.get_future();
        thread_->start();
        service = {{"127.0.0.1"}, port.get(), patience, patience};
    }

    ~LoopbackServer() { thread_->wait(); }

    TimeService service;

private:
    void Serve(const QByteArrayList& pieces)
    {
        QTcpServer server;
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        port_.set_value(server.serverPort());
        ASSERT_TRUE(server.waitForNewConnection(patience.count()));
        QTcpSocket* client = server.nextPendingConnection();
        for (const QByteArray& piece : pieces) {
            QThread::msleep(30);
            client->write(piece);
            client->flush();
        }
    }

    std::promise<std::uint16_t> port_;
    std::unique_ptr<QThread> thread_;
};

class NetworkTimeTest : public support::Sandbox {};

TEST_F(NetworkTimeTest, TakesExactlyFourBytesHoweverTheyArrive)
{
    const struct {
        QByteArrayList pieces;
        std::optional<std::uint32_t> time;
    } cases[] = {{{newYearAnswer}, newYear2024},
                 {{newYearAnswer.first(1), newYearAnswer.sliced(1, 2), newYearAnswer.last(1)}, newYear2024},
                 {{newYearAnswer.first(3)}, std::nullopt},
                 {{"SSH-2.0-server\r\n"}, std::nullopt},
                 {{}, std::nullopt}};
    for (const auto& [pieces, time] : cases) {
        const LoopbackServer server(pieces);
        EXPECT_EQ(QueryNetworkTime("127.0.0.1", server.service), time) << pieces.join('|').toHex().data();
    }
}

TEST_F(NetworkTimeTest, TheFirstServerThatAnswersSetsTheClock)
{
    LoopbackServer server({newYearAnswer});
    server.service.servers = QStringList{"127.0.0.2", "127.0.0.1", "127.0.0.3"};
    CFieldCalcDlg(server.service).Run(Command::NetworkTime);
    EXPECT_EQ(clock.Now(), QDateTime({2024, 1, 1}, {0, 0}, QTimeZone::utc()));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("已成功与时间服务器\n127.0.0.1\n的时间同步"));
}

TEST_F(NetworkTimeTest, AClockThatMayNotBeSetIsAnError)
{
    const LoopbackServer server({newYearAnswer});
    clock.maySetTime = false;
    CFieldCalcDlg(server.service).Run(Command::NetworkTime);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("无法设置系统时间,请检查权限!"));
}

TEST_F(NetworkTimeTest, GivesUpOnASilentServer)
{
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QDateTime before = clock.Now();
    CFieldCalcDlg({{"127.0.0.1"}, silent.serverPort(), patience, 50ms}).Run(Command::NetworkTime);
    EXPECT_EQ(clock.Now(), before);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("所有服务器均不能正常连接或超时!"));
}

} // namespace
} // namespace fieldcalc
