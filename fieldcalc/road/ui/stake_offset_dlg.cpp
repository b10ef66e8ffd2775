#include "fieldcalc/road/ui/stake_offset_dlg.h"

#include "fieldcalc/road/stake_files.h"
#include "fieldcalc/road/ui/road_prompts.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace fieldcalc {
namespace {

/// To 0.1 mm, and never a negative zero.
double Rounded(double metres)
{
    return platform::LeadingNumber(platform::FixedText(metres, 4)) + 0.0;
}

} // namespace

CStakeOffsetDlg::CStakeOffsetDlg(CRoadCalc road, bool newAlgorithm, QWidget* parent)
    : FormDialog(" 加桩及偏距计算", parent), road_(std::move(road)), newAlgorithm_(newAlgorithm)
{
    const QButtonGroup* modes = AddRadios("mode", {"加桩计算", "偏距计算"}, mode_);
    BeginGroup("加桩计算");
    stationEdits_ = {AddNumber("桩号:", "chainage", station_.chainage),
                     AddNumber("偏距:", "offset", station_.offset)};
    BeginGroup("偏距计算", Place::Beside);
    pointEdits_ = {AddNumber("X坐标:", "north", point_.north), AddNumber("Y坐标:", "east", point_.east)};
    OkButton()->setText("计算");
    CancelButton()->setText("关闭");

    // The disabled edits hold the results, which must stay legible.
    for (QWidget* edit : stationEdits_ + pointEdits_) {
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
        edit->setPalette(colours);
    }

    connect(modes, &QButtonGroup::idClicked, this, &CStakeOffsetDlg::EnableInputs);
    EnableInputs(mode_);
}

void CStakeOffsetDlg::accept()
{
    if (!ReadControls()) {
        ClearAnswer();
        return;
    }
    const bool found = mode_ == AddStakeMode ? AddStake() : FindStation();
    ShowValues();
    if (!found) {
        ClearAnswer();
        platform::ShowMessage(mode_ == AddStakeMode ? "桩号超出线路范围!" : "该点不在线路范围内!");
    }
}

/// An answer left from before would pass for the new input's. The answer's edits are the disabled
/// ones, also when the mode has changed since the last computation.
void CStakeOffsetDlg::ClearAnswer()
{
    for (QWidget* edit : stationEdits_ + pointEdits_) {
        if (!edit->isEnabled()) {
            static_cast<QLineEdit*>(edit)->clear();
        }
    }
}

void CStakeOffsetDlg::EnableInputs(int mode)
{
    for (QWidget* edit : std::as_const(stationEdits_)) {
        edit->setEnabled(mode == AddStakeMode);
    }
    for (QWidget* edit : std::as_const(pointEdits_)) {
        edit->setEnabled(mode == OffsetMode);
    }
}

bool CStakeOffsetDlg::AddStake()
{
    const std::optional<Pose> pose =
        newAlgorithm_ ? road_.AlignmentChainageToPoint(station_) : road_.ChainageToPoint(station_);
    if (pose) {
        Report(AppendAddedStake(road_.RoadFileName(), station_, pose->point));
        point_ = {Rounded(pose->point.north), Rounded(pose->point.east)};
    }
    return pose.has_value();
}

bool CStakeOffsetDlg::FindStation()
{
    const std::optional<Station> station =
        newAlgorithm_ ? road_.AlignmentPointToChainage(point_) : road_.PointToChainage(point_);
    if (station) {
        station_ = {Rounded(station->chainage), Rounded(station->offset)};
    }
    return station.has_value();
}

} // namespace fieldcalc
