#pragma once

#include "fieldcalc/transform/seven_param_calc.h"
#include "fieldcalc/transform/ui/common_point_dlg.h"

namespace fieldcalc {

class Workspace;

/// Seven parameters from common points. Those that the user confirms go into the job and its file.
class CSevenParamCalcDlg : public CommonPointDlg {
public:
    explicit CSevenParamCalcDlg(Workspace& workspace, QWidget* parent = nullptr);

private:
    /// The controls of the source or of the target.
    struct Side {
        QComboBox* ellipsoid = nullptr;
        NumberEdit* latitude = nullptr;
        NumberEdit* longitude = nullptr;
        NumberEdit* height = nullptr;
    };

    Side AddSide(const QString& name, int ellipsoidRow, const NumberUnit& angleUnit);
    [[nodiscard]] SevenParamCalc Calculation() const;

    [[nodiscard]] bool CheckCells() const override;
    [[nodiscard]] bool CheckEntries() const override;
    void OnCompute() override;
    void OnTransformPoint() override;
    void OnShowGeodeticTargets();
    void OfferSolution(const geodesy::SevenParameters& solved);

    Workspace& workspace_;
    Side source_;
    Side target_;
};

} // namespace fieldcalc
