#include "fieldcalc/app/ui/document_output_dlg.h"
#include "fieldcalc/app/ui/height_mode_dlg.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>

namespace fieldcalc {
namespace {

using support::Click;

using SmallDialogs = support::Sandbox;

TEST_F(SmallDialogs, HeightModesCountFromOne)
{
    JobParameter job;
    job.nHeightMode = 3;
    CHeightModeDlg dialog(job);
    support::Show(dialog);
    EXPECT_TRUE(support::Child<QAbstractButton>(dialog, "mode2").isChecked());

    Click(dialog, "mode1");
    prompts.WillChoose(Path("model.ggf"));
    Click(dialog, "geoidFileBrowse");
    support::Screenshot(dialog, "height_mode");
    EXPECT_EQ(job.nHeightMode, 3);

    Click(dialog, "ok");
    EXPECT_EQ(job.nHeightMode, 2);
    EXPECT_EQ(job.szGeoidFile, Path("model.ggf"));
}

TEST_F(SmallDialogs, DocumentOutputNeedsATargetFile)
{
    for (const bool hasTargetFile : {false, true}) {
        JobSettings settings;
        CDocumentOutputDlg dialog(settings, hasTargetFile);
        support::Show(dialog);
        support::Screenshot(dialog, "document_output");
        support::Type(dialog, "title", "成果表");
        Click(dialog, "format1");
        Click(dialog, "ok");

        EXPECT_EQ(dialog.isVisible(), !hasTargetFile);
        EXPECT_EQ(prompts.TakeTexts().contains("文件写入成功!"), hasTargetFile);
        EXPECT_EQ(settings.outputTitle == "成果表" && settings.outputFormat == 1, hasTargetFile);
    }
}

} // namespace
} // namespace fieldcalc
