#pragma once

#include "fieldcalc/app/ui/field_calc_dlg.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <functional>
#include <memory>

namespace fieldcalc {

/// FieldCalc, started in a sandbox and without a job.
class MainDialogFixture : public support::Sandbox {
protected:
    MainDialogFixture();

    /// Drops the window unasked and starts the program again.
    void Restart();

    [[nodiscard]] CFieldCalcDlg& Window() const { return *window_; }
    [[nodiscard]] Workspace& GetWorkspace() const { return window_->GetWorkspace(); }
    [[nodiscard]] JobParameter& Job() const { return GetWorkspace().Job(); }

    /// These go through the menu's commands. A new job is `Path("<name>/<name>.PRJ")`, which is returned.
    QString NewJob(const QString& name = "Site");
    void OpenJob(const QString& path);

    void Run(Command command) { window_->Run(command); }

    /// Runs a command that opens a dialog, and `use` while that is up. A dialog left open is cancelled.
    void RunDialog(Command command, const std::function<void(QDialog&)>& use);

    /// What the open job's file holds now.
    [[nodiscard]] JobParameter StoredJob() const;

    [[nodiscard]] QStringList LogLines() const;

    /// The single-point page's three texts on the "source" or the "target" side.
    [[nodiscard]] QStringList ShownPoint(const QString& side) const;

    /// Types the point on the single-point page and transforms it; returns the target side's texts.
    QStringList TransformPoint(const QStringList& point);

    /// Transforms a file of these lines into `Path("result.txt")` on the file page; returns the messages.
    QStringList TransformLines(const QString& lines);

private:
    std::unique_ptr<CFieldCalcDlg> window_;
};

} // namespace fieldcalc
