#include "fieldcalc/engine/ui/job_prompts.h"

#include "fieldcalc/engine/workspace.h"
#include "platform/prompts.h"

namespace fieldcalc {

bool RequireJob(const Workspace& workspace)
{
    if (!workspace.HasJob()) {
        platform::ShowInformation("请新建或打开工程文件!", "操作提示");
    }
    return workspace.HasJob();
}

void ShowJobWriteFailure(JobWording wording, const QString& caption)
{
    platform::ShowInformation(
        wording == JobWording::Job ? "创建JOB文件错误,请检查错误!" : "创建Ini文件错误,请检查错误!", caption);
}

bool WriteJobOrReport(Workspace& workspace, JobWording wording)
{
    const bool written = workspace.WriteJob();
    if (!written) {
        ShowJobWriteFailure(wording);
    }
    return written;
}

} // namespace fieldcalc
