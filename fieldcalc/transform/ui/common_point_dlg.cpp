#include "fieldcalc/transform/ui/common_point_dlg.h"

#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/engine/ui/editable_list_ctrl.h"
#include "fieldcalc/engine/ui/row_selection.h"
#include "fieldcalc/transform/ui/point_prompts.h"
#include "platform/environment.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace fieldcalc {
namespace {

constexpr int nameColumn = 0;
constexpr int firstCellColumn = 1;

QLineEdit* NewEdit(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    return edit;
}

QStringList RowTexts(const CommonPoint& point)
{
    return QStringList{point.name} + point.cells;
}

} // namespace

CommonPointDlg::CommonPointDlg(const Appearance& appearance, const CommonPointFormat& format, QWidget* parent)
    : FormDialog(appearance.title, parent), format_(format), newFileKind_(appearance.newFileKind),
      path_(NewEdit("path")), list_(new CEditableListCtrl), name_(NewEdit("name"))
{
    AddFileRow(appearance.pathLabel);
    AddList(appearance.rowHeight);
    BeginGroup();
    AddRow("点名：", name_);

    AddButton("增加", "add", [this] { OnAdd(); });
    AddButton("修改", "modify", [this] { OnModify(); });
    AddButton("删除", "delete", [this] { OnDelete(); });
    AddButton("计算", "compute", [this] { OnCompute(); });
    transformPoint_ = AddButton(">>", "transformPoint", [this] { OnTransformPoint(); });
    transformPoint_->setEnabled(false);

    // Closing saves nothing, so Enter after typing a coordinate must not do it.
    OkButton()->setDefault(false);
    CancelButton()->hide();
}

void CommonPointDlg::AddFileRow(const QString& label)
{
    path_->setReadOnly(true);
    AddLine(label, {path_, NewButton("新建", "new", [this] { OnNew(); }),
                    NewButton("打开", "open", [this] { OnOpen(); }),
                    NewButton("保存", "save", [this] { OnSave(); })});
}

void CommonPointDlg::AddList(int rowHeight)
{
    constexpr int nameDigits = 14;
    constexpr int spareDigits = 3;
    constexpr int visibleRows = 12;
    const int digit = fontMetrics().horizontalAdvance(u'0');

    QStringList headings{"点名"};
    for (const CommonPointColumn& column : format_.columns) {
        headings.append(column.heading);
    }
    list_->setObjectName("points");
    list_->SetColumns(headings, nameDigits * digit);
    for (int cell = 0; cell < std::ssize(format_.columns); ++cell) {
        list_->setColumnWidth(firstCellColumn + cell,
                              (format_.columns[cell].fileWidth + spareDigits) * digit);
    }
    for (int cell = 0; cell < std::ssize(format_.columns); ++cell) {
        list_->SetNumberColumn(firstCellColumn + cell, {.dms = format_.columns[cell].dms});
    }
    list_->SetColumnEditable(nameColumn, false);
    list_->SetRowHeight(rowHeight);
    list_->setMinimumSize(list_->horizontalHeader()->length() +
                              list_->verticalScrollBar()->sizeHint().width() + 2 * list_->frameWidth(),
                          visibleRows * list_->verticalHeader()->defaultSectionSize());
    list_->horizontalHeader()->setStretchLastSection(true);
    connect(list_, &QTableWidget::cellClicked, this, &CommonPointDlg::OnClickList);
    AddRow({}, list_);
}

NumberEdit* CommonPointDlg::AddNumberEntry(const QString& label, const QString& name, NumberUnit unit)
{
    auto* edit = new NumberEdit(name, std::move(unit));
    AddRow(label, edit);
    entries_.push_back({edit, false});
    return edit;
}

NumberEdit* CommonPointDlg::AddVerbatimEntry(const QString& label, const QString& name, NumberUnit unit)
{
    NumberEdit* edit = AddNumberEntry(label, name, std::move(unit));
    entries_.back().verbatim = true;
    // Empty until typed, so that a forgotten coordinate is refused instead of taken as 0.
    edit->clear();
    return edit;
}

void CommonPointDlg::AddHotKey(Qt::Key keyWithAlt, std::function<void()> action)
{
    hotKeys_.emplace_back(this, Qt::ALT | keyWithAlt, std::move(action));
}

void CommonPointDlg::AddCheckAllHotKeys()
{
    const auto checkAll = [this](bool checked) {
        for (int row = 0; row < list_->rowCount(); ++row) {
            list_->SetChecked(row, checked);
        }
    };
    AddHotKey(Qt::Key_Up, [checkAll] { checkAll(true); });
    AddHotKey(Qt::Key_Down, [checkAll] { checkAll(false); });
}

CommonPoints CommonPointDlg::Points() const
{
    list_->FinishEditing();
    CommonPoints points;
    for (int row = 0; row < list_->rowCount(); ++row) {
        points.push_back(PointAt(row));
    }
    return points;
}

