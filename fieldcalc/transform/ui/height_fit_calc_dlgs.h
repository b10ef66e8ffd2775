#pragma once

#include "fieldcalc/transform/height_fit_calc.h"
#include "fieldcalc/transform/ui/common_point_dlg.h"

namespace fieldcalc {

class Workspace;

/// A height-anomaly surface from common points. One that the user confirms goes into the job and its
/// file; switching it on is left to the main dialog's check box.
class HeightFitCalcDlg : public CommonPointDlg {
protected:
    HeightFitCalcDlg(FitPosition position, Workspace& workspace, QWidget* parent);

private:
    NumberEdit* AddResult(const QString& label, const QString& name);

    void OnCompute() override;
    void OnTransformPoint() override;
    void OfferSolution(const HeightFit& solved);

    FitPosition position_;
    Workspace& workspace_;
    NumberEdit* first_ = nullptr;
    NumberEdit* second_ = nullptr;
    NumberEdit* height_ = nullptr;
    NumberEdit* fittedHeight_ = nullptr;
    NumberEdit* anomaly_ = nullptr;
};

class CHeightFitXYDlg : public HeightFitCalcDlg {
public:
    explicit CHeightFitXYDlg(Workspace& workspace, QWidget* parent = nullptr)
        : HeightFitCalcDlg(FitPosition::Plane, workspace, parent)
    {
    }
};

class CHeightFitBLDlg : public HeightFitCalcDlg {
public:
    explicit CHeightFitBLDlg(Workspace& workspace, QWidget* parent = nullptr)
        : HeightFitCalcDlg(FitPosition::Geodetic, workspace, parent)
    {
    }
};

} // namespace fieldcalc
