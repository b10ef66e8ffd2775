#include "fieldcalc/app/ui/tool_commands.h"

#include "fieldcalc/app/ui/field_report_dlg.h"
#include "fieldcalc/app/ui/spatial_distance_dlg.h"
#include "fieldcalc/engine/workspace.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace fieldcalc {
namespace {

void OnHelp(const CommandContext& /*context*/)
{
    const QString path = platform::CurrentFolders().program + "fieldcalc.chm";
    const std::optional<QString> found = platform::FindIgnoringCase(path);
    if (!found) {
        platform::ShowInformation("找不到帮助文件!\n" + path);
    } else if (!platform::CurrentDesktop().OpenFile(*found)) {
        platform::ShowError("无法打开帮助文件!\n" + *found);
    }
}

void OnNetworkTime(const TimeService& service)
{
    constexpr char failureCaption[] = "错误报告";
    const ClockSynchronisation result = [&service] {
        const platform::WaitCursor waiting;
        return SynchroniseClock(service);
    }();
    switch (result.outcome) {
    case ClockOutcome::Set:
        platform::ShowInformation(QString("已成功与时间服务器\n%1\n的时间同步").arg(result.server),
                                  "成功报告");
        break;
    case ClockOutcome::NoAnswer:
        platform::ShowError("所有服务器均不能正常连接或超时!", failureCaption);
        break;
    case ClockOutcome::Refused:
        platform::ShowError("无法设置系统时间,请检查权限!", failureCaption);
        break;
    }
}

void OnPowerSave(const CommandContext& /*context*/)
{
    platform::CurrentDesktop().Hibernate();
}

void OnSpatialDistance(const CommandContext& context)
{
    CSpatialDistanceDlg(context.workspace.Job(), context.window).exec();
}

} // namespace

void AddToolCommands(CommandTable& table, const TimeService& timeService)
{
    table.Add(Command::Help, OnHelp);
    table.Add(Command::NetworkTime, [timeService](const CommandContext&) { OnNetworkTime(timeService); });
    table.Add(Command::PowerSave, OnPowerSave);
    table.Add(Command::FieldJobReport, ShowDialog<CFieldReportDlg>);
    table.AddForJob(Command::SpatialDistance, OnSpatialDistance);
}

} // namespace fieldcalc
