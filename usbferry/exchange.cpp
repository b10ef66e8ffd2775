#include "usbferry/exchange.h"

namespace usbferry {
namespace {

using Status = CommandResult::Status;

constexpr int maxResends = 15;
constexpr int wholePercent = 100;

} // namespace

Exchange::Exchange(TransferCommand command, DeviceLink& link, CUiNotify_Interface& notify)
    : command_(std::move(command)), link_(link), notify_(notify)
{
}

CommandResult Exchange::Run()
{
    if (command_.kind == CommandKind::Copy) {
        file_.emplace(command_.pcPath);
        if (const QString error = file_->ErrorText(); !error.isEmpty()) {
            return {Status::FileError, error};
        }
    }

    SendRequest();
    int resends = 0;
    while (resends < maxResends && AwaitAnswer()) {
        if (command_.kind == CommandKind::Hello && answer_ == Answer::Refused) {
            resends = 0; // a device that is not ready is greeted for as long as it answers
        } else if (const std::optional<CommandResult> result = Conclude()) {
            return *result;
        } else {
            ++resends;
        }
        SendRequest();
    }
    return {Status::LinkEnded};
}

void Exchange::SendRequest()
{
    answer_ = Answer::None;
    files_.clear();
    if (file_) {
        file_->Restart();
        ReportProgress(0);
    }
    link_.Send(BuildRequest(command_));
}

bool Exchange::AwaitAnswer()
{
    while (const std::optional<Reply> received = link_.Receive()) {
        if (std::visit([this](const auto& packet) { return Take(packet); }, *received) == Wait::Ends) {
            return true;
        }
    }
    return false;
}

std::optional<CommandResult> Exchange::Conclude()
{
    const CommandKind kind = command_.kind;
    if (answer_ == Answer::Refused) {
        // Either answer to a delete counts as done.
        return CommandResult{kind == CommandKind::Delete ? Status::Succeeded : Status::Refused};
    }
    if (answer_ == Answer::Accepted && (kind == CommandKind::Hello || kind == CommandKind::Delete)) {
        return CommandResult{Status::Succeeded};
    }
    if (answer_ == Answer::FileList && kind == CommandKind::List) {
        return CommandResult{.files = std::move(files_)};
    }
    if (answer_ == Answer::FileData && file_) {
        return FinishCopy();
    }
    return std::nullopt;
}

CommandResult Exchange::FinishCopy()
{
    if (file_->Size() != totalSize_) {
        return {Status::DataMissing};
    }
    if (!file_->Commit()) {
        return {Status::FileError, file_->ErrorText()};
    }
    return {Status::Succeeded};
}

Exchange::Wait Exchange::Take(const reply::Ignored&)
{
    return Wait::Continues;
}

Exchange::Wait Exchange::Take(const reply::Accepted&)
{
    answer_ = Answer::Accepted;
    return Wait::Ends;
}

Exchange::Wait Exchange::Take(const reply::Refused&)
{
    answer_ = Answer::Refused;
    return Wait::Ends;
}

Exchange::Wait Exchange::Take(const reply::End&)
{
    return Wait::Ends;
}

Exchange::Wait Exchange::Take(const reply::Handshake& handshake)
{
    if (!file_) {
        return Wait::Ends;
    }
    link_.Send(handshake.acknowledgement);
    return Wait::Continues;
}

Exchange::Wait Exchange::Take(const reply::FileList& list)
{
    answer_ = Answer::FileList;
    if (command_.kind == CommandKind::List) {
        files_.insert(files_.end(), list.entries.begin(), list.entries.end());
    }
    return Wait::Continues;
}

Exchange::Wait Exchange::Take(const reply::FileData& data)
{
    answer_ = Answer::FileData;
    if (file_) {
        totalSize_ = data.totalSize;
        file_->Write(data.bytes);
        const qint64 size = file_->Size();
        ReportProgress(size >= totalSize_ ? wholePercent
                                          : static_cast<int>(size * wholePercent / totalSize_));
    }
    return Wait::Continues;
}

void Exchange::ReportProgress(int percent)
{
    if (percent != reportedPercent_) {
        reportedPercent_ = percent;
        notify_.OnProgress(percent);
    }
}

} // namespace usbferry
