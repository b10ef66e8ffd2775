#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/road/road_calc.h"

namespace fieldcalc {

/// Converts one station to coordinates, adding it to the road's stake-out file, or one point to a station.
class CStakeOffsetDlg : public FormDialog {
public:
    /// The road must have been computed in the way that `newAlgorithm` names.
    CStakeOffsetDlg(CRoadCalc road, bool newAlgorithm, QWidget* parent = nullptr);

    /// Computes, and stays open.
    void accept() override;

private:
    enum Mode { AddStakeMode, OffsetMode };

    void EnableInputs(int mode);
    void ClearAnswer();
    /// False for a station or point off the road.
    [[nodiscard]] bool AddStake();
    [[nodiscard]] bool FindStation();

    CRoadCalc road_;
    bool newAlgorithm_;
    int mode_ = AddStakeMode;
    Station station_;
    geodesy::NorthEast point_;
    QWidgetList stationEdits_;
    QWidgetList pointEdits_;
};

} // namespace fieldcalc
