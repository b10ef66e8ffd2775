#include "tests/support/fakes.h"

#include "platform/desktop/native_prompts.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPrinter>
#include <QThread>
#include <QTimer>

#include <new>
#include <utility>

#include <gtest/gtest.h>

namespace support {
namespace {

template <typename Answer>
Answer TakeNext(std::deque<Answer>& script, const QString& prompt)
{
    if (script.empty()) {
        ADD_FAILURE() << "the script has no answer to: " << prompt.toStdString();
        return {};
    }
    Answer answer = std::move(script.front());
    script.pop_front();
    return answer;
}

bool IsUserInterfaceThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

/// Runs the event loop until the condition holds, or a little longer than it takes on a busy machine.
void RunEventsUntil(const std::function<bool()>& condition)
{
    constexpr int patientPolls = 200;
    int polls = 0;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || ++polls > patientPolls) {
            poll.stop();
            // One more round, in which what the change deleted later is deleted.
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        }
    });
    poll.start(1);
    loop.exec();
}

/// The window that a box is shown over, as the programs choose it: a dialog that is up, even before it
/// has been given the keyboard, or else the active window.
QPointer<QWidget> WindowUnderTheBox()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : QApplication::activeWindow();
}

/// What a window manager does when a message box closes.
void GiveTheKeyboardBack(const QPointer<QWidget>& owner)
{
    if (owner != nullptr && owner->isVisible()) {
        owner->activateWindow();
        RunEventsUntil([&] { return owner == nullptr || owner->isActiveWindow(); });
    }
}

/// A message box or a chooser takes the keyboard from the window under it and runs an event loop of its
/// own, in which that window may close and delete its widgets; when it closes, the window gets the
/// keyboard back. A stand-in does the same: it is no dialog, so that `WithDialog` keeps waiting for the
/// one that a command opens after a message.
void StandInForAModalBox()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr || !IsUserInterfaceThread()) {
        return;
    }
    const QPointer<QWidget> owner = WindowUnderTheBox();
    {
        QWidget box(nullptr, Qt::Dialog);
        box.setObjectName("scriptedMessageBox");
        box.setWindowModality(Qt::ApplicationModal);
        box.setFocusPolicy(Qt::StrongFocus);
        box.resize(1, 1);
        box.show();
        box.activateWindow();
        box.setFocus();
        RunEventsUntil([&] { return box.isActiveWindow(); });
    }
    GiveTheKeyboardBack(owner);
}

} // namespace

ScriptedPrompts::~ScriptedPrompts()
{
    EXPECT_TRUE(answers_.empty()) << "a scripted question was never asked";
    EXPECT_TRUE(paths_.empty() && colours_.empty() && printouts_.empty())
        << "a scripted chooser never opened";
}

QStringList ScriptedPrompts::TakeTexts()
{
    QStringList texts;
    for (const platform::Message& message : std::exchange(messages, {})) {
        texts.append(message.text);
    }
    return texts;
}

bool ScriptedPrompts::Show(const platform::Message& message)
{
    EXPECT_TRUE(IsUserInterfaceThread()) << message.text.toStdString();
    messages.push_back(message);
    StandInForAModalBox();
    return message.buttons == platform::Buttons::Ok || TakeNext(answers_, message.text);
}

std::optional<QString> ScriptedPrompts::ChooseFile(platform::FileMode, const platform::FileRequest& request)
{
    const QStringList paths = ChooseFiles(request);
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

QStringList ScriptedPrompts::ChooseFiles(const platform::FileRequest& request)
{
    fileRequests.push_back(request);
    if (std::exchange(failChooser_, false)) {
        throw std::bad_alloc();
    }
    StandInForAModalBox();
    return TakeNext(paths_, "the file chooser " + request.title);
}

std::optional<std::uint32_t> ScriptedPrompts::ChooseColour(std::uint32_t)
{
    StandInForAModalBox();
    return TakeNext(colours_, "the colour chooser");
}

bool ScriptedPrompts::ChoosePrinter(QPrinter& printer)
{
    StandInForAModalBox();
    const QString path = TakeNext(printouts_, "the printer chooser");
    if (path.isEmpty()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
}

RealMessageBoxes::RealMessageBoxes(ScriptedPrompts& script)
    : script_(script), native_(std::make_unique<platform::NativePrompts>()),
      environment_({platform::CurrentFolders(), this, &platform::CurrentDesktop(), &platform::CurrentClock()})
{
}

bool RealMessageBoxes::Show(const platform::Message& message)
{
    if (message.buttons != platform::Buttons::Ok) {
        return script_.Show(message);
    }
    script_.messages.push_back(message);
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->text() == message.text && box->isActiveWindow()) {
            press.stop();
            ++pressed;
            if (!screenshot.isEmpty()) {
                Screenshot(*box, std::exchange(screenshot, {}));
            }
            box->button(QMessageBox::Ok)->click();
        }
    });
    press.start(1);
    const QPointer<QWidget> owner = WindowUnderTheBox();
    const bool answer = native_->Show(message);
    GiveTheKeyboardBack(owner); // which the offscreen platform leaves to nobody
    return answer;
}

bool FakeDesktop::StartProgram(const QString& name, const QStringList& arguments)
{
    return Record(startedPrograms, (QStringList{name} + arguments).join(u' '));
}

bool FakeDesktop::Hibernate()
{
    ++hibernations;
    return succeeds;
}

bool FakeDesktop::Record(QStringList& list, const QString& entry) const
{
    list.append(entry);
    return succeeds;
}

void FakeClock::Advance(std::chrono::milliseconds duration)
{
    ticks_ += duration.count();
    while (IsUserInterfaceThread() && !delayed_.empty() && delayed_.begin()->first <= Ticks()) {
        const Delayed due = delayed_.extract(delayed_.begin()).mapped();
        if (due.context) {
            due.action();
        }
    }
}

QDateTime FakeClock::Now() const
{
    return QDateTime::fromMSecsSinceEpoch(epochMsAtTickZero_ + ticks_);
}

void FakeClock::After(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
{
    delayed_.emplace(Ticks() + delay, Delayed{context, std::move(action)});
}

bool FakeClock::SetSystemTime(const QDateTime& time)
{
    if (maySetTime) {
        epochMsAtTickZero_ = time.toMSecsSinceEpoch() - ticks_;
    }
    return maySetTime;
}

} // namespace support
