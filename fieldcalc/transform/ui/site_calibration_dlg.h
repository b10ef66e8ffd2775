#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/transform/site_calibration.h"

namespace fieldcalc {

class ReportList;

/// Control points and their residuals, computed anew after every change. OK writes changed points back
/// to their file.
class CSiteCalibrationDlg : public FormDialog {
public:
    /// Starts with the control-point file at `path`, if there is one.
    CSiteCalibrationDlg(const QString& path, const CalibrationSettings& settings, QWidget* parent = nullptr);

    /// Of the file last imported or saved.
    [[nodiscard]] const QString& ControlFilePath() const { return path_; }
    [[nodiscard]] const CalibrationSettings& Settings() const { return settings_; }

    void accept() override;

private:
    void OnImport();
    void OnSettings();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnClear();
    void OnToggleUse();
    void OnSaveAs();
    void OnReport();

    /// These make it the file in use, or tell the user that they failed.
    bool LoadControlFile(const QString& path);
    bool SaveControlFile(const QString& path);
    void SetPath(const QString& path);

    void OnPointsChanged();
    void Calculate();

    ReportList* list_;
    CalibrationSettings settings_;
    SiteCalibration calibration_;
    QString path_;
    bool modified_ = false;
};

} // namespace fieldcalc
