#include "platform/desktop/guarded_application.h"
#include "tests/support/sandbox.h"

#include <QPushButton>
#include <QTest>

#include <new>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

using testing::ElementsAre;

using GuardedApplicationTest = support::Sandbox;

TEST_F(GuardedApplicationTest, AClickWhoseCommandThrowsIsToldAndTheWindowGoesOn)
{
    ASSERT_NE(dynamic_cast<GuardedApplication*>(QCoreApplication::instance()), nullptr);
    QPushButton button("转换");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("操作未能完成: 系统无法再启动线程"));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(button.isVisible());
}

TEST_F(GuardedApplicationTest, TellsWhatWentWrong)
{
    const auto textOf = [](const auto& thrown) { return FailureText(std::make_exception_ptr(thrown)); };
    EXPECT_EQ(textOf(std::bad_alloc()), "操作未能完成: 内存不足");
    EXPECT_EQ(textOf(std::runtime_error("disk on fire")), "操作未能完成: disk on fire");
    EXPECT_EQ(textOf(42), "操作未能完成: 未知错误");
}

} // namespace
} // namespace platform
