#include "fieldcalc/transform/ui/one_point_calc_dlgs.h"

#include "fieldcalc/engine/projection_engine.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/ui/correction_dlgs.h"

#include <QPushButton>

namespace fieldcalc {

OnePointCalcDlg::OnePointCalcDlg(const QString& title, QWidget* parent) : FormDialog(title, parent)
{
    AddNumber("84纬度B:", "measuredB", measured_.latitude, DmsUnit());
    AddNumber("84经度L:", "measuredL", measured_.longitude, DmsUnit());
    AddNumber("84大地高H:", "measuredH", measured_.height);
    BeginGroup({}, Place::Beside);

    OkButton()->hide();
    QPushButton* calculate = AddButton("计算", "calculate", [this] {
        beyondZone_.reset();
        if (ReadControls() && !OnCalculate(measured_)) {
            ReportBadPosition("信息提示", {}, beyondZone_);
        }
    });
    calculate->setDefault(true);
}

CCorrectionCalcDlg::CCorrectionCalcDlg(Workspace& workspace, QWidget* parent)
    : OnePointCalcDlg("校正参数计算", parent), workspace_(workspace)
{
    AddNumber("已知X:", "knownX", known_.north);
    AddNumber("已知Y:", "knownY", known_.east);
    AddNumber("已知H:", "knownH", known_.height);
}

bool CCorrectionCalcDlg::OnCalculate(DmsPoint measured)
{
    const std::optional<geodesy::PlanePoint> shifts =
        CalculateShifts(workspace_.Job(), measured, known_, &beyondZone_);
    if (!shifts) {
        return false;
    }
    JobParameter offer = workspace_.Job();
    offer.nUseCorr = 0;
    offer.szdCorrX = shifts->north;
    offer.szdCorrY = shifts->east;
    offer.szdCorrH = shifts->height;
    if (CCorrectionParamDlg(offer, this).Run()) {
        workspace_.Job() = offer;
        WriteJobOrReport(workspace_, JobWording::Ini);
    }
    return true;
}

CFiveParamCalcDlg::CFiveParamCalcDlg(QWidget* parent) : OnePointCalcDlg("五参数计算", parent)
{
    AddNumber("已知纬度B:", "knownB", known_.latitude, DmsUnit());
    AddNumber("已知经度L:", "knownL", known_.longitude, DmsUnit());
    AddNumber("已知大地高H:", "knownH", known_.height);

    QStringList names;
    for (const EllipsoidEntry& row : CProjectionEngine::EllipsoidTable()) {
        names.append(row.longName);
    }
    BeginGroup();
    AddCombo("目标椭球系:", "targetEllipsoid", names, ellipsoidRow_);
}

bool CFiveParamCalcDlg::OnCalculate(DmsPoint measured)
{
    const std::optional<FiveParameters> parameters =
        CalculateFiveParameters(CProjectionEngine::EllipsoidTable()[ellipsoidRow_], measured, known_);
    if (parameters) {
        CFiveParamResultDlg(*parameters, this).exec();
    }
    return parameters.has_value();
}

CFiveParamResultDlg::CFiveParamResultDlg(const FiveParameters& parameters, QWidget* parent)
    : FormDialog("五参数", parent), parameters_(parameters)
{
    // An exponent at the end of a long number is easily missed when it is copied by hand.
    constexpr int flatteningDecimals = 18;
    const NumberUnit withoutExponent{
        .show = [](double value) { return platform::FixedText(value, flatteningDecimals); }};
    AddNumber("DA：", "da", parameters_.da)->setReadOnly(true);
    AddNumber("DF:", "df", parameters_.df, withoutExponent)->setReadOnly(true);
    AddNumber("DX:", "dx", parameters_.dx)->setReadOnly(true);
    AddNumber("DY:", "dy", parameters_.dy)->setReadOnly(true);
    AddNumber("DZ:", "dz", parameters_.dz)->setReadOnly(true);
}

} // namespace fieldcalc
