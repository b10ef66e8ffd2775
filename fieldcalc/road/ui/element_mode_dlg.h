#pragma once

#include "fieldcalc/road/element_rows.h"
#include "fieldcalc/road/ui/road_data_page.h"

namespace fieldcalc {

/// The page on which a road is entered element by element. Saving also computes it and sets its stakes.
class CElementModeDlg : public RoadDataPage {
public:
    explicit CElementModeDlg(const JobParameter& job, QWidget* parent = nullptr);

    [[nodiscard]] bool UsesNewAlgorithm() const override { return newAlgorithm_; }

private:
    void FillList() override;
    [[nodiscard]] std::optional<QString> EnterLine(std::optional<int> row) override;
    void ShowHeader(const RoadSheet& sheet) override;
    [[nodiscard]] bool ReadControls() override;
    void OnSave() override;
    void OnCompute() override { OnSave(); }
    void OnCogo() override;

    void ShowRows();
    void WarnOfOrder();

    std::vector<ElementRow> rows_;
    bool newAlgorithm_ = false;

    NumberEdit* startChainage_;
    NumberEdit* offset_;
    QCheckBox* writeKml_;
    QCheckBox* newAlgorithmBox_;
};

} // namespace fieldcalc
