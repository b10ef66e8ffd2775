#include "platform/desktop/native_prompts.h"

#include "platform/files.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QTreeView>

#include <utility>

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

/// A prompt over the window that is up. That window may close and be deleted while the prompt is up,
/// such as a splash screen, and take its children with it; the prompt is then gone as well.
template <typename Dialog>
class OwnedPrompt {
public:
    template <typename... Arguments>
    explicit OwnedPrompt(Arguments&&... arguments)
        : dialog_(new Dialog(std::forward<Arguments>(arguments)...))
    {
    }
    ~OwnedPrompt() { delete dialog_.data(); }
    OwnedPrompt(const OwnedPrompt&) = delete;
    OwnedPrompt& operator=(const OwnedPrompt&) = delete;

    [[nodiscard]] bool IsGone() const { return dialog_ == nullptr; }
    Dialog& operator*() const { return *dialog_; }
    Dialog* operator->() const { return dialog_.data(); }

private:
    QPointer<Dialog> dialog_;
};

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

/// A window manager cuts a caption that is wider than its title bar leaves room for, and a message
/// box is only as wide as its text. Title bars use a bold face that may be larger than the box's.
void MakeRoomForCaption(QMessageBox& box)
{
    constexpr int titleBarControls = 120; // the window's icon and three buttons, with their gaps
    constexpr double titleFontAllowance = 1.25;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle());
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid != nullptr) {
        const int width = static_cast<int>(captionWidth * titleFontAllowance) + titleBarControls;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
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

/// Qt's chooser gives its columns and its list of places fixed widths, which cut long names, types
/// and dates in the middle.
void WidenChooserColumns(QFileDialog& dialog)
{
    if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setStretchLastSection(false);
    }
    if (auto* places = dialog.findChild<QListView*>("sidebar")) {
        const int spare = places->fontMetrics().averageCharWidth() * 2;
        places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() + spare);
    }
    constexpr int roomyWidth = 760;
    dialog.resize(std::max(dialog.sizeHint().width(), roomyWidth), dialog.sizeHint().height());
}

} // namespace

bool NativePrompts::Show(const Message& message)
{
    const QString caption = message.caption.isEmpty() ? QApplication::applicationName() : message.caption;
    const OwnedPrompt<QMessageBox> box(BoxIcon(message.icon), caption, message.text,
                                       BoxButtons(message.buttons), OwnerWindow());
    box->setTextFormat(Qt::PlainText);
    MakeRoomForCaption(*box);
    const int answer = Run(*box);
    return !box.IsGone() && (answer == QMessageBox::Ok || answer == QMessageBox::Yes);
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
    const OwnedPrompt<QFileDialog> dialog(OwnerWindow(), request.title, lastFolder_);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    SetMode(*dialog, mode, several);
    dialog->setNameFilter(QString(request.filter).replace("*.*", "*"));
    dialog->setDefaultSuffix(mode == FileMode::Save ? request.defaultExtension : QString());
    if (QFileInfo(request.proposal).isDir()) {
        dialog->setDirectory(request.proposal);
    } else {
        dialog->selectFile(request.proposal);
    }

    WidenChooserColumns(*dialog);

    if (Run(*dialog) != QDialog::Accepted || dialog.IsGone() || dialog->selectedFiles().isEmpty()) {
        return {};
    }
    QStringList paths = dialog->selectedFiles();
    lastFolder_ = mode == FileMode::Folder ? paths.first() : FolderOf(paths.first());
    return paths;
}

std::optional<std::uint32_t> NativePrompts::ChooseColour(std::uint32_t current)
{
    const OwnedPrompt<QColorDialog> dialog(QColor::fromRgb(current), OwnerWindow());
    if (Run(*dialog) != QDialog::Accepted || dialog.IsGone()) {
        return std::nullopt;
    }
    return dialog->selectedColor().rgb() & RGB_MASK;
}

bool NativePrompts::ChoosePrinter(QPrinter& printer)
{
    const OwnedPrompt<QPrintDialog> dialog(&printer, OwnerWindow());
    return Run(*dialog) == QDialog::Accepted && !dialog.IsGone();
}

} // namespace platform
