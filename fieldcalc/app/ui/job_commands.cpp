#include "fieldcalc/app/ui/job_commands.h"

#include "fieldcalc/app/field_job_import.h"
#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/ui/log_rich_edit.h"
#include "fieldcalc/engine/workspace.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/environment.h"
#include "platform/format.h"

#include <QFileInfo>

namespace fieldcalc {
namespace {

bool MayWriteTo(const QString& path)
{
    return !QFileInfo::exists(path) ||
           platform::AskYesNo(path + " 已存在。\n要替换它吗?", "新建作业文件", platform::Icon::Warning);
}

bool OpenJob(const QString& path, const CommandContext& context)
{
    if (!context.workspace.OpenJob(path)) {
        platform::ShowInformation("读JOB参数错误!", "信息提示");
        return false;
    }
    context.log.AppendLine(platform::Format(">>信息提示:打开{}工程文件!", path));
    return true;
}

/// The folder of a new job, named as typed; a job file's extension typed with the name is no part of it.
QString NewJobFolder(const QString& chosen)
{
    const QString extension = ".PRJ";
    const bool hasExtension = chosen.endsWith(extension, Qt::CaseInsensitive) &&
                              QFileInfo(chosen).fileName().size() > extension.size();
    return hasExtension ? chosen.chopped(extension.size()) : chosen;
}

} // namespace

bool ChooseNewJob(const CommandContext& context)
{
    const std::optional<QString> chosen =
        platform::ChooseFileToSave({.title = "新建作业文件",
                                    .filter = "作业文件(*.PRJ)",
                                    .proposal = platform::CurrentFolders().program});
    if (!chosen) {
        return false;
    }
    const QString folder = NewJobFolder(*chosen);
    if (!MayWriteTo(Workspace::NewJobPath(folder))) {
        return false;
    }
    context.log.AppendLine(platform::Format(">>信息提示:新建{}工程文件!", Workspace::NewJobPath(folder)));
    if (!context.workspace.NewJob(folder)) {
        ShowJobWriteFailure(JobWording::Job, "错误提示");
    }
    return true;
}

bool ChooseJobToOpen(const CommandContext& context)
{
    const std::optional<QString> path =
        platform::ChooseFileToOpen({.title = "打开作业文件",
                                    .filter = "作业文件(*.PRJ);;Quilix文件(*.PAR)",
                                    .proposal = platform::CurrentFolders().program});
    if (!path) {
        return false;
    }
    if (path->endsWith("PAR", Qt::CaseInsensitive)) {
        const platform::WaitCursor waiting;
        ImportFieldJob(*path, context.workspace.FieldJob());
    }
    return path->endsWith("PRJ", Qt::CaseInsensitive) && OpenJob(*path, context);
}

} // namespace fieldcalc
