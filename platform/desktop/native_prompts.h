#pragma once

#include "platform/prompts.h"

namespace platform {

/// Prompts as Qt's dialogs.
class NativePrompts : public Prompts {
public:
    bool Show(const Message& message) override;
    std::optional<QString> ChooseFile(FileMode mode, const FileRequest& request) override;
    QStringList ChooseFiles(const FileRequest& request) override;
    std::optional<std::uint32_t> ChooseColour(std::uint32_t current) override;
    bool ChoosePrinter(QPrinter& printer) override;

private:
    QStringList RunChooser(FileMode mode, const FileRequest& request, bool several);

    QString lastFolder_;
};

} // namespace platform
