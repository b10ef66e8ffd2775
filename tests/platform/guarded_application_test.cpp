#include "platform/desktop/guarded_application.h"
#include "tests/support/sandbox.h"

#include <QEvent>

#include <new>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GuardedApplicationTest = support::Sandbox;

/// Whose handler of a user's event throws the first time.
class Failing : public QObject {
public:
    static constexpr QEvent::Type eventType = QEvent::User;

    bool event(QEvent* event) override
    {
        if (event->type() != eventType) {
            return QObject::event(event);
        }
        if (++handled == 1) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        return true;
    }

    int handled = 0;
};

TEST_F(GuardedApplicationTest, AnEventHandlerThatThrowsIsToldAndTheProgramGoesOn)
{
    ASSERT_NE(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()), nullptr);
    Failing receiver;
    QEvent event(Failing::eventType);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &event));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("操作未能完成: 系统无法再启动线程"));

    QCoreApplication::postEvent(&receiver, new QEvent(Failing::eventType));
    QCoreApplication::processEvents();
    EXPECT_EQ(receiver.handled, 2);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(GuardedApplicationTest, ACommandThatThrowsEndsWithWhatWentWrong)
{
    const auto shownFor = [&](const auto& thrown) {
        RunGuarded([&] { throw thrown; });
        return prompts.TakeTexts();
    };
    EXPECT_THAT(shownFor(std::bad_alloc()), ElementsAre("操作未能完成: 内存不足"));
    EXPECT_THAT(shownFor(std::runtime_error("disk on fire")), ElementsAre("操作未能完成: disk on fire"));
    EXPECT_THAT(shownFor(42), ElementsAre("操作未能完成: 未知错误"));
    RunGuarded([] {});
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace platform
