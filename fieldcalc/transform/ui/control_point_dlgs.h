#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/transform/control_point_file.h"
#include "fieldcalc/transform/site_calibration.h"

/// The small dialogs around control points. Each changes what it is given at OK and only then.
namespace fieldcalc {

/// The coordinates of a calibration point, typed or picked from the point libraries.
class CControlPointDlg : public FormDialog {
public:
    CControlPointDlg(const QString& title, ControlPoint& point, QWidget* parent = nullptr);

    void accept() override;

private:
    void OnPickPlane();
    void OnPickGeodetic();

    ControlPoint& point_;
    ControlPoint draft_;
    QString gpsName_; ///< only shown; a control point goes by the name of its grid coordinates
};

/// A point of the library editor, with its two switches. It comes back in library form.
class CControlPointInputDlg : public FormDialog {
public:
    explicit CControlPointInputDlg(ControlPoint& point, QWidget* parent = nullptr);

    void accept() override;

private:
    ControlPoint& point_;
    ControlPoint draft_;
    int usePosition_;
    int useHeight_;
};

class CPointUseDlg : public FormDialog {
public:
    explicit CPointUseDlg(ControlPoint& point, QWidget* parent = nullptr);

private:
    QString name_;
    int usePlane_;
    int useHeight_;
};

class CCalibrationSettingsDlg : public FormDialog {
public:
    explicit CCalibrationSettingsDlg(CalibrationSettings& settings, QWidget* parent = nullptr);
};

/// Asks whether to use control points whose residuals are beyond the limits.
class CLimitWarningDlg : public FormDialog {
public:
    explicit CLimitWarningDlg(const QString& warnings, QWidget* parent = nullptr);
};

} // namespace fieldcalc
