#include "fieldcalc/transform/ui/control_point_library_dlg.h"

#include "fieldcalc/engine/ui/row_selection.h"
#include "fieldcalc/transform/ui/control_point_dlgs.h"
#include "fieldcalc/transform/ui/point_prompts.h"
#include "fieldcalc/transform/ui/report_list.h"

#include <QPushButton>

namespace fieldcalc {
namespace {

constexpr char libraryFilter[] = "控制点坐标库(*.cot)";

std::vector<ReportList::Column> Columns()
{
    return {{"点名", 80},     {"北坐标", 120},  {"东坐标", 120}, {"已知高", 80},
            {"纬度", 150},    {"经度", 150},    {"大地高", 80},  {"水平精度", 80},
            {"高程精度", 80}, {"使用水平", 80}, {"使用高程", 80}};
}

} // namespace

CControlPointLibraryDlg::CControlPointLibraryDlg(QWidget* parent)
    : FormDialog("控制点坐标库", parent), list_(new ReportList(Columns(), ReportList::ExtendedSelection))
{
    AddText("控制点坐标库:", "path", path_)->setReadOnly(true);
    AddRow({}, list_);
    AddButton("打开", "open", [this] { OnOpen(); });
    AddButton("新建", "new", [this] { OnNew(); });
    AddButton("保存", "save", [this] { OnSave(); });
    AddButton("增加", "add", [this] { OnAdd(); });
    AddButton("修改", "modify", [this] { OnModify(); });
    AddButton("删除", "delete", [this] { OnDelete(); });
    OkButton()->setText("退出");
    CancelButton()->hide();
    resize(sizeHint());
}

void CControlPointLibraryDlg::OnOpen()
{
    const auto path = platform::ChooseFileToOpen({"打开控制点坐标库", libraryFilter});
    if (!path) {
        return;
    }
    const auto points = ReadControlPoints(*path);
    if (!points) {
        ShowReadFailure(*path);
        return;
    }
    points_.clear();
    for (const ControlPoint& point : *points) {
        points_.push_back(point.InLibraryForm());
    }
    list_->clearSelection();
    RefreshList();
    SetPath(*path);
}

void CControlPointLibraryDlg::OnNew()
{
    const auto path = platform::ChooseFileToSave({"新建控制点坐标库", libraryFilter, "cot"});
    if (!path) {
        return;
    }
    if (WriteControlPoints(*path, {})) {
        SetPath(*path);
    } else {
        ShowWriteFailure(*path);
    }
}

void CControlPointLibraryDlg::OnSave()
{
    if (path_.isEmpty()) {
        platform::ShowInformation("请先打开或新建控制点坐标库!", "信息提示:");
    } else if (WriteControlPoints(path_, points_)) {
        ShowSaved();
    } else {
        ShowWriteFailure(path_);
    }
}

void CControlPointLibraryDlg::OnAdd()
{
    ControlPoint point;
    point.SetUse(false, false);
    if (CControlPointInputDlg(point, this).Run()) {
        points_.push_back(point);
        RefreshList();
    }
}

void CControlPointLibraryDlg::OnModify()
{
    const std::optional<int> row = list_->FirstSelectedRow();
    if (row && CControlPointInputDlg(points_[*row], this).Run()) {
        RefreshList();
    }
}

void CControlPointLibraryDlg::OnDelete()
{
    DeleteSelectedRows(*list_, [this](int row) {
        points_.erase(points_.begin() + row);
        RefreshList();
    });
}

void CControlPointLibraryDlg::SetPath(const QString& path)
{
    path_ = path;
    ShowValues();
}

void CControlPointLibraryDlg::RefreshList()
{
    list_->ShowRecords(points_);
}

} // namespace fieldcalc
