#pragma once

#include <QString>

namespace fieldcalc {

class Workspace;

/// Whether a job is open. If not, the user is asked to start or open one.
[[nodiscard]] bool RequireJob(const Workspace& workspace);

/// What a command calls the job file when it cannot be written: "创建JOB文件错误…" or "创建Ini文件错误…".
enum class JobWording { Job, Ini };

void ShowJobWriteFailure(JobWording wording, const QString& caption = {});

/// Writes the job, and tells the user when that fails. The record keeps its changes either way.
bool WriteJobOrReport(Workspace& workspace, JobWording wording);

} // namespace fieldcalc
