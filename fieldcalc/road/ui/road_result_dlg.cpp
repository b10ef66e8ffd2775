#include "fieldcalc/road/ui/road_result_dlg.h"

#include "fieldcalc/engine/ui/tab_sheet.h"
#include "fieldcalc/road/ui/element_mode_dlg.h"
#include "fieldcalc/road/ui/intersection_mode_dlg.h"
#include "fieldcalc/road/ui/road_drawing_dlg.h"

#include <QBoxLayout>

#include <tuple>
#include <utility>

namespace fieldcalc {
namespace {

RoadDataPage* NewDataPage(RoadMode mode, const JobParameter& job)
{
    if (mode == RoadMode::Elements) {
        return new CElementModeDlg(job);
    }
    return new CIntersectionModeDlg(job);
}

} // namespace

CRoadResultDlg::CRoadResultDlg(RoadMode mode, const JobParameter& job, QWidget* parent)
    : QDialog(parent), dataPage_(NewDataPage(mode, job)), drawingPage_(new CRoadDrawingDlg)
{
    constexpr QSize roomForAllColumns(920, 620);
    setWindowTitle("道路设计成果");
    auto* pages = new CTabSheet;
    pages->setObjectName("pages");
    pages->AddPage("数据录入", dataPage_);
    pages->AddPage("图形输出", drawingPage_);
    connect(pages, &CTabSheet::PageChosen, this, &CRoadResultDlg::OnSelChangeTab);

    auto* whole = new QVBoxLayout(this);
    whole->addWidget(pages);
    resize(sizeHint().expandedTo(roomForAllColumns));
}

void CRoadResultDlg::OnSelChangeTab()
{
    CRoadCalc road = dataPage_->Road();
    const bool newAlgorithm = dataPage_->UsesNewAlgorithm();
    if (newAlgorithm && road.Alignment().Elements().empty()) {
        // Chosen since the last save. A road that this computation refuses leaves the paper blank.
        std::ignore = road.LoadAlignment(road.RoadFileName());
    }
    drawingPage_->ShowRoad(std::move(road), newAlgorithm);
}

} // namespace fieldcalc
