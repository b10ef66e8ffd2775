#pragma once

#include "fieldcalc/road/road_calc.h"

#include <QWidget>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;

namespace fieldcalc {

class NumberEdit;
class RoadCanvas;

/// The page that draws a road and tells what lies under the cursor.
class CRoadDrawingDlg : public QWidget {
public:
    explicit CRoadDrawingDlg(QWidget* parent = nullptr);

    /// In full view: the older computation with its key points, or the newer one with its stakes.
    void ShowRoad(CRoadCalc road, bool newAlgorithm);

private:
    void AddViewButtons(QBoxLayout& column);
    void AddLimitControls(QBoxLayout& line);
    void OnChainageLimit();
    void ShowScale();
    void ShowReadout(geodesy::NorthEast point);
    void SetPointText(const StakeData* mark);

    CRoadCalc road_;
    bool newAlgorithm_ = false;

    RoadCanvas* canvas_;
    QLineEdit* pointText_;
    QCheckBox* showStation_;
    QCheckBox* limited_;
    NumberEdit* limitStart_;
    NumberEdit* limitEnd_;
    QLabel* scaleText_;
    QLabel* readout_;
};

} // namespace fieldcalc
