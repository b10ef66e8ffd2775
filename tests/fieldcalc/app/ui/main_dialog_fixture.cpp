#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

#include "fieldcalc/engine/job_file.h"

namespace fieldcalc {

MainDialogFixture::MainDialogFixture()
{
    Restart();
}

void MainDialogFixture::Restart()
{
    window_.reset();
    window_ = std::make_unique<CFieldCalcDlg>();
    support::Show(*window_);
}

QString MainDialogFixture::NewJob(const QString& name)
{
    prompts.WillChoose(Path(name));
    Run(Command::NewJob);
    return GetWorkspace().JobPath();
}

void MainDialogFixture::OpenJob(const QString& path)
{
    prompts.WillChoose(path);
    Run(Command::OpenJob);
}

void MainDialogFixture::RunDialog(Command command, const std::function<void(QDialog&)>& use)
{
    support::WithDialog([this, command] { Run(command); }, use);
}

JobParameter MainDialogFixture::StoredJob() const
{
    JobParameter job;
    EXPECT_TRUE(CJobFile::ReadJob(GetWorkspace().JobPath(), job));
    return job;
}

QStringList MainDialogFixture::LogLines() const
{
    return support::TextIn(*window_, "log").split(u'\n');
}

QStringList MainDialogFixture::ShownPoint(const QString& side) const
{
    return {support::TextIn(*window_, side + "Value0"), support::TextIn(*window_, side + "Value1"),
            support::TextIn(*window_, side + "Value2")};
}

QStringList MainDialogFixture::TransformPoint(const QStringList& point)
{
    for (int i = 0; i < point.size(); ++i) {
        support::Type(*window_, "sourceValue" + QString::number(i), point[i]);
    }
    support::Click(*window_, "transformPoint");
    return ShownPoint("target");
}

QStringList MainDialogFixture::TransformLines(const QString& lines)
{
    support::Type(*window_, "sourcePath", WriteText("source.txt", lines));
    support::Type(*window_, "targetPath", Path("result.txt"));
    support::Click(*window_, "transformFile");
    return prompts.TakeTexts();
}

} // namespace fieldcalc
