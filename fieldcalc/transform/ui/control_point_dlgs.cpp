#include "fieldcalc/transform/ui/control_point_dlgs.h"

#include "fieldcalc/engine/ui/buttons.h"
#include "fieldcalc/transform/ui/point_library_dlgs.h"
#include "fieldcalc/transform/ui/point_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <array>
#include <ranges>

namespace fieldcalc {
namespace {

struct Complaint {
    QString text;
    const char* field = nullptr; ///< the edit that the user is taken to
};

/// What keeps the coordinates from being accepted; empty when nothing does.
Complaint ComplaintAbout(const ControlPoint& point)
{
    const std::array<std::pair<const QString*, const char*>, 3> known{
        {{&point.north, "north"}, {&point.east, "east"}, {&point.height, "height"}}};
    const std::array<std::pair<const QString*, const char*>, 3> measured{
        {{&point.latitude, "latitude"},
         {&point.longitude, "longitude"},
         {&point.ellipsoidalHeight, "gpsHeight"}}};
    for (const auto& [text, field] : known) {
        if (text->isEmpty()) {
            return {"平面坐标不能为空，请重新输入！", field};
        }
    }
    for (const auto& [text, field] : measured) {
        if (text->isEmpty()) {
            return {"原始坐标不能为空，请重新输入！", field};
        }
    }
    // They go into the file as typed.
    for (const auto& [text, field] : std::array{known, measured} | std::views::join) {
        if (BreaksField(*text)) {
            return {"坐标中不能有逗号或换行，请重新输入！", field};
        }
    }
    return {};
}

} // namespace

CControlPointDlg::CControlPointDlg(const QString& title, ControlPoint& point, QWidget* parent)
    : FormDialog(title, parent), point_(point), draft_(point)
{
    BeginGroup("已知平面坐标");
    AddText("点名:", "name", draft_.name);
    // An empty coordinate has a message of its own.
    constexpr NumberRule known{.mayBeEmpty = true};
    constexpr NumberRule measured{.dms = true, .mayBeEmpty = true};
    AddNumberText("坐标x:", "north", draft_.north, known);
    AddNumberText("坐标y:", "east", draft_.east, known);
    AddNumberText("坐标h:", "height", draft_.height, known);
    AddRow({}, NewButton("选择", "pickPlane", [this] { OnPickPlane(); }));

    BeginGroup("原始大地坐标", Place::Beside);
    AddText("点名:", "gpsName", gpsName_);
    AddNumberText("纬度B:", "latitude", draft_.latitude, measured);
    AddNumberText("经度L:", "longitude", draft_.longitude, measured);
    AddNumberText("高程H:", "gpsHeight", draft_.ellipsoidalHeight, known);
    AddRow({}, NewButton("选择", "pickGeodetic", [this] { OnPickGeodetic(); }));

    BeginGroup();
    AddRow({}, new QLabel("输入大地坐标格式为dd.mmssssss\n例:23度07分59.1234秒,则输入23.07591234。 \n"
                          "本软件经纬度都采用此输入方式。"));
}

void CControlPointDlg::accept()
{
    if (!ReadControls()) {
        return;
    }
    if (const Complaint complaint = ComplaintAbout(draft_); !complaint.text.isEmpty()) {
        RefuseEntry(*findChild<QLineEdit*>(complaint.field), complaint.text);
    } else if (CheckPointName(draft_.name)) {
        point_ = draft_;
        FormDialog::accept();
    }
}

void CControlPointDlg::OnPickPlane()
{
    const std::optional<LibraryPoint> picked = CCoordLibraryDlg(this).Pick();
    if (picked) {
        TakeControls();
        draft_.name = picked->name;
        draft_.north = picked->first;
        draft_.east = picked->second;
        draft_.height = picked->height;
        ShowValues();
    }
}

void CControlPointDlg::OnPickGeodetic()
{
    const std::optional<LibraryPoint> picked = CLatLongLibraryDlg(this).Pick();
    if (picked) {
        TakeControls();
        gpsName_ = picked->name;
        draft_.latitude = picked->first;
        draft_.longitude = picked->second;
        draft_.ellipsoidalHeight = picked->height;
        ShowValues();
    }
}

CControlPointInputDlg::CControlPointInputDlg(ControlPoint& point, QWidget* parent)
    : FormDialog("控制点录入", parent), point_(point), draft_(point),
      usePosition_(point.UsesHorizontal() ? 1 : 0), useHeight_(point.UsesVertical() ? 1 : 0)
{
    AddText("点名:", "name", draft_.name);
    AddNumberText("坐标X:", "north", draft_.north);
    AddNumberText("坐标Y:", "east", draft_.east);
    AddNumberText("坐标H:", "height", draft_.height);
    AddNumberText("纬度B:", "latitude", draft_.latitude, dmsRule);
    AddNumberText("经度L:", "longitude", draft_.longitude, dmsRule);
    AddNumberText("大地高:", "gpsHeight", draft_.ellipsoidalHeight);
    AddCheck("使用位置", "useHorizontal", usePosition_);
    AddCheck("使用高程", "useVertical", useHeight_);
}

void CControlPointInputDlg::accept()
{
    if (ReadControls() && CheckPointName(draft_.name)) {
        draft_.SetUse(usePosition_ != 0, useHeight_ != 0);
        point_ = draft_.InLibraryForm();
        FormDialog::accept();
    }
}

CPointUseDlg::CPointUseDlg(ControlPoint& point, QWidget* parent)
    : FormDialog("点属性", parent), name_(point.name), usePlane_(point.UsesHorizontal() ? 1 : 0),
      useHeight_(point.UsesVertical() ? 1 : 0)
{
    AddText("点名:", "name", name_)->setReadOnly(true);
    AddCheck("使用该点平面", "useHorizontal", usePlane_);
    AddCheck("使用该点高程", "useVertical", useHeight_);
    connect(this, &QDialog::accepted, this,
            [this, &point] { point.SetUse(usePlane_ != 0, useHeight_ != 0); });
}

CCalibrationSettingsDlg::CCalibrationSettingsDlg(CalibrationSettings& settings, QWidget* parent)
    : FormDialog("控制点坐标库设置", parent)
{
    AddCombo("平面拟合最少点数:", "planeFit", {"3", "4"}, settings.planeFitIndex);
    AddCombo("曲面拟合最少点数:", "surfaceFit", {"6", "7"}, settings.surfaceFitIndex);
}

CLimitWarningDlg::CLimitWarningDlg(const QString& warnings, QWidget* parent) : FormDialog("超限提示", parent)
{
    auto* list = new QPlainTextEdit(warnings);
    list->setObjectName("warnings");
    list->setReadOnly(true);
    AddRow({}, list);
    AddRow({}, new QLabel("使用该控制点坐标文件,可能会产生错误的测量结果。 确定使用吗?"));
}

} // namespace fieldcalc
