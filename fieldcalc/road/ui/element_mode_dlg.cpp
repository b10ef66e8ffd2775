#include "fieldcalc/road/ui/element_mode_dlg.h"

#include "fieldcalc/engine/ui/number_edit.h"
#include "fieldcalc/road/ui/curve_element_dlg.h"
#include "fieldcalc/road/ui/road_prompts.h"
#include "fieldcalc/road/ui/stake_offset_dlg.h"

#include <QCheckBox>
#include <QLabel>

#include <utility>

namespace fieldcalc {
namespace {

const QString caption = "信息提示:";
const QString fileFilter = "道路设计文件(*.rod)";

/// The older computation of the road's file, whatever its extension.
RoadResult ComputeRecords(CRoadCalc& road, RoadFileSet& files)
{
    RoadResult read = road.ReadElementFile();
    return read ? road.ProcessElements(files) : read;
}

/// The stake table, and then every file of the command, once all of it has been computed.
RoadResult BuildAndWrite(CRoadCalc& road, const StakeRequest& request, const JobParameter& job,
                         RoadFileSet& files)
{
    RoadResult built = road.BuildStakeTable(request, job, files);
    return built ? files.Write() : built;
}

} // namespace

CElementModeDlg::CElementModeDlg(const JobParameter& job, QWidget* parent)
    : RoadDataPage(
          {.columns = {{"要素", 58},
                       {"X坐标", 120},
                       {"Y坐标", 120},
                       {"方位角", 100},
                       {"半径", 100},
                       {"长度", 100},
                       {"偏角", 120},
                       {"桩号", 100}},
           .openRequest = {.title = "打开道路设计文件(元素模式)", .filter = fileFilter},
           .newRequest = {.title = "新建道路设计文件", .filter = fileFilter, .defaultExtension = "rod"},
           .batchCoordinatesText = "批量生成",
           .interval = 20},
          job, parent),
      startChainage_(new NumberEdit("startChainage")), offset_(new NumberEdit("offset")),
      writeKml_(NewCheckBox("生成KML", "writeKml")),
      newAlgorithmBox_(NewCheckBox("新算法计算", "newAlgorithm"))
{
    QCheckBox* includeIntersections = NewCheckBox("包含交点数据", "includeIntersections");
    includeIntersections->setEnabled(false);
    includeIntersections->setToolTip("元素模式的线路没有交点");
    LayOut({new QLabel("起始桩:"), startChainage_},
           {new QLabel("偏距:"), offset_, writeKml_, includeIntersections, newAlgorithmBox_});
}

void CElementModeDlg::FillList()
{
    rows_.clear();
    for (const QString& line : Lines()) {
        rows_.push_back(ElementRowOf(line));
    }
    ShowRows();
}

void CElementModeDlg::ShowRows()
{
    std::vector<QStringList> cells;
    for (const ElementRow& row : rows_) {
        const QString kind = row.kind ? elementKindNames[static_cast<int>(*row.kind)] : QString();
        cells.push_back(
            {kind, row.north, row.east, row.azimuth, row.radius, row.length, row.deflection, row.chainage});
    }
    ShowCells(cells);
}

std::optional<QString> CElementModeDlg::EnterLine(std::optional<int> row)
{
    using Mode = CCurveElementDlg::Mode;
    const ElementRow before = row ? rows_[*row] : ElementRow();
    ElementRow element = before;
    if (!CCurveElementDlg(row ? Mode::Modify : Mode::Insert, element, this).Run()) {
        return std::nullopt;
    }
    if (row && element == before) {
        return Lines()[*row]; // an element left as it was keeps every digit of its line
    }
    return EnteredElementLine(element, before);
}

void CElementModeDlg::ShowHeader(const RoadSheet& sheet)
{
    RoadDataPage::ShowHeader(sheet);
    startChainage_->SetValue(sheet.startChainage);
}

bool CElementModeDlg::ReadControls()
{
    newAlgorithm_ = newAlgorithmBox_->isChecked();
    return RoadDataPage::ReadControls();
}

void CElementModeDlg::WarnOfOrder()
{
    for (const OrderWarning& warning : CheckElementOrder(rows_)) {
        SetCurrentRow(warning.row);
        platform::ShowError(warning.text, caption);
    }
}

void CElementModeDlg::OnSave()
{
    WriteElementDump(rows_);
    if (!Save(elementFileHeader, startChainage_->Value(), SavedElementLines(rows_))) {
        return;
    }
    CRoadCalc& road = ResetRoad();
    road.SetRoadFileName(RoadFile());
    RoadFileSet files;
    if (!newAlgorithm_) {
        WarnOfOrder();
        if (!Report(ComputeRecords(road, files))) {
            return;
        }
        NoteElementEnds(rows_, road.Records());
        ShowRows();
    }
    const StakeRequest request{.layout = Spacing(offset_->Value()),
                               .newAlgorithm = newAlgorithm_,
                               .writeKml = writeKml_->isChecked()};
    if (RunAndReport([&] { return BuildAndWrite(road, request, Job(), files); })) {
        platform::ShowInformation("道路设计文件保存完毕!", caption);
    }
}

/// The stake files always come from the older computation. The dialog needs only the chosen one.
void CElementModeDlg::OnCogo()
{
    if (!CheckNumbers(*this)) {
        return;
    }
    CRoadCalc road;
    road.SetRoadFileName(RoadFile());
    if (newAlgorithm_ && !Report(road.LoadAlignment(RoadFile()))) {
        return;
    }
    RoadFileSet files;
    if (Report(ComputeRecords(road, files))) {
        const StakeRequest request{.layout = Spacing(offset_->Value()), .writeKml = true};
        RoadResult built;
        RunAndReport([&] { return built = BuildAndWrite(road, request, Job(), files); });
        if (built.fault == RoadFault::Interval) {
            return; // the user is asked for another interval
        }
    } else if (!newAlgorithm_) {
        return;
    }
    CStakeOffsetDlg(std::move(road), newAlgorithm_, this).exec();
}

} // namespace fieldcalc