void CommonPointDlg::ShowPoints(const CommonPoints& points)
{
    list_->setRowCount(0);
    for (const CommonPoint& point : points) {
        list_->AppendRow(RowTexts(point), point.checked);
    }
}

bool CommonPointDlg::CheckCells() const
{
    return list_->CheckNumbers();
}

bool CommonPointDlg::SaveBeforeComputing() const
{
    if (!CheckCells()) {
        return false;
    }
    if (!path_->text().isEmpty()) {
        return WriteOrReport(path_->text(), Points());
    }
    if (list_->rowCount() == 0) {
        return true;
    }
    platform::ShowError("请先新建或保存参数转换文件!");
    return false;
}

void CommonPointDlg::EnableTransformPoint()
{
    transformPoint_->setEnabled(true);
}

void CommonPointDlg::accept()
{
    QDialog::accept();
}

void CommonPointDlg::OnAdd()
{
    if (const std::optional<CommonPoint> point = EnteredPoint()) {
        list_->AppendRow(RowTexts(*point), point->checked);
        list_->scrollToBottom();
    }
}

void CommonPointDlg::OnModify()
{
    const std::vector<int> rows = RequireSelection(*list_);
    const std::optional<CommonPoint> entered = rows.empty() ? std::nullopt : EnteredPoint();
    if (!entered) {
        return;
    }
    CommonPoints points = Points();
    for (const int row : rows) {
        points[row] = *entered;
    }
    ShowPoints(points);
    platform::ShowInformation("数据修改完毕!", "信息提示:");
}

void CommonPointDlg::OnDelete()
{
    list_->FinishEditing();
    DeleteSelectedRows(*list_, [this](int row) { list_->removeRow(row); });
}

void CommonPointDlg::OnClickList()
{
    const std::optional<int> row = list_->SelectedRow();
    if (!row) {
        return;
    }
    const CommonPoint point = PointAt(*row);
    name_->setText(point.name);
    for (int cell = 0; cell < std::ssize(entries_); ++cell) {
        if (entries_[cell].verbatim) {
            entries_[cell].edit->setText(point.cells.value(cell));
        } else {
            entries_[cell].edit->SetValue(point.Number(cell));
        }
    }
}

void CommonPointDlg::OnNew()
{
    const std::optional<QString> path =
        platform::ChooseFileToSave(FileRequest("新建参数转换文件", newFileKind_));
    if (path && WriteOrReport(*path, {})) {
        ChangeFile(*path);
    }
}

void CommonPointDlg::OnOpen()
{
    const std::optional<QString> path =
        platform::ChooseFileToOpen(FileRequest("打开参数转换文件", "参数转换文件"));
    if (!path) {
        return;
    }
    if (const std::optional<CommonPoints> points = format_.Read(*path)) {
        ChangeFile(*path);
        ShowPoints(*points);
    } else {
        ShowReadFailure(*path);
    }
}

void CommonPointDlg::OnSave()
{
    if (!CheckCells()) {
        return;
    }
    if (path_->text().isEmpty()) {
        path_->setText(platform::CurrentFolders().program + "abc." + format_.extension);
    }
    if (WriteOrReport(path_->text(), Points())) {
        ShowSaved();
    }
}

bool CommonPointDlg::CheckEntries() const
{
    return CheckNumbers(*this);
}

std::optional<CommonPoint> CommonPointDlg::EnteredPoint() const
{
    if (!CheckEntries() || !CheckPointName(name_->text())) {
        return std::nullopt;
    }
    std::vector<double> values(entries_.size());
    std::ranges::transform(entries_, values.begin(), [](const Entry& entry) {
        return platform::ParseNumber(entry.edit->text()).value_or(0);
    });
    return CommonPoint{.name = name_->text(), .cells = format_.Cells(values)};
}

CommonPoint CommonPointDlg::PointAt(int row) const
{
    CommonPoint point{list_->IsChecked(row), list_->CellText(row, nameColumn), {}};
    for (int column = firstCellColumn; column < list_->columnCount(); ++column) {
        point.cells.append(list_->CellText(row, column));
    }
    return point;
}

platform::FileRequest CommonPointDlg::FileRequest(const QString& title, const QString& kind) const
{
    return {.title = title,
            .filter = kind + "(*." + format_.extension + ")",
            .defaultExtension = format_.extension};
}

bool CommonPointDlg::WriteOrReport(const QString& path, const CommonPoints& points) const
{
    const bool written = format_.Write(path, points);
    if (!written) {
        ShowWriteFailure(path);
    }
    return written;
}

void CommonPointDlg::ChangeFile(const QString& path)
{
    path_->setText(path);
    transformPoint_->setEnabled(false);
}

} // namespace fieldcalc
