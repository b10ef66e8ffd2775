#include "fieldcalc/transform/ui/seven_param_calc_dlg.h"

#include "fieldcalc/engine/ui/editable_list_ctrl.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/ui/seven_param_dlg.h"

#include <QComboBox>

#include <algorithm>
#include <array>

namespace fieldcalc {

CSevenParamCalcDlg::CSevenParamCalcDlg(Workspace& workspace, QWidget* parent)
    : CommonPointDlg(
          {.title = "七参数计算", .pathLabel = "文件名:", .newFileKind = "参数转换文件", .rowHeight = 20},
          SevenParamFormat(), parent),
      workspace_(workspace)
{
    constexpr int wgs84Row = 2;
    constexpr int beijing54Row = 0;
    BeginGroup("原椭球系");
    source_ = AddSide("source", wgs84Row, DmsUnit());
    BeginGroup("目的椭球系", Place::Beside);
    // The targets may also be plane coordinates in the job's projection.
    target_ = AddSide("target", beijing54Row, {});

    AddCheckAllHotKeys();
    AddHotKey(Qt::Key_F7, [this] { OnShowGeodeticTargets(); });
    EnableTransformPoint();
}

CSevenParamCalcDlg::Side CSevenParamCalcDlg::AddSide(const QString& name, int ellipsoidRow,
                                                     const NumberUnit& angleUnit)
{
    auto* ellipsoid = new QComboBox;
    ellipsoid->setObjectName(name + "Ellipsoid");
    ellipsoid->addItems(workspace_.EllipsoidLongNames());
    ellipsoid->setCurrentIndex(ellipsoidRow < ellipsoid->count() ? ellipsoidRow : 0);
    AddRow({}, ellipsoid);
    return {.ellipsoid = ellipsoid,
            .latitude = AddVerbatimEntry("大地纬度B：", name + "B", angleUnit),
            .longitude = AddVerbatimEntry("大地经度L：", name + "L", angleUnit),
            .height = AddVerbatimEntry("大地高H：", name + "H")};
}

SevenParamCalc CSevenParamCalcDlg::Calculation() const
{
    return {workspace_.EllipsoidAt(source_.ellipsoid->currentIndex()),
            workspace_.EllipsoidAt(target_.ellipsoid->currentIndex()), workspace_.Job()};
}

/// A target whose B is a latitude is in dd.mmss, as the source is; plane targets take any number. In the
/// list, as the computation reads it, the targets are plane from the first beyond the poles on.
bool CSevenParamCalcDlg::CheckCells() const
{
    constexpr int targetColumns[] = {4, 5}; // B and L, after the name and the source
    if (!CommonPointDlg::CheckCells()) {
        return false;
    }
    const auto geodetic = static_cast<int>(FirstPlaneTarget(Points()));
    for (int row = 0; row < geodetic; ++row) {
        for (const int column : targetColumns) {
            if (!CheckNumberCell(List(), row, column, dmsRule)) {
                return false;
            }
        }
    }
    return true;
}

bool CSevenParamCalcDlg::CheckEntries() const
{
    if (!CommonPointDlg::CheckEntries()) {
        return false;
    }
    const std::optional<double> targetB = platform::ParseNumber(target_.latitude->text());
    if (!targetB || IsBeyondPoles(*targetB)) {
        return true;
    }
    return std::ranges::all_of(std::array{target_.latitude, target_.longitude},
                               [](NumberEdit* edit) { return CheckEntry(*edit, dmsRule); });
}

void CSevenParamCalcDlg::OnCompute()
{
    if (!SaveBeforeComputing()) {
        return;
    }
    if (const auto solution = Calculation().Solve(Points())) {
        ShowPoints(solution->points);
        OfferSolution(solution->parameters);
    }
}

void CSevenParamCalcDlg::OfferSolution(const geodesy::SevenParameters& solved)
{
    JobParameter offer = workspace_.Job();
    offer.nSevenPar = 1;
    StoreSevenParameters(solved, offer);
    if (CSevenParamDlg(offer, this).Run()) {
        workspace_.Job() = offer;
        WriteJobOrReport(workspace_, JobWording::Ini);
        EnableTransformPoint();
    }
}

void CSevenParamCalcDlg::OnTransformPoint()
{
    constexpr int angleDecimals = 8;
    constexpr int heightDecimals = 4;
    // The target fields are where the answer goes, so only the source is checked.
    for (NumberEdit* edit : {source_.latitude, source_.longitude, source_.height}) {
        if (!CheckEntry(*edit, edit->Rule())) {
            return;
        }
    }
    const DmsPoint source{source_.latitude->Value(), source_.longitude->Value(), source_.height->Value()};
    if (const std::optional<geodesy::GeodeticPoint> target = Calculation().Transform(source)) {
        target_.latitude->setText(platform::FixedText(RadiansToDms(target->latitude), angleDecimals));
        target_.longitude->setText(platform::FixedText(RadiansToDms(target->longitude), angleDecimals));
        target_.height->setText(platform::FixedText(target->height, heightDecimals));
    }
}

void CSevenParamCalcDlg::OnShowGeodeticTargets()
{
    if (!CheckCells()) {
        return;
    }
    if (const std::optional<CommonPoints> points = Calculation().WithGeodeticTargets(Points())) {
        ShowPoints(*points);
    }
}

} // namespace fieldcalc
