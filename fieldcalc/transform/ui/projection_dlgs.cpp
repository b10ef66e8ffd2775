#include "fieldcalc/transform/ui/projection_dlgs.h"

#include "fieldcalc/engine/parameter_sets.h"
#include "fieldcalc/transform/ui/parameter_units.h"

#include <QComboBox>

namespace fieldcalc {

CProjectionDlg::CProjectionDlg(JobParameter& job, QWidget* parent) : FormDialog("投影参数设置", parent)
{
    const QStringList typeNames = {
        "高斯投影",   "UTM投影",        "横轴墨卡托投影",        "倾斜赤平投影",
        "双赤平投影", "正轴墨卡托投影", "Lambert等角割圆锥投影", "Lambert等角切圆锥投影"};
    const QComboBox* type = AddCombo("投影方式:", "type", typeNames, job.nTouYin);
    AddNumber("中心经度:", "meridian", job.szdCenter, ProjectionAngleUnit());
    latitude_ = AddNumber("中心纬度:", "latitude", job.szdProjectLat, ProjectionAngleUnit());
    AddNumber("X坐标加常数:", "xConstant", job.szlTx);
    AddNumber("Y坐标加常数:", "yConstant", job.szlTy);
    scale_ = AddNumber("投影比例尺:", "scale", job.szdTk);
    AddNumber("投影高:", "height", job.szdHigh);
    parallel1_ = AddNumber("平行圈1:", "parallel1", job.szdParallel1, ProjectionAngleUnit());
    parallel2_ = AddNumber("平行圈2:", "parallel2", job.szdParallel2, ProjectionAngleUnit());

    EnableParallels(job.nTouYin);
    connect(type, &QComboBox::currentIndexChanged, this, &CProjectionDlg::OnTypeChosen);
}

void CProjectionDlg::OnTypeChosen(int type)
{
    latitude_->setEnabled(type != GaussProjection && type != UtmProjection);
    if (type == GaussProjection || type == MercatorProjection) {
        scale_->setText("1.000");
    } else if (type == UtmProjection) {
        scale_->setText("0.9996");
    }
    EnableParallels(type);
}

void CProjectionDlg::EnableParallels(int type)
{
    parallel1_->setEnabled(type == LambertTwoParallelProjection);
    parallel2_->setEnabled(type == LambertTwoParallelProjection);
}

CZoneChangeDlg::CZoneChangeDlg(JobParameter& job, QWidget* parent) : FormDialog("换带计算设置", parent)
{
    AddCheck("使用换带计算", "use", job.settings.zoneChange);
    AddNumber("基准经度:", "meridian", job.szdCenter1, ProjectionAngleUnit());
    AddNumber("基准纬度:", "latitude", job.szdProjectLat1, ProjectionAngleUnit());
    AddNumber("X坐标加常数:", "xConstant", job.szlTx1);
    AddNumber("Y坐标加常数:", "yConstant", job.szlTy1);
    AddNumber("投影比例尺:", "scale", job.szdTk1);
    AddNumber("投影高:", "height", job.szdHigh1);
}

} // namespace fieldcalc
