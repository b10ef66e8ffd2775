#pragma once

#include <QDialog>

namespace fieldcalc {

class CRoadDrawingDlg;
class RoadDataPage;
struct JobParameter;

enum class RoadMode { Elements, Intersections };

/// The road design window: one page to enter and compute a road, and one to see it.
class CRoadResultDlg : public QDialog {
public:
    /// The job, which must outlive the window, gives the KML files their latitudes and longitudes.
    CRoadResultDlg(RoadMode mode, const JobParameter& job, QWidget* parent = nullptr);

private:
    void OnSelChangeTab();

    RoadDataPage* dataPage_;
    CRoadDrawingDlg* drawingPage_;
};

} // namespace fieldcalc
