#include "fieldcalc/engine/ui/geoid_dlgs.h"

#include "fieldcalc/engine/ui/egm96_dlg.h"
#include "platform/output_file.h"
#include "tests/fieldcalc/engine/geoid/grid_samples.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

namespace fieldcalc {
namespace {

using namespace samples;
using namespace support;
using testing::ElementsAre;
using testing::SizeIs;

using GeoidDialogsTest = Sandbox;

QString Calculate(const QDialog& dialog)
{
    Click(dialog, "ok");
    return TextIn(dialog, "result");
}

TEST_F(GeoidDialogsTest, TheModelDialogShowsTheExtentAndNeverAStaleOrMadeUpHeight)
{
    const GridExtent extent{30.00000004, 32, -100, -97, 1, 1, 3, 4};
    const QByteArray grid = GgfHeader(extent) + Body(extent, [](int, int col) { return col * col; });
    CGeoidModelDlg dialog;
    Show(dialog);
    prompts.WillChoose(Write("plains.ggf", grid));
    Click(dialog, "gridBrowse");
    QStringList shown;
    for (const char* name : {"latMin", "latMax", "lonMin", "lonMax", "rows", "cols"}) {
        shown << TextIn(dialog, name);
    }
    EXPECT_EQ(shown.join(' '), "30 32 -100 -97 3 4");

    Type(dialog, "latitude", "31");
    Type(dialog, "longitude", "-98.30");
    EXPECT_NEAR(platform::LeadingNumber(Calculate(dialog)), 2.5, 1e-6);
    Click(dialog, "method1");
    EXPECT_NEAR(platform::LeadingNumber(Calculate(dialog)), 2.25, 1e-6);
    Screenshot(dialog, "geoid_model");

    Type(dialog, "latitude", "40");
    EXPECT_EQ(Calculate(dialog), "");
    Write("plains.ggf", QByteArray(grid).replace(120, 8, Packed(-999.0)));
    EXPECT_EQ(Calculate(dialog), "-999");
    EXPECT_THAT(prompts.TakeTexts(), SizeIs(0));

    Write("plains.ggf", "damaged");
    EXPECT_EQ(Calculate(dialog), "");
    EXPECT_EQ(TextIn(dialog, "rows"), "0");
    EXPECT_THAT(prompts.TakeTexts(), SizeIs(1));
}

TEST_F(GeoidDialogsTest, TheSplitDialogReportsSuccessOnlyAfterWriting)
{
    CGeoidSplitDlg dialog;
    Show(dialog);
    Type(dialog, "source", Write("whole.ggf", RampGgf({34, 40, 112, 118, 1 / 60.0, 1 / 60.0, 361, 361})));
    Type(dialog, "target", Path("missing/part.GGF"));
    Click(dialog, "ok");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("无法写入文件!\n" + Path("missing/part.GGF")));

    prompts.WillChoose(Path("part.GGF"));
    Click(dialog, "targetBrowse");
    Click(dialog, "ok");
    Screenshot(dialog, "geoid_split");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("分割完成!\r\n分割文件名: " + Path("part.GGF")));
    const GridExtent part = CGeodeticEngine::ReadGgfHeader(Path("part.GGF")).value().extent;
    EXPECT_EQ(part.rows, 271);
    EXPECT_EQ(part.cols, 301);
    EXPECT_NEAR(part.latMax, 39.25, 1e-12);
    EXPECT_NEAR(part.lonMin, 112.75, 1e-12);
}

TEST_F(GeoidDialogsTest, TheEgm96CalculatorReadsTheProgramFolderAtEveryPress)
{
    const QString folder = platform::CurrentFolders().program;
    ASSERT_TRUE(
        platform::WriteLines(folder + "EGM96", {"2 0 -4.84166774985e-4 0 0 0", "4 0 7.9030373351e-7 0 0 0",
                                                "6 0 -1.68724961e-9 0 0 0", "8 0 3.46052e-12 0 0 0"}));
    ASSERT_TRUE(platform::WriteLines(folder + "CORRDTOE", {"1 0 100 0"}));
    CEgm96Dlg dialog;
    Show(dialog);
    Type(dialog, "latitude", "90");
    EXPECT_EQ(Calculate(dialog), "1.2021"); // the normal field alone, and a correction of √3 m at the pole
    Screenshot(dialog, "egm96");

    QFile::remove(folder + "EGM96");
    EXPECT_EQ(Calculate(dialog), "");
    EXPECT_THAT(prompts.TakeTexts(), SizeIs(1));
}

} // namespace
} // namespace fieldcalc
