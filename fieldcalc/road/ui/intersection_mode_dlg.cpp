#include "fieldcalc/road/ui/intersection_mode_dlg.h"

#include "fieldcalc/road/intersection_rows.h"
#include "fieldcalc/road/road_files.h"
#include "fieldcalc/road/ui/intersection_point_dlg.h"
#include "fieldcalc/road/ui/road_prompts.h"
#include "fieldcalc/road/ui/stake_offset_dlg.h"
#include "platform/files.h"

#include <QCheckBox>

#include <utility>

namespace fieldcalc {

CIntersectionModeDlg::CIntersectionModeDlg(const JobParameter& job, QWidget* parent)
    : RoadDataPage({.kind = RoadFileKind::Intersection,
                    .columns = {{"点名", 58},
                                {"X坐标", 120},
                                {"Y坐标", 120},
                                {"缓曲1", 100},
                                {"半径", 100},
                                {"缓曲2", 100},
                                {"里程", 120}},
                    .openRequest = {.title = "打开道路设计文件(交点模式)",
                                    .filter = "道路设计文件(*.ip);;道路自定义文件(*.dy)"},
                    .newRequest = {.title = "新建道路设计文件",
                                   .filter = "道路设计文件(*.ip)",
                                   .defaultExtension = "ip"},
                    .batchCoordinatesText = "批量加点",
                    .interval = 10},
                   job, parent),
      includeIntersections_(NewCheckBox("包含交点", "includeIntersections"))
{
    QCheckBox* writeKml = NewCheckBox("生成KML", "writeKml");
    writeKml->setEnabled(false);
    writeKml->setToolTip("COGO总是生成KML");
    LayOut({}, {writeKml, includeIntersections_});
}

void CIntersectionModeDlg::FillList()
{
    std::vector<QStringList> cells;
    for (const QString& line : Lines()) {
        cells.push_back(IntersectionCells(line));
    }
    ShowCells(cells);
}

std::optional<QString> CIntersectionModeDlg::EnterLine(std::optional<int> row)
{
    // Where a new point goes is asked only after it is entered; saving looks at every point.
    const bool inner = row && *row > 0 && *row < Lines().size() - 1;
    CIntersectionPointDlg dialog(row ? Lines()[*row] : QString(), inner, this);
    if (!dialog.Run()) {
        return std::nullopt;
    }
    return dialog.Line();
}

std::optional<QString> CIntersectionModeDlg::FileToEdit(const QString& path)
{
    if (!platform::HasExtension(path, u"dy")) {
        return path;
    }
    if (!Report(CRoadCalc::ConvertUserRoadFile(path))) {
        return std::nullopt;
    }
    return platform::WithExtension(path, u"ip");
}

void CIntersectionModeDlg::OnSave()
{
    constexpr double startChainage = 0; // the points' own chainages count
    if (const std::optional<int> row = FirstInnerSpiralWithoutRadius(Lines())) {
        SetCurrentRow(*row);
        platform::ShowMessage(spiralWithoutRadiusText);
        return;
    }
    if (Save(intersectionFileHeader, startChainage, SavedIntersectionLines(Lines()))) {
        platform::ShowMessage("数据保存完毕!");
    }
}

void CIntersectionModeDlg::OnCompute()
{
    if (Report(ResetRoad().Compute(RoadFile()))) {
        platform::ShowInformation("计算完毕，请查看图形部分!", "提示");
    }
}

void CIntersectionModeDlg::OnCogo()
{
    CRoadCalc road;
    RoadFileSet files;
    if (!Report(road.Compute(RoadFile(), files))) {
        return;
    }
    const StakeRequest request{
        .layout = Spacing(0), .writeKml = true, .includeIntersections = includeIntersections_->isChecked()};
    RoadResult built;
    RunAndReport([&] {
        built = road.BuildStakeTable(request, Job(), files);
        return built ? files.Write() : built;
    });
    if (built.fault == RoadFault::Interval) {
        return; // the user is asked for another interval
    }
    CStakeOffsetDlg(std::move(road), /*newAlgorithm=*/false, this).exec();
}

} // namespace fieldcalc
