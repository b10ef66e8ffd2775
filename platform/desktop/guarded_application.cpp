#include "platform/desktop/guarded_application.h"

#include "platform/desktop/language.h"
#include "platform/desktop/number_entry.h"
#include "platform/prompts.h"

#include <new>
#include <system_error>

namespace platform {
namespace {

struct Words {
    const char* failed;
    const char* noMemory;
    const char* noThread;
    const char* unknown;
};

constexpr Words chinese{"操作未能完成: ", "内存不足", "系统无法再启动线程", "未知错误"};
constexpr Words english{"The command could not be completed: ", "out of memory",
                        "the system cannot start another thread", "unknown error"};

QString Reason(const std::exception_ptr& failure, const Words& words)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return words.noMemory;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::resource_unavailable_try_again) {
            return words.noThread;
        }
        return QString::fromLocal8Bit(error.what());
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return words.unknown;
    }
}

} // namespace

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
        return false;
    }
}

void RunGuarded(const std::function<void()>& command)
{
    try {
        StoreOpenEditors();
        command();
    } catch (...) {
        ShowError(FailureText(std::current_exception()));
    }
}

QString FailureText(const std::exception_ptr& failure)
{
    const Words& words = StandardTextLanguage() == Language::English ? english : chinese;
    return words.failed + Reason(failure, words);
}

} // namespace platform
