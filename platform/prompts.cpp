#include "platform/prompts.h"

#include "platform/environment.h"

namespace platform {

bool Prompts::Show(const Message& message)
{
    qWarning("%s", qUtf8Printable(message.text));
    return false;
}

std::optional<QString> Prompts::ChooseFile(FileMode, const FileRequest&)
{
    return std::nullopt;
}

QStringList Prompts::ChooseFiles(const FileRequest&)
{
    return {};
}

std::optional<std::uint32_t> Prompts::ChooseColour(std::uint32_t)
{
    return std::nullopt;
}

bool Prompts::ChoosePrinter(QPrinter&)
{
    return false;
}

void ShowMessage(const QString& text, const QString& caption, Icon icon)
{
    CurrentPrompts().Show({text, caption, icon, Buttons::Ok});
}

void ShowInformation(const QString& text, const QString& caption)
{
    ShowMessage(text, caption, Icon::Information);
}

void ShowError(const QString& text, const QString& caption)
{
    ShowMessage(text, caption, Icon::Error);
}

bool AskYesNo(const QString& text, const QString& caption, Icon icon)
{
    return CurrentPrompts().Show({text, caption, icon, Buttons::YesNo});
}

bool AskOkCancel(const QString& text, const QString& caption, Icon icon)
{
    return CurrentPrompts().Show({text, caption, icon, Buttons::OkCancel});
}

std::optional<QString> ChooseFileToOpen(const FileRequest& request)
{
    return CurrentPrompts().ChooseFile(FileMode::Open, request);
}

QStringList ChooseFilesToOpen(const FileRequest& request)
{
    return CurrentPrompts().ChooseFiles(request);
}

std::optional<QString> ChooseFileToSave(const FileRequest& request)
{
    return CurrentPrompts().ChooseFile(FileMode::Save, request);
}

std::optional<QString> ChooseFolder(const FileRequest& request)
{
    return CurrentPrompts().ChooseFile(FileMode::Folder, request);
}

} // namespace platform
