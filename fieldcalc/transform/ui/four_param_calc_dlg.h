#pragma once

#include "fieldcalc/transform/ui/common_point_dlg.h"
#include "geodesy/transforms.h"

namespace fieldcalc {

class Workspace;

/// Four parameters from common points. Those that the user confirms go into the job and its file.
class CFourParamCalcDlg : public CommonPointDlg {
public:
    explicit CFourParamCalcDlg(Workspace& workspace, QWidget* parent = nullptr);

private:
    void OnCompute() override;
    void OnTransformPoint() override;
    void OfferSolution();

    Workspace& workspace_;
    geodesy::FourParameters solved_;
    NumberEdit* sourceX_ = nullptr;
    NumberEdit* sourceY_ = nullptr;
    NumberEdit* targetX_ = nullptr;
    NumberEdit* targetY_ = nullptr;
};

} // namespace fieldcalc
