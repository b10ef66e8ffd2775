#include "platform/desktop/native_prompts.h"

#include "platform/files.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace platform {
namespace {

QWidget* OwnerWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    // No window is active for a moment after a dialog has closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const bool isTrayIcon = window->windowFlags().testFlag(Qt::BypassWindowManagerHint);
        if (window->isVisible() && window->windowType() == Qt::Window && !isTrayIcon) {
            return window;
        }
    }
    return nullptr;
}

/// With an arrow cursor, also when the prompt interrupts work that shows the wait cursor.
int Run(QDialog& dialog)
{
    if (QGuiApplication::overrideCursor() == nullptr) {
        return dialog.exec();
    }
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QGuiApplication::restoreOverrideCursor();
    return result;
}

QMessageBox::Icon BoxIcon(Icon icon)
{
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

void SetMode(QFileDialog& dialog, FileMode mode, bool several)
{
    switch (mode) {
    case FileMode::Open:
        dialog.setFileMode(several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
        break;
    case FileMode::Save:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        break;
    case FileMode::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        break;
    }
}

} // namespace

bool NativePrompts::Show(const Message& message)
{
    const QString caption = message.caption.isEmpty() ? QApplication::applicationName() : message.caption;
    QMessageBox box(BoxIcon(message.icon), caption, message.text, BoxButtons(message.buttons), OwnerWindow());
    box.setTextFormat(Qt::PlainText);
    const int answer = Run(box);
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

std::optional<QString> NativePrompts::ChooseFile(FileMode mode, const FileRequest& request)
{
    const QStringList paths = RunChooser(mode, request, false);
    return paths.isEmpty() ? std::nullopt : std::optional(paths.first());
}

QStringList NativePrompts::ChooseFiles(const FileRequest& request)
{
    return RunChooser(FileMode::Open, request, true);
}

QStringList NativePrompts::RunChooser(FileMode mode, const FileRequest& request, bool several)
{
    // Qt's own chooser matches patterns in any case, which those of the desktops do not.
    QFileDialog dialog(OwnerWindow(), request.title, lastFolder_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    SetMode(dialog, mode, several);
    dialog.setNameFilter(QString(request.filter).replace("*.*", "*"));
    dialog.setDefaultSuffix(mode == FileMode::Save ? request.defaultExtension : QString());
    if (QFileInfo(request.proposal).isDir()) {
        dialog.setDirectory(request.proposal);
    } else {
        dialog.selectFile(request.proposal);
    }

    if (Run(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    QStringList paths = dialog.selectedFiles();
    lastFolder_ = mode == FileMode::Folder ? paths.first() : FolderOf(paths.first());
    return paths;
}

std::optional<std::uint32_t> NativePrompts::ChooseColour(std::uint32_t current)
{
    QColorDialog dialog(QColor::fromRgb(current), OwnerWindow());
    if (Run(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.selectedColor().rgb() & RGB_MASK;
}

bool NativePrompts::ChoosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, OwnerWindow());
    return Run(dialog) == QDialog::Accepted;
}

} // namespace platform
