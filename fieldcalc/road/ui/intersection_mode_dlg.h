#pragma once

#include "fieldcalc/road/ui/road_data_page.h"

namespace fieldcalc {

/// The page on which a road is entered by its intersection points. It computes the file as last saved.
class CIntersectionModeDlg : public RoadDataPage {
public:
    explicit CIntersectionModeDlg(const JobParameter& job, QWidget* parent = nullptr);

private:
    void FillList() override;
    [[nodiscard]] std::optional<QString> EnterLine(std::optional<int> row) override;
    [[nodiscard]] std::optional<QString> FileToEdit(const QString& path) override;
    void OnSave() override;
    void OnCompute() override;
    void OnCogo() override;

    QCheckBox* includeIntersections_;
};

} // namespace fieldcalc
