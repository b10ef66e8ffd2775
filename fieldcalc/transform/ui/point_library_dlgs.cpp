#include "fieldcalc/transform/ui/point_library_dlgs.h"

#include "fieldcalc/transform/ui/point_prompts.h"
#include "fieldcalc/transform/ui/report_list.h"
#include "platform/desktop/wait_cursor.h"

#include <QFileInfo>

namespace fieldcalc {

PointLibraryDlg::PointLibraryDlg(Texts texts, QWidget* parent)
    : FormDialog(texts.title, parent), texts_(std::move(texts)),
      list_(new ReportList(
          {{"点名", 100}, {texts_.first, 150}, {texts_.second, 150}, {texts_.height, 100}, {"编码", 100}},
          ReportList::ExtendedSelection))
{
    AddRow({}, list_);
    AddButton("导入", "import", [this] { OnImport(); });
    AddButton("增加", "add", [this] { OnAdd(); });
    AddButton("编辑", "edit", [this] { OnEdit(); });
    AddButton("删除", "delete", [this] { OnDelete(); });
    AddButton("清除", "clear", [this] { OnClear(); });
    connect(list_, &ReportList::doubleClicked, this, &PointLibraryDlg::accept);
    resize(sizeHint());
}

void PointLibraryDlg::SetLibraryFile(const QString& path)
{
    if (!QFileInfo::exists(path) || LoadFile(path)) {
        libraryPath_ = path;
    }
}

std::optional<LibraryPoint> PointLibraryDlg::Pick()
{
    const std::optional<int> row = Run() ? list_->FirstSelectedRow() : std::nullopt;
    return row ? std::optional(points_[*row]) : std::nullopt;
}

void PointLibraryDlg::accept()
{
    if (modified_ && !libraryPath_.isEmpty() && !WriteLibraryPoints(libraryPath_, points_)) {
        ShowWriteFailure(libraryPath_);
        return;
    }
    FormDialog::accept();
}

void PointLibraryDlg::OnImport()
{
    const auto path = platform::ChooseFileToOpen({"打开数据文件", texts_.importFilter + ";;所有文件 (*.*)"});
    if (path && LoadFile(*path)) {
        modified_ = true;
    }
}

void PointLibraryDlg::OnAdd()
{
    if (LibraryPoint point; EditPoint("增加坐标点", point)) {
        points_.push_back(point);
        ShowChange();
    }
}

void PointLibraryDlg::OnEdit()
{
    const auto row = list_->RequireSelectedRow("没有选中坐标点，请先选中再进行编辑！");
    if (row && EditPoint(texts_.pointTitle, points_[*row])) {
        ShowChange();
    }
}

void PointLibraryDlg::OnDelete()
{
    const auto row = list_->RequireSelectedRow("没有选中坐标点，请先选中再删除！");
    if (row && platform::AskOkCancel("确定删除该坐标点？", "提示", platform::Icon::Information)) {
        points_.erase(points_.begin() + *row);
        ShowChange();
    }
}

void PointLibraryDlg::OnClear()
{
    if (platform::AskOkCancel("确定删除所有坐标点？", "提示", platform::Icon::Information)) {
        points_.clear();
        ShowChange();
    }
}

bool PointLibraryDlg::LoadFile(const QString& path)
{
    if (const platform::WaitCursor wait; auto points = ReadLibraryPoints(path)) {
        points_ = std::move(*points);
        list_->clearSelection();
        list_->ShowRecords(points_);
        return true;
    }
    platform::ShowInformation("打开文件错误!", "提示");
    return false;
}

bool PointLibraryDlg::EditPoint(const QString& title, LibraryPoint& point)
{
    FormDialog dialog(title, this);
    dialog.AddText("点 名:", "name", point.name);
    // A library may hold a point without some coordinate; the control-point dialog asks for it.
    const NumberRule coordinate{.dms = texts_.dms, .mayBeEmpty = true};
    dialog.AddNumberText(texts_.first + u':', "first", point.first, coordinate);
    dialog.AddNumberText(texts_.second + u':', "second", point.second, coordinate);
    dialog.AddNumberText(texts_.height + u':', "height", point.height, {.mayBeEmpty = true});
    dialog.AddText("编 码:", "code", point.code);
    return dialog.Run();
}

void PointLibraryDlg::ShowChange()
{
    modified_ = true;
    list_->ShowRecords(points_);
}

CLatLongLibraryDlg::CLatLongLibraryDlg(QWidget* parent)
    : PointLibraryDlg(
          {"经纬度坐标库", "编辑经纬度坐标", "数据文件 (*.rtk *.blh)", "纬度B", "经度L", "高程H", true},
          parent)
{
}

CCoordLibraryDlg::CCoordLibraryDlg(QWidget* parent)
    : PointLibraryDlg({"坐标管理库", "编辑点", "数据文件 (*.dat)", "坐标x", "坐标y", "高程h"}, parent)
{
}

} // namespace fieldcalc
