#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>

class QPrinter;

/// Everything that is told to the user or asked of them in a standard dialog, which appears over
/// the active window. User-interface thread only.
namespace platform {

enum class Icon { None, Information, Question, Warning, Error };
enum class Buttons { Ok, OkCancel, YesNo };

struct Message {
    QString text;    ///< plain text, never markup
    QString caption; ///< empty for the program's name
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
};

enum class FileMode { Open, Save, Folder };

struct FileRequest {
    QString title{};
    QString filter{};           ///< "点文件(*.dat *.txt);;所有文件(*.*)"; patterns match in any case
    QString defaultExtension{}; ///< added, after a dot, to a name saved without one
    QString proposal{};         ///< a name, path or folder; without a folder, the one chosen last is shown
};

/// The seam. This base class is the user who is not there: messages go to the standard error
/// stream, and every question and choice is declined.
class Prompts {
public:
    virtual ~Prompts() = default;

    /// True for OK and Yes.
    virtual bool Show(const Message& message);

    /// An existing file to open, a file to save (replacing it has been confirmed), or a folder.
    virtual std::optional<QString> ChooseFile(FileMode mode, const FileRequest& request);

    /// Any number of existing files to open; none when cancelled.
    virtual QStringList ChooseFiles(const FileRequest& request);

    /// Colours are 0xRRGGBB.
    virtual std::optional<std::uint32_t> ChooseColour(std::uint32_t current);

    /// Lets the user set the printer up; false when cancelled.
    virtual bool ChoosePrinter(QPrinter& printer);
};

void ShowMessage(const QString& text, const QString& caption = {}, Icon icon = Icon::None);
void ShowInformation(const QString& text, const QString& caption = {});
void ShowError(const QString& text, const QString& caption = {});
[[nodiscard]] bool AskYesNo(const QString& text, const QString& caption = {}, Icon icon = Icon::None);
[[nodiscard]] bool AskOkCancel(const QString& text, const QString& caption = {}, Icon icon = Icon::None);

[[nodiscard]] std::optional<QString> ChooseFileToOpen(const FileRequest& request);
[[nodiscard]] QStringList ChooseFilesToOpen(const FileRequest& request);
[[nodiscard]] std::optional<QString> ChooseFileToSave(const FileRequest& request);
[[nodiscard]] std::optional<QString> ChooseFolder(const FileRequest& request);

} // namespace platform
