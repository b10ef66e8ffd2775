#pragma once

#include <QApplication>

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

/// The application object of each program. An exception that leaves an event handler ends that
/// handler and is shown to the user in the program's language; the program goes on. Writers replace
/// their files only when they commit, so an earlier file stays. Commands are best run by `RunGuarded`
/// as well, so that nothing is thrown through Qt's own code, which lets go of nothing on the way.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

/// What a failed command tells the user, in the language of the standard texts.
[[nodiscard]] QString FailureText(const std::exception_ptr& failure);

/// Runs a command of the user's, such as a button's, on the cells as typed (`StoreOpenEditors`). What it
/// throws ends it and is shown.
void RunGuarded(const std::function<void()>& command);

/// A slot that runs the handler by `RunGuarded`, with as many of the signal's arguments as it takes.
template <typename Handler>
[[nodiscard]] auto Guarded(Handler handler)
{
    return [handler = std::move(handler)]<typename... Arguments>(const Arguments&... arguments)
               -> void requires std::invocable<const Handler&, const Arguments&...>
    {
        RunGuarded([&] { std::invoke(handler, arguments...); });
    };
}

} // namespace platform
