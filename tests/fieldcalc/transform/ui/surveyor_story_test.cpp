#include "fieldcalc/engine/dms.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/fieldcalc/transform/site_job.h"
#include "tests/support/proj_judge.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTabWidget>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using support::TextIn;
using support::Type;
using testing::ElementsAre;

/// `given` is B, L and H on WGS 84, and `result` x, y and h on the site's grid.
void ExpectAsProj(const QStringList& given, const QStringList& result, double tolerance)
{
    const auto number = [](const QString& text) { return platform::ParseNumber(text).value(); };
    const auto [east, north, height] =
        support::ProjJudge(site::wgs84ToGrid)
            .Run({DmsToRadians(number(given.at(1))), DmsToRadians(number(given.at(0))), number(given.at(2))});
    EXPECT_NEAR(number(result.at(0)), north, tolerance);
    EXPECT_NEAR(number(result.at(1)), east, tolerance);
    EXPECT_NEAR(number(result.at(2)), height, tolerance);
}

class SurveyorStoryTest : public MainDialogFixture {
protected:
    using Entries = std::vector<std::pair<QString, QString>>;

    void SetUpSite()
    {
        const auto enter = [](QDialog& dialog, const Entries& entries) {
            for (const auto& [edit, text] : entries) {
                Type(dialog, edit, text);
            }
            Click(dialog, "ok");
        };
        RunDialog(Command::SourceEllipsoid, [](QDialog& dialog) {
            support::Choose(dialog, "ellipsoid", site::wgs84Row);
            Click(dialog, "ok");
        });
        RunDialog(Command::Projection, [&](QDialog& dialog) { enter(dialog, {{"meridian", "114"}}); });
        RunDialog(Command::SevenParameters, [&](QDialog& dialog) {
            enter(dialog, {{"dx", "-15.8"},
                           {"dy", "154.4"},
                           {"dz", "82.3"},
                           {"wx", "0.35"},
                           {"wy", "-1.2"},
                           {"wz", "1.8"},
                           {"scale", "2.4"}});
        });
        Click(Window(), "useSeven");
    }

    QTabWidget& Pages() { return Child<QTabWidget>(Window(), "pages"); }

    void TransformExamplePoints()
    {
        Pages().setCurrentIndex(1);
        prompts.WillChoose(source);
        Click(Window(), "sourceBrowse");
        prompts.WillChoose(result);
        Click(Window(), "targetBrowse");
        Click(Window(), "transformFile");
        ExpectExampleResult();
    }

    void ExpectExampleResult()
    {
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("文件转换成功,请查看!"));
        const QStringList given = platform::ReadLines(source).value();
        const QStringList written = platform::ReadLines(result).value();
        ASSERT_EQ(written.size(), given.size());
        for (int i = 0; i < given.size(); ++i) {
            const QStringList from = given[i].split(u',');
            const QStringList to = written[i].split(u',');
            EXPECT_EQ(to.first(), from.first());
            EXPECT_EQ(to.last(), from.last());
            ExpectAsProj(from.mid(1), to.mid(1), 0.0005);
        }
    }

    const QString source = CopyFromSource("examples/riverside.org");
    const QString result = Path("riverside.dat");
};

TEST_F(SurveyorStoryTest, AJobIsSetUpUsedClosedAndFoundAgain)
{
    const QString jobPath = NewJob();
    SetUpSite();

    Type(Window(), "sourceValue0", "30.3036");
    Type(Window(), "sourceValue1", "114.2418");
    Type(Window(), "sourceValue2", "45");
    Click(Window(), "transformPoint");
    const QStringList shown = ShownPoint("target");
    ExpectAsProj(ShownPoint("source"), shown, 0.001);
    support::Screenshot(Window(), "story_point");

    support::WithDialog([&] { Click(Window(), "targetFormat"); },
                        [](QDialog& dialog) {
                            Child<QListWidget>(dialog, "formats").setCurrentRow(1);
                            Click(dialog, "ok");
                        });
    TransformExamplePoints();
    support::Screenshot(Window(), "story_file");

    Run(Command::LanguageEnglish);
    prompts.WillAnswer(true);
    prompts.WillAnswer(true);
    Window().close();
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Are you sure to exit?", "请确认是否保存程序数据?"));

    Restart();
    EXPECT_EQ(Pages().tabText(0), "Single Transform");
    EXPECT_EQ(TextIn(Window(), "targetLabel0"), "Project X:");
    EXPECT_EQ(TextIn(Window(), "transformFile"), "Transform");
    support::Screenshot(Window(), "story_english_point");
    OpenJob(jobPath);
    support::Screenshot(Window(), "story_english_file");
    EXPECT_EQ(Pages().currentIndex(), 1);
    EXPECT_TRUE(Child<QAbstractButton>(Window(), "useSeven").isChecked());
    EXPECT_THAT(ShownPoint("source"), ElementsAre("30.3036000000", "114.2418000000", "45.0000"));
    EXPECT_EQ(ShownPoint("target"), shown);
    EXPECT_EQ(TextIn(Window(), "targetFormatText"), "点名,北方向X,东方向Y,水准高,其它,");

    ASSERT_TRUE(QFile::remove(result));
    Click(Window(), "transformFile");
    ExpectExampleResult();
}

TEST_F(SurveyorStoryTest, TheExampleJobTransformsItsPointAndItsFile)
{
    OpenJob(CopyFromSource("examples/riverside.PRJ"));
    Click(Window(), "transformPoint");
    EXPECT_THAT(ShownPoint("target"), ElementsAre("3376778.954", "538759.688", "120.160"));
    ExpectAsProj(ShownPoint("source"), ShownPoint("target"), 0.001);
    TransformExamplePoints();
}

} // namespace
} // namespace fieldcalc
