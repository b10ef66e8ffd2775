#include "tests/usbferry/recorded_notify.h"

#include "platform/cp936.h"
#include "platform/format.h"

#include <utility>

namespace usbferry {

using platform::DecodeCp936;

QStringList RecordedNotify::Take(qsizetype count)
{
    std::unique_lock lock(mutex_);
    recorded_.wait_for(lock, std::chrono::seconds(30), [&] { return std::ssize(texts_) >= count; });
    const std::vector<QString> texts = std::exchange(texts_, {});
    return {texts.begin(), texts.end()};
}

QList<int> RecordedNotify::Progress()
{
    const std::scoped_lock lock(mutex_);
    return {progress_.begin(), progress_.end()};
}

void RecordedNotify::OnListComplete(const std::vector<UsbFileEntry>& files)
{
    QString text = "listed";
    for (const UsbFileEntry& file : files) {
        text += u' ' + DecodeCp936(file.name);
    }
    Record(text);
}

void RecordedNotify::OnTransferComplete(const QByteArray& usbName, Remaining remaining)
{
    Record("copied " + DecodeCp936(usbName), remaining);
}

void RecordedNotify::OnDeleted(const QByteArray& usbName, Remaining remaining)
{
    Record("deleted " + DecodeCp936(usbName), remaining);
}

void RecordedNotify::OnWarning(const QString& text, Warning code, const QByteArray& usbName)
{
    Record(platform::Format("warning {} {}{}", static_cast<int>(code), DecodeCp936(usbName),
                            text.isEmpty() ? "" : ", with a reason"));
}

void RecordedNotify::OnProgress(int percent)
{
    const std::scoped_lock lock(mutex_);
    progress_.push_back(percent);
}

void RecordedNotify::Record(const QString& text, Remaining remaining)
{
    const std::scoped_lock lock(mutex_);
    texts_.push_back(remaining == Remaining::None ? text + ", last" : text);
    recorded_.notify_all();
}

} // namespace usbferry
