#pragma once

#include "fieldcalc/engine/geodetic_engine.h"
#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// Shows the extent of a TGF, GGF or BIN grid and its value at a typed point.
class CGeoidModelDlg : public FormDialog {
public:
    explicit CGeoidModelDlg(QWidget* parent = nullptr);

    void accept() override { OnCalculate(); }

private:
    void ShowExtent(const QString& path);
    void OnCalculate();

    CGeodeticEngine engine_;
    QString path_;
    double latitude_ = 0; ///< dd.mmss, like the longitude
    double longitude_ = 0;
    int method_ = 0; ///< a `GridMethod`

    QLineEdit* latMin_;
    QLineEdit* latMax_;
    QLineEdit* rows_;
    QLineEdit* lonMin_;
    QLineEdit* lonMax_;
    QLineEdit* cols_;
    QLineEdit* result_;
};

/// Cuts a job's area out of a GGF grid.
class CGeoidSplitDlg : public FormDialog {
public:
    explicit CGeoidSplitDlg(QWidget* parent = nullptr);

    void accept() override { OnSplit(); }

private:
    void OnSplit();

    QString source_;
    QString target_;
    double latitude_ = 37; ///< dd.mmss, like the longitude
    double longitude_ = 115.15;
    double length_ = 540000;
    double width_ = 486000;
};

} // namespace fieldcalc
