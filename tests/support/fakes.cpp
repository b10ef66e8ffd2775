#include "tests/support/fakes.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QThread>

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
    return TakeNext(paths_, "the file chooser " + request.title);
}

std::optional<std::uint32_t> ScriptedPrompts::ChooseColour(std::uint32_t)
{
    return TakeNext(colours_, "the colour chooser");
}

bool ScriptedPrompts::ChoosePrinter(QPrinter& printer)
{
    const QString path = TakeNext(printouts_, "the printer chooser");
    if (path.isEmpty()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return true;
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
