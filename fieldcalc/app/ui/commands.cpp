#include "fieldcalc/app/ui/commands.h"

#include "fieldcalc/app/ui/about_dlg.h"
#include "fieldcalc/app/ui/calculation_commands.h"
#include "fieldcalc/app/ui/diagnostic_commands.h"
#include "fieldcalc/app/ui/geoid_commands.h"
#include "fieldcalc/app/ui/import_commands.h"
#include "fieldcalc/app/ui/parameter_commands.h"
#include "fieldcalc/app/ui/road_commands.h"
#include "fieldcalc/app/ui/screen_capture.h"
#include "fieldcalc/app/ui/site_commands.h"
#include "fieldcalc/app/ui/tool_commands.h"
#include "fieldcalc/engine/ellipsoid_file.h"
#include "platform/environment.h"
#include "platform/output_file.h"

namespace fieldcalc {
namespace {

void OnEditEllipsoidFile(const CommandContext& /*context*/)
{
    platform::CurrentDesktop().EditTextFile(EllipsoidFilePath());
}

/// Into the current folder, not the program's.
void OnWriteRoadFormats(const CommandContext& /*context*/)
{
    if (!platform::WriteLines("format.set", {"Roadfile:rod:2c::{点名,纬度,经度,椭球高,其它}",
                                             "Roadfile:rod:2c::{点名,北方向X,东方向Y,水准高,其它}"})) {
        platform::ShowError("写文件失败!");
    }
}

} // namespace

CommandTable StandardCommands(const TimeService& timeService)
{
    CommandTable table;
    table.Add(Command::AppAbout, ShowDialog<CAboutDlg>);
    table.Add(Command::CaptureScreen, [](const CommandContext& context) { CaptureScreen(context.log); });
    table.Add(Command::EditEllipsoidFile, OnEditEllipsoidFile);
    table.Add(Command::NoOperation, [](const CommandContext&) {});
    table.Add(Command::WriteRoadFormats, OnWriteRoadFormats);

    AddCalculationCommands(table);
    AddDiagnosticCommands(table);
    AddGeoidCommands(table);
    AddImportCommands(table);
    AddParameterCommands(table);
    AddRoadCommands(table);
    AddSiteCommands(table);
    AddToolCommands(table, timeService);
    return table;
}

} // namespace fieldcalc
