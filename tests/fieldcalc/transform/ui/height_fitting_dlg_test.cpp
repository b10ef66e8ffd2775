#include "platform/format.h"
#include "tests/fieldcalc/transform/ui/calculation_fixture.h"

#include <QFile>

namespace fieldcalc {
namespace {

using support::Click;
using testing::ElementsAre;

class HeightFittingDialog : public CalculationFixture {
protected:
    enum Column { Number, Name, X, Y, Height, Levelled, Fitted };

    static void Enter(QDialog& dialog, int row, Column column, const QString& text)
    {
        TableOf(dialog).item(row, column)->setText(text);
    }
};

TEST_F(HeightFittingDialog, ConvertsEveryRowWithTheSurfaceOfTheLevelledOnes)
{
    // Ten decimals of the quadratic term would be 5 mm off at the last point.
    const auto anomaly = [](double x, double y) { return -14 + 2e-5 * x + 1.49e-10 * y * y; };
    const std::array<std::pair<int, int>, 6> levelled{
        {{0, 0}, {9000, 1000}, {-8000, 2000}, {1000, 9000}, {2000, -9000}, {-6000, -7000}}};
    QString text;
    for (const auto& [x, y] : levelled) {
        text += platform::Format("P,{},{},50,GPS\r\n", 3380000 + x, 500000 + y);
    }
    const QString path = WriteText("pts.DAT", text + "\r\n桥头,3380000,510000,60,路,ignored");

    RunDialog(Command::HeightFitting, [&](QDialog& dialog) {
        Open(dialog, path);
        for (int row = 0; row < std::ssize(levelled); ++row) {
            Enter(dialog, row, Levelled,
                  platform::NumberText(50 - anomaly(levelled[row].first, levelled[row].second)));
        }
        Press(dialog, "computeFit", Confirm);
        Click(dialog, "convertHeights");
        EXPECT_EQ(NumberAt(dialog, 6, Fitted), 73.9851);
        support::Screenshot(dialog, "height_fitting");

        Open(dialog, path);
        Click(dialog, "computeFit");
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据转换完毕！", "至少一个公共点方可拟合高程!"));
    const QStringList lines = support::TextOf(Path("pts1.dat")).split("\r\n");
    EXPECT_EQ(lines.size(), 8);
    EXPECT_EQ(lines.value(6), "    桥头,3380000.000000,510000.000000, 73.985100,      路");
}

TEST_F(HeightFittingDialog, GrowsAsPointsAreTypedAndWritesNothingWithoutASurface)
{
    const QString coefficients = platform::CurrentFolders().program + "par.txt";
    RunDialog(Command::HeightFitting, [&](QDialog& dialog) {
        Click(dialog, "convertHeights");
        Open(dialog, Write("pts.DAT", "A,1,2,3\n"));
        Enter(dialog, 1, Name, "B,2");
        Enter(dialog, 1, X, "4");
        EXPECT_EQ(TableOf(dialog).rowCount(), 2);
        Enter(dialog, 1, Y, "5");
        ASSERT_EQ(TableOf(dialog).rowCount(), 3);
        EXPECT_EQ(TableOf(dialog).item(2, Number)->text(), "03");
        Enter(dialog, 1, Height, "6");

        Enter(dialog, 0, Levelled, "17");
        {
            const support::FullDisk full;
            Click(dialog, "computeFit");
        }
        Click(dialog, "convertHeights");
        Press(dialog, "computeFit", Confirm);
        Click(dialog, "convertHeights");
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("文件名不可为空!", "写文件失败!\n" + coefficients,
                                                 "读文件失败!\n" + coefficients, "点名中不能有逗号或换行!"));
    EXPECT_EQ(support::TextOf(coefficients), "-14,0,0,0,0,0,1.0000000000,2.0000000000\r\n");
    EXPECT_FALSE(QFile::exists(Path("pts1.dat")));
}

} // namespace
} // namespace fieldcalc
