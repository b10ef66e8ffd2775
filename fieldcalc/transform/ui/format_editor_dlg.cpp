#include "fieldcalc/transform/ui/format_editor_dlg.h"

#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/engine/workspace.h"
#include "platform/desktop/guarded_application.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <algorithm>
#include <array>

namespace fieldcalc {
namespace {

constexpr std::array separatorCodes = {',', ' ', ';', '\t'};

int IndexOfSeparator(int code)
{
    const auto found = std::ranges::find(separatorCodes, code);
    return found == separatorCodes.end() ? 0 : static_cast<int>(found - separatorCodes.begin());
}

PointFileFormat ProposedFormat()
{
    PointFileFormat format;
    format.name = "数据文件";
    format.extension = "dat";
    return format;
}

} // namespace

CFormatEditorDlg::CFormatEditorDlg(Workspace& workspace, std::optional<int> index, QWidget* parent)
    : FormDialog("数据格式编辑器", parent), workspace_(workspace), index_(index),
      format_(index ? workspace.FormatList().at(*index) : ProposedFormat()),
      separatorIndex_(IndexOfSeparator(format_.separator))
{
    BeginGroup();
    AddText("名称(&N):", "name", format_.name);
    AddText("描述(&D):", "description", format_.description);
    BeginGroup({}, Place::Beside);
    AddText("扩展名(&X):", "extension", format_.extension);
    separators_ = AddCombo("分隔符:", "separator", {",", "space", ";", "TAB"}, separatorIndex_);
    AddItemControls();

    AddButton("新建格式", "newFormat", [this] { OnNewFormat(); });
    OkButton()->setText(index ? "修改格式" : "完成创建");
    CancelButton()->setText("关闭窗口");
}

void CFormatEditorDlg::AddItemControls()
{
    BeginGroup("数据项:");
    items_ = new QListWidget;
    items_->setObjectName("items");
    items_->addItems(FormatItemNames());
    items_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    connect(items_, &QListWidget::itemDoubleClicked, this, platform::Guarded([this] { OnAdd(); }));
    AddRow({}, items_);

    BeginGroup("格式编辑", Place::Beside);
    auto* buttons = new QWidget;
    auto* line = new QHBoxLayout(buttons);
    line->setContentsMargins({});
    line->addWidget(NewButton(" 添加", "add", [this] { OnAdd(); }));
    line->addWidget(NewButton("删除", "deleteLast", [this] { OnDeleteLast(); }));
    line->addWidget(NewButton("清除", "clear", [this] { SetItemList({}); }));
    AddRow({}, buttons);

    itemList_ = new QPlainTextEdit(format_.itemList);
    itemList_->setObjectName("itemList");
    itemList_->setReadOnly(true);
    itemList_->setTabChangesFocus(true);
    AddRow({}, itemList_);
}

QChar CFormatEditorDlg::SelectedSeparator() const
{
    return QChar::fromLatin1(separatorCodes.at(separators_->currentIndex()));
}

void CFormatEditorDlg::SetItemList(const QString& text)
{
    format_.itemList = text;
    itemList_->setPlainText(text);
}

void CFormatEditorDlg::OnAdd()
{
    const QList<QListWidgetItem*> selected = items_->selectedItems();
    if (selected.isEmpty()) {
        platform::ShowInformation("没有选中任何项，请重新选择!", "信息提示");
        return;
    }
    SetItemList(format_.itemList + selected.first()->text() + SelectedSeparator());
}

void CFormatEditorDlg::OnDeleteLast()
{
    QString text = format_.itemList;
    text.chop(1);
    SetItemList(text.left(text.lastIndexOf(SelectedSeparator()) + 1));
}

void CFormatEditorDlg::OnNewFormat()
{
    separatorIndex_ = separators_->currentIndex();
    format_ = {};
    ShowValues();
    SetItemList({});
}

void CFormatEditorDlg::accept()
{
    if (!ReadControls()) {
        return;
    }
    format_.separator = SelectedSeparator().unicode();
    if (!format_.IsStorable()) {
        platform::ShowInformation("名称、扩展名和描述中不能含有“:”!", "信息提示");
        return;
    }
    if (!(index_ ? workspace_.ReplaceFormat(*index_, format_) : workspace_.AddFormat(format_))) {
        ShowFormatFileWriteFailure();
        return;
    }
    if (!index_) {
        platform::ShowInformation("数据保存完毕", "信息提示");
    }
    FormDialog::accept();
}

void ShowFormatFileWriteFailure()
{
    platform::ShowError("无法写入文件 " + FormatFilePath());
}

} // namespace fieldcalc
