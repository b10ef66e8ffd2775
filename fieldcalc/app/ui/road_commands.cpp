#include "fieldcalc/app/ui/road_commands.h"

#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/road/egg_curve_calc.h"
#include "fieldcalc/road/ui/road_result_dlg.h"

namespace fieldcalc {
namespace {

template <RoadMode mode>
void DesignRoad(const CommandContext& context)
{
    CRoadResultDlg(mode, context.workspace.Job(), context.window).exec();
}

} // namespace

void AddRoadCommands(CommandTable& table)
{
    table.AddForJob(Command::RoadElementMode, DesignRoad<RoadMode::Elements>);
    table.AddForJob(Command::RoadIntersectionMode, DesignRoad<RoadMode::Intersections>);
    table.Add(Command::RoadIntersectionModeNoJob, DesignRoad<RoadMode::Intersections>);
    table.Add(Command::EggCurve, [](const CommandContext&) { CEggCurveCalc().Compute(); });
}

} // namespace fieldcalc
