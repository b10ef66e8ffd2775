#pragma once

#include <QApplication>

#include <exception>

namespace platform {

/// The application object of each program. An exception that leaves an event handler, such as a
/// button's command, ends that command and is shown to the user in the program's language; the
/// program goes on. Writers replace their files only when they commit, so an earlier file stays.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

/// What a failed command tells the user, in the language of the standard texts.
[[nodiscard]] QString FailureText(const std::exception_ptr& failure);

} // namespace platform
