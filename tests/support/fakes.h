#pragma once

#include "platform/environment.h"

#include <QPointer>

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace support {

/// A user who follows a script. A question or choice that the script lacks fails the test, and so
/// does an answer that was never asked for. Plain messages are only recorded.
class ScriptedPrompts : public platform::Prompts {
public:
    ~ScriptedPrompts() override;

    void WillAnswer(bool yes) { answers_.push_back(yes); }
    void WillChoose(const QString& path) { paths_.push_back({path}); }
    void WillChooseSeveral(const QStringList& paths) { paths_.push_back(paths); }
    void WillCancelChooser() { paths_.emplace_back(); }
    void WillChooseColour(std::optional<std::uint32_t> colour) { colours_.push_back(colour); }

    /// The next file chooser throws, as at a lack of memory: for a command that must outlive what it calls.
    void WillFailChooser() { failChooser_ = true; }

    /// The printer writes a PDF file instead; an empty path cancels.
    void WillPrintTo(const QString& pdfPath) { printouts_.push_back(pdfPath); }

    /// The texts of the messages and questions shown since the last call.
    QStringList TakeTexts();

    bool Show(const platform::Message& message) override;
    std::optional<QString> ChooseFile(platform::FileMode mode, const platform::FileRequest& request) override;
    QStringList ChooseFiles(const platform::FileRequest& request) override;
    std::optional<std::uint32_t> ChooseColour(std::uint32_t current) override;
    bool ChoosePrinter(QPrinter& printer) override;

    std::vector<platform::Message> messages;
    std::vector<platform::FileRequest> fileRequests;

private:
    std::deque<bool> answers_;
    std::deque<QStringList> paths_;
    bool failChooser_ = false;
    std::deque<std::optional<std::uint32_t>> colours_;
    std::deque<QString> printouts_;
};

/// Messages in real message boxes, each pressed 确定 by a timer once it is up, as a user does; the rest
/// goes to the scripted prompts. Installed for its own lifetime.
class RealMessageBoxes : public platform::Prompts {
public:
    explicit RealMessageBoxes(ScriptedPrompts& script);

    /// Records the text in the script's `messages`.
    bool Show(const platform::Message& message) override;
    std::optional<QString> ChooseFile(platform::FileMode mode, const platform::FileRequest& request) override
    {
        return script_.ChooseFile(mode, request);
    }
    QStringList ChooseFiles(const platform::FileRequest& request) override
    {
        return script_.ChooseFiles(request);
    }

    int pressed = 0;    ///< boxes that the timer closed
    QString screenshot; ///< the name under which `Screenshot` keeps the next box, if any

private:
    ScriptedPrompts& script_;
    std::unique_ptr<platform::Prompts> native_;
    platform::ScopedEnvironment environment_;
};

/// Records what it is asked for and does none of it.
class FakeDesktop : public platform::DesktopServices {
public:
    bool OpenFile(const QString& path) override { return Record(openedFiles, path); }
    bool EditTextFile(const QString& path) override { return Record(editedFiles, path); }
    bool OpenLink(const QString& url) override { return Record(openedLinks, url); }
    bool StartProgram(const QString& name, const QStringList& arguments) override;
    bool Hibernate() override;

    bool succeeds = true;
    QStringList openedFiles;
    QStringList editedFiles;
    QStringList openedLinks;
    QStringList startedPrograms; ///< each with its arguments, joined by blanks
    int hibernations = 0;

private:
    bool Record(QStringList& list, const QString& entry) const;
};

/// Stands at 15 October 2009, 14:30:05 local time, until it is advanced or set.
class FakeClock : public platform::Clock {
public:
    /// From any thread. Delayed actions that become due run only when the user-interface thread calls it.
    void Advance(std::chrono::milliseconds duration);

    [[nodiscard]] QDateTime Now() const override;
    [[nodiscard]] std::chrono::milliseconds Ticks() const override
    {
        return std::chrono::milliseconds(ticks_);
    }
    void After(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override;
    bool SetSystemTime(const QDateTime& time) override;

    bool maySetTime = true;

private:
    struct Delayed {
        QPointer<QObject> context;
        std::function<void()> action;
    };

    std::atomic<qint64> ticks_ = 0;
    std::atomic<qint64> epochMsAtTickZero_ = QDateTime({2009, 10, 15}, {14, 30, 5}).toMSecsSinceEpoch();
    std::multimap<std::chrono::milliseconds, Delayed> delayed_;
};

} // namespace support
