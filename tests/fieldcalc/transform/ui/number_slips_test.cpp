#include "fieldcalc/engine/dms.h"
#include "platform/numbers.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/fieldcalc/app/ui/message_screenshot.h"

namespace fieldcalc {
namespace {

using support::Click;
using testing::ElementsAre;
using testing::IsEmpty;

/// A new job projects on central meridian 0, with a false easting of 500 km.
class NumberSlips : public MainDialogFixture {
protected:
    NumberSlips()
    {
        NewJob();
        Click(Window(), "sourceType1");
        Click(Window(), "targetType2");
    }
};

TEST_F(NumberSlips, TheSinglePointPageReadsATypedAngleAsItPrints)
{
    const struct {
        const char* typed;
        const char* printed;
    } latitudes[] = {{"30.99999999996", "31.0000000000"},
                     {"30.999999999999996", "31"},
                     {"30.59599999994", "30.5959999999"}},
      longitudes[] = {{"0.99999999996", "1"}, {"-0.99999999999", "-1"}, {"0.59599999994", "0.5959999999"}};
    for (const auto& [typed, printed] : latitudes) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(TransformPoint({typed, "0.2418", "45"}), TransformPoint({printed, "0.2418", "45"}));
    }
    for (const auto& [typed, printed] : longitudes) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(TransformPoint({"30.3036", typed, "45"}), TransformPoint({"30.3036", printed, "45"}));
    }
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(NumberSlips, TheFileTransformSkipsCountsAndNamesTheLinesWhoseNumbersSlipped)
{
    GetWorkspace().SetSourceFormat(0);
    GetWorkspace().SetTargetFormat(1);
    const QString lines = "点名,B,L,H\n" // 1 no point
                          "A,30.3036,0.2418,45\n"
                          "B,3O.3000,0.2418,45\n"       // 3 a letter O
                          "C,30.3036,0.2418,abc\n"      // 4
                          "D,30.3036,0.2418,45abc\n"    // 5
                          "E,30.3036,0.2418,4.5.6\n"    // 6
                          "F,30.3036x,0.2418,45\n"      // 7
                          "G,30.3036,0.2418,\n"         // an empty height is 0
                          "H, 30.3036 ,\t0.2418, 45 \n" // blanks around the numbers
                          "I,30.3036,114.2418,45\n"     // 10 beyond the zone
                          "J,95,0.2418,45\n";           // 11 no latitude
    const QString message = "文件转换完成,已跳过8行(非点位2行,数字格式错误5行,超出投影带范围1行),"
                            "行号: 1, 3, 4, 5, 6, 7, 10, 11";
    support::Type(Window(), "sourcePath", WriteText("source.txt", lines));
    support::Type(Window(), "targetPath", Path("result.txt"));
    Click(Window(), "transformFile");
    ASSERT_EQ(prompts.messages.size(), 1);
    ScreenshotMessage(prompts.messages[0], "file_transform_skipped_lines_message");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(message));

    const QStringList written = support::TextOf(Path("result.txt")).split("\r\n");
    ASSERT_EQ(written.size(), 4);
    const QString a = written[0];
    EXPECT_TRUE(a.startsWith("A,") && a.endsWith(",45.0000,")) << a.toStdString();
    EXPECT_EQ(written[1], 'G' + a.mid(1, a.size() - 10) + ",0.0000,");
    EXPECT_EQ(written[2], 'H' + a.mid(1));
    EXPECT_EQ(written[3], "");
}

TEST_F(NumberSlips, APointJustBeyondTheZoneIsToldAsBeyondIt)
{
    // 6°42′18″ is 6.705° from the meridian.
    EXPECT_THAT(TransformPoint({"30.3036", "6.4218", "45"}), ElementsAre("", "", ""));
    ASSERT_EQ(prompts.messages.size(), 1);
    ScreenshotMessage(prompts.messages[0], "beyond_zone_message");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("点位距中央子午线6.71°,超出投影带范围,请检查中央子午线!"));

    // One that the forward takes comes back through the inverse, on the page as in the engine.
    const QStringList plane = TransformPoint({"0", "6.4200", "0"});
    ASSERT_NE(plane.value(0), "");
    Click(Window(), "sourceType2");
    Click(Window(), "targetType1");
    const QStringList back = TransformPoint(plane);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[0], "0.0000000000");
    // The plane point is shown, and so typed, to the millimetre.
    EXPECT_NEAR(DmsToDegrees(platform::ParseNumber(back[1]).value()), 6.7, 1e-8);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace fieldcalc
