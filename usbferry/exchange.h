#pragma once

#include "usbferry/copy_file.h"
#include "usbferry/device_link.h"
#include "usbferry/transfer_command.h"

#include <optional>
#include <vector>

namespace usbferry {

struct CommandResult {
    enum class Status { Succeeded, Refused, DataMissing, FileError, LinkEnded };

    Status status = Status::Succeeded;
    QString errorText{};               ///< of a `FileError`
    std::vector<UsbFileEntry> files{}; ///< of a list
};

/// One command's conversation with the device, resends included. Only progress is reported from here.
class Exchange {
public:
    Exchange(TransferCommand command, DeviceLink& link, CUiNotify_Interface& notify);

    [[nodiscard]] CommandResult Run();

private:
    /// What the device last said since the request was sent.
    enum class Answer { None, Accepted, Refused, FileList, FileData };
    enum class Wait { Continues, Ends };

    void SendRequest();
    [[nodiscard]] bool AwaitAnswer();

    /// Empty when the answer does not fit the command.
    [[nodiscard]] std::optional<CommandResult> Conclude();
    [[nodiscard]] CommandResult FinishCopy();

    Wait Take(const reply::Ignored&);
    Wait Take(const reply::Accepted&);
    Wait Take(const reply::Refused&);
    Wait Take(const reply::End&);
    Wait Take(const reply::Handshake& handshake);
    Wait Take(const reply::FileList& list);
    Wait Take(const reply::FileData& data);

    void ReportProgress(int percent);

    TransferCommand command_;
    DeviceLink& link_;
    CUiNotify_Interface& notify_;
    Answer answer_ = Answer::None;
    std::vector<UsbFileEntry> files_;
    std::optional<CopyFile> file_; ///< only in a copy
    qint64 totalSize_ = 0;
    std::optional<int> reportedPercent_;
};

} // namespace usbferry
