#include "fieldcalc/engine/ui/form_dialog.h"

#include "fieldcalc/engine/ui/job_prompts.h"
#include "fieldcalc/engine/workspace.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QTest>

namespace fieldcalc {
namespace {

using support::Click;
using support::TextIn;
using support::Type;
using testing::ElementsAre;

class Form : public support::Sandbox {
protected:
    Form()
    {
        const NumberUnit ppm{.show = [](double ratio) { return platform::FixedText(ratio * 1e6, 2); },
                             .take = [](double typed) { return typed / 1e6; }};
        dialog.AddCheck("使用参数", "use", use);
        dialog.AddButton("求反", "invert", [this] { Invert(); });
        dialog.BeginGroup("平面");
        dialog.AddNumber("北坐标:", "north", north);
        dialog.AddNumber("尺度:", "scale", scale, ppm);
        dialog.BeginGroup("其它", FormDialog::Place::Beside);
        dialog.AddCombo("投影:", "projection", {"高斯投影", "UTM投影"}, projection);
        dialog.AddRadios("kind", {"XY", "BL"}, kind);
        dialog.BeginGroup();
        dialog.AddPath("水准文件:", "grid", grid, platform::FileMode::Open, {});
        support::Show(dialog);
    }

    void Invert()
    {
        if (dialog.ReadControls()) {
            north = -north;
            dialog.ShowValues();
        }
    }

    static constexpr double exactNorth = 3320113.0 + 1.0 / 3;
    double north = exactNorth;
    double scale = 2.345678e-6;
    int use = 0;
    int projection = 9;
    int kind = -1;
    QString grid;
    FormDialog dialog{"参数"};
};

TEST_F(Form, UntouchedNumbersKeepEveryBit)
{
    support::Screenshot(dialog, "form");
    EXPECT_EQ(TextIn(dialog, "north"), "3320113.33333333");
    EXPECT_EQ(TextIn(dialog, "scale"), "2.35");
    Click(dialog, "invert");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(north, -exactNorth);
    EXPECT_EQ(scale, 2.345678e-6);
    EXPECT_EQ(projection, 0);
    EXPECT_EQ(kind, 0);
}

TEST_F(Form, OkStoresEverythingOrNothing)
{
    Click(dialog, "use");
    Click(dialog, "kind1");
    support::Choose(dialog, "projection", 1);
    prompts.WillChoose("/grids/a.ggf");
    Click(dialog, "gridBrowse");
    Type(dialog, "north", "12.5");
    for (const char* text : {"", "4,5", "4x", "nan"}) {
        Type(dialog, "scale", text);
        Click(dialog, "ok");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请输入一个数字!")) << text;
    }
    EXPECT_TRUE(support::Child(dialog, "scale").hasFocus());
    EXPECT_EQ(north, exactNorth);

    Type(dialog, "scale", "4");
    Click(dialog, "ok");
    EXPECT_EQ(std::tuple(use, kind, projection, north, scale), std::tuple(1, 1, 1, 12.5, 4e-6));
    EXPECT_EQ(grid, "/grids/a.ggf");
}

TEST_F(Form, CancelStoresNothing)
{
    Type(dialog, "north", "1");
    Click(dialog, "cancel");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(north, exactNorth);
}

TEST_F(Form, TabGoesThroughTheRowsAndThenTheButtons)
{
    QStringList visited;
    while (visited.size() < 10) {
        visited.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_THAT(visited, ElementsAre("use", "north", "scale", "projection", "kind0", "grid", "gridBrowse",
                                     "invert", "ok", "cancel"));
}

using JobPrompts = support::Sandbox;

TEST_F(JobPrompts, SpeakOnlyWhenSomethingIsWrong)
{
    Workspace workspace;
    EXPECT_FALSE(RequireJob(workspace));
    EXPECT_FALSE(WriteJobOrReport(workspace, JobWording::Ini));

    ASSERT_TRUE(workspace.NewJob(Path("site")));
    EXPECT_TRUE(RequireJob(workspace));
    EXPECT_TRUE(WriteJobOrReport(workspace, JobWording::Job));
    const support::FullDisk full;
    EXPECT_FALSE(WriteJobOrReport(workspace, JobWording::Job));

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请新建或打开工程文件!", "创建Ini文件错误,请检查错误!",
                                                 "创建JOB文件错误,请检查错误!"));
}

} // namespace
} // namespace fieldcalc
