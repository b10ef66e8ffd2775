#include "fieldcalc/transform/ui/format_select_dlg.h"

#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/ui/format_editor_dlg.h"

#include <QListWidget>
#include <QPushButton>

namespace fieldcalc {

CFormatSelectDlg::CFormatSelectDlg(Workspace& workspace, int index, QWidget* parent)
    : FormDialog("格式选择", parent), workspace_(workspace), formats_(new QListWidget),
      itemList_(new QLineEdit)
{
    // The file may have been changed by hand, and a row must mean the same entry of the workspace's list.
    if (!workspace.FormatList().empty()) {
        workspace.LoadFormats();
    }
    formats_->setObjectName("formats");
    for (const PointFileFormat& format : ReadFormatFile()) {
        formats_->addItem(format.Title());
    }
    itemList_->setObjectName("itemList");
    itemList_->setReadOnly(true);

    BeginGroup("格式列表 ");
    AddRow({}, formats_);
    BeginGroup();
    AddRow("格式:", itemList_);
    AddButton("删除格式", "delete", [this] { OnDelete(); });
    AddButton("编辑格式", "edit", [this] { OnEdit(); });
    OkButton()->setText("确认选择");
    CancelButton()->setText("关闭窗口");

    connect(formats_, &QListWidget::itemSelectionChanged, this, [this] { ShowSelection(); });
    formats_->setCurrentRow(index);
}

std::optional<int> CFormatSelectDlg::SelectedIndex() const
{
    const QList<QListWidgetItem*> selected = formats_->selectedItems();
    return selected.isEmpty() ? std::nullopt : std::optional(formats_->row(selected.first()));
}

/// The selected index, if the workspace's list has that entry.
std::optional<int> CFormatSelectDlg::LoadedIndex() const
{
    const std::optional<int> index = SelectedIndex();
    return index && *index < std::ssize(workspace_.FormatList()) ? index : std::nullopt;
}

std::optional<int> CFormatSelectDlg::IndexToChange(const QString& unselectedText,
                                                   const QString& fixedText) const
{
    const std::optional<int> index = LoadedIndex();
    if (!SelectedIndex()) {
        platform::ShowInformation(unselectedText, "信息提示:");
    } else if (index && *index < fixedFormatCount) {
        platform::ShowInformation(fixedText, "信息提示:");
        return std::nullopt;
    }
    return index;
}

void CFormatSelectDlg::ShowSelection()
{
    const std::optional<int> index = LoadedIndex();
    itemList_->setText(index ? workspace_.FormatList()[*index].itemList : QString());
}

void CFormatSelectDlg::OnDelete()
{
    const std::optional<int> index = IndexToChange("没有选择要删除的项！", "前两项为固定项，不可以删除！");
    if (!index) {
        return;
    }
    if (!workspace_.DeleteFormat(*index)) {
        ShowFormatFileWriteFailure();
        return;
    }
    delete formats_->takeItem(*index);
    formats_->clearSelection();
    ShowSelection();
}

void CFormatSelectDlg::OnEdit()
{
    const std::optional<int> index = IndexToChange("没有选择要编辑的项！", "前两项为固定项，不可以编辑！");
    if (index && CFormatEditorDlg(workspace_, index, this).Run()) {
        formats_->item(*index)->setText(workspace_.FormatList()[*index].Title());
        ShowSelection();
    }
}

} // namespace fieldcalc
