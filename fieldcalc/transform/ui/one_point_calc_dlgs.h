#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/transform/one_point_calc.h"

namespace fieldcalc {

class Workspace;

/// A dialog that computes from a point measured on WGS 84. Further rows are for its known coordinates.
class OnePointCalcDlg : public FormDialog {
protected:
    OnePointCalcDlg(const QString& title, QWidget* parent);

    /// Of the point that `OnCalculate` last refused, if it lies beyond the reach of the projection.
    std::optional<double> beyondZone_;

private:
    /// The controls have been read. False when the point gives no result.
    [[nodiscard]] virtual bool OnCalculate(DmsPoint measured) = 0;

    DmsPoint measured_;
};

/// The job's correction shifts. Those that the user confirms go into the job and its file.
class CCorrectionCalcDlg : public OnePointCalcDlg {
public:
    explicit CCorrectionCalcDlg(Workspace& workspace, QWidget* parent = nullptr);

private:
    bool OnCalculate(DmsPoint measured) override;

    Workspace& workspace_;
    geodesy::PlanePoint known_;
};

/// Five parameters for a handheld receiver, which are only shown.
class CFiveParamCalcDlg : public OnePointCalcDlg {
public:
    explicit CFiveParamCalcDlg(QWidget* parent = nullptr);

private:
    bool OnCalculate(DmsPoint measured) override;

    DmsPoint known_;
    int ellipsoidRow_ = 0;
};

class CFiveParamResultDlg : public FormDialog {
public:
    explicit CFiveParamResultDlg(const FiveParameters& parameters, QWidget* parent = nullptr);

private:
    FiveParameters parameters_;
};

} // namespace fieldcalc
