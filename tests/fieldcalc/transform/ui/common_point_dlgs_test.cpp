#include "fieldcalc/engine/dms.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "tests/fieldcalc/transform/ui/calculation_fixture.h"
#include "tests/support/proj_judge.h"

#include <QCheckBox>
#include <QTest>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using support::ProjJudge;
using support::TextIn;
using support::TextOf;
using testing::ElementsAre;
using testing::IsEmpty;

const QString singular = "发生错误，不能正确计算该矩阵的逆阵!\n";

/// A surveyed point, in seconds of arc from 30° N, 114° E.
struct Mark {
    int north = 0;
    int east = 0;
    double height = 0;

    static double Dms(int degrees, int seconds)
    {
        return degrees + (seconds / 60) / 100.0 + (seconds % 60) / 10000.0;
    }

    [[nodiscard]] std::array<double, 3> Typed() const { return {Dms(30, north), Dms(114, east), height}; }
    [[nodiscard]] geodesy::LatLon Position() const
    {
        return support::AtDegrees(30 + north / 3600.0, 114 + east / 3600.0);
    }
};

/// Seven marks on a site of 11 by 11 steps.
std::vector<Mark> Site(int secondsPerStep)
{
    std::vector<Mark> marks{{0, 1, 20}, {1, 11, 135}, {11, 10, 48}, {10, 0, 310},
                            {5, 6, 77}, {3, 4, 12},   {8, 7, 205}};
    for (Mark& mark : marks) {
        mark.north *= secondsPerStep;
        mark.east *= secondsPerStep;
    }
    return marks;
}

QString Line(const std::vector<double>& values, bool checked = true)
{
    return platform::Format("{:d},控制点,{:.10f}\n", checked, fmt::join(values, ","));
}

class CommonPointDialogs : public CalculationFixture {
protected:
    static bool CanTransform(const QDialog& dialog) { return Child(dialog, "transformPoint").isEnabled(); }

    static void ClickRow(QDialog& dialog, int row, Qt::KeyboardModifiers modifiers = {})
    {
        QTableWidget& list = TableOf(dialog);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                          list.visualItemRect(list.item(row, 0)).center());
    }

    /// Each row's name, after a "+" when it is checked.
    static QStringList Rows(const QDialog& dialog)
    {
        QStringList rows;
        for (int row = 0; row < TableOf(dialog).rowCount(); ++row) {
            const QTableWidgetItem& name = *TableOf(dialog).item(row, 0);
            rows.append((name.checkState() == Qt::Checked ? "+" : "") + name.text());
        }
        return rows;
    }

    static void PressAlt(QDialog& dialog, Qt::Key key)
    {
        support::Show(dialog);
        QTest::keyClick(&dialog, key, Qt::AltModifier);
    }
};

TEST_F(CommonPointDialogs, FourParametersReachThePageAndShowABlunder)
{
    // PROJ turns clockwise with east first, as we do; the angle is -0.5°.
    const ProjJudge projection(jobProjection);
    const ProjJudge similarity("+proj=helmert +x=-480000 +y=-3300000 +s=1.000025 +theta=-1800");
    const auto local = [&](const Mark& mark) {
        const auto [north, east] = projection.Forward(mark.Position());
        const auto [x, y, z] = similarity.Run({east, north, 0});
        return std::vector{north, east, y, x};
    };
    QString text;
    for (const Mark& mark : Site(30)) {
        text += Line(local(mark));
    }
    const Mark check{200, 100, 50};
    const std::vector<double> known = local(check);
    text += Line({known[0], known[1], known[2] + 3, known[3] - 4}, false);

    RunDialog(Command::FourParameterCalc, [&](QDialog& dialog) {
        Open(dialog, WriteText("site.fou", text));
        Press(dialog, "compute", [](QDialog& offer) {
            EXPECT_NEAR(DmsToDegrees(NumberIn(offer, "rotation")), 359.5, 1e-6);
            Confirm(offer);
        });
        EXPECT_LT(NumberAt(dialog, 0, 5), 0.0002);
        EXPECT_NEAR(NumberAt(dialog, 7, 5), 5, 0.0002);

        TypeNumbers(dialog, {"sourceX", "sourceY"}, known);
        Click(dialog, "transformPoint");
        EXPECT_NEAR(NumberIn(dialog, "targetX"), known[2], 0.0002);
        EXPECT_NEAR(NumberIn(dialog, "targetY"), known[3], 0.0002);
        support::Screenshot(dialog, "four_param_calc");
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据计算完毕"));
    EXPECT_TRUE(Child<QCheckBox>(Window(), "useFour").isChecked());
    OpenJob(GetWorkspace().JobPath());
    ExpectPageGives(krassovskyRow, check.Typed(), {known[2], known[3], check.height});
}

class SevenParamDialog : public CommonPointDialogs {
protected:
    [[nodiscard]] geodesy::GeodeticPoint Shifted(const Mark& mark) const
    {
        const auto [latitude, longitude] = mark.Position();
        const auto [x, y, z] =
            ProjJudge("+proj=cart +ellps=WGS84").ToCartesian({latitude, longitude, mark.height});
        const ProjJudge::Triple moved = helmert_.Run({x, y, z});
        return ProjJudge("+proj=cart +ellps=krass").ToGeodetic({moved[0], moved[1], moved[2]});
    }

    [[nodiscard]] Triple Projected(const Mark& mark, const std::string& projection) const
    {
        const auto [latitude, longitude, height] = Shifted(mark);
        const auto [north, east] = ProjJudge(projection).Forward({latitude, longitude});
        return {north, east, height};
    }

    QString WritePoints(const std::string& projection) const
    {
        QString text;
        for (const Mark& mark : Site(270)) {
            const Triple source = mark.Typed();
            const Triple target = Projected(mark, projection);
            text += Line({source[0], source[1], source[2], target[0], target[1], target[2]});
        }
        return WriteText("site.sev", text);
    }

private:
    ProjJudge helmert_{"+proj=helmert +x=-15.8 +y=154.4 +z=82.3 +rx=0.8 +ry=-1.2 +rz=2.1 +s=3.5 "
                       "+convention=coordinate_frame"};
};

TEST_F(SevenParamDialog, RecoversTheDatumFromTargetsInTheJobsOwnProjection)
{
    const std::string lambert = "+proj=lcc +ellps=krass +lon_0=114 +lat_0=25 +lat_1=28 +lat_2=33 +x_0=500000";
    std::tie(Job().nTouYin, Job().szdProjectLat, Job().szdParallel1, Job().szdParallel2) =
        std::tuple(6, 25, 28, 33);
    const Mark check{1500, 900, 60};

    RunDialog(Command::SevenParameterCalc, [&](QDialog& dialog) {
        EXPECT_TRUE(CanTransform(dialog));
        Open(dialog, WritePoints(lambert));
        EXPECT_FALSE(CanTransform(dialog));
        Press(dialog, "compute", [](QDialog& offer) {
            EXPECT_NEAR(NumberIn(offer, "dy"), 154.4, 0.02);
            EXPECT_NEAR(NumberIn(offer, "wz"), 2.1, 0.001);
            EXPECT_NEAR(NumberIn(offer, "scale"), 3.5, 0.002);
            Confirm(offer);
        });
        EXPECT_LT(NumberAt(dialog, 3, 7), 0.0003);

        TypeNumbers(dialog, {"sourceB", "sourceL", "sourceH"}, {30.25, 114.15, 60});
        Click(dialog, "transformPoint");
        EXPECT_NEAR(geodesy::Degrees(Shifted(check).longitude), DmsToDegrees(NumberIn(dialog, "targetL")),
                    3e-8);
        EXPECT_NEAR(NumberIn(dialog, "targetH"), Shifted(check).height, 0.0003);
        support::Screenshot(dialog, "seven_param_calc");
    });
    OpenJob(GetWorkspace().JobPath());
    ExpectPageGives(wgs84Row, check.Typed(), Projected(check, lambert));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(SevenParamDialog, ShowsPlaneTargetsOnTheTypedEllipsoidAndStoresWhatTheUserLeft)
{
    std::tie(Job().szdDa, Job().szdDf) = std::tuple(6378245, 298.3);
    RunDialog(Command::SevenParameterCalc, [&](QDialog& dialog) {
        support::Choose(dialog, "targetEllipsoid",
                        static_cast<int>(GetWorkspace().EllipsoidTable().size()) - 1);
        Open(dialog, WritePoints(jobProjection));
        PressAlt(dialog, Qt::Key_F7);
        EXPECT_NEAR(DmsToDegrees(NumberAt(dialog, 0, 4)), geodesy::Degrees(Shifted(Site(270)[0]).latitude),
                    2e-8);

        Press(dialog, "compute", [](QDialog& offer) {
            support::Type(offer, "wx", "1");
            Click(offer, "use");
            Confirm(offer);
        });
        Job().szdBaseH = 99;
        Confirm(dialog);
    });
    EXPECT_NEAR(StoredJob().szdWx, 4.84813681e-6, 1e-12);
    EXPECT_NEAR(StoredJob().szddy, 154.4, 0.05);
    EXPECT_EQ(StoredJob().nSevenPar, 0);
    EXPECT_EQ(StoredJob().szdBaseH, 99) << "closing with OK writes the job once more";
}

TEST_F(CommonPointDialogs, EitherHeightFitOfASmallSiteReachesThePage)
{
    const ProjJudge projection(jobProjection);
    const auto levelled = [&](const Mark& mark) -> Triple {
        const auto [north, east] = projection.Forward(mark.Position());
        const double x = north - 3320000;
        const double y = east - 500000;
        return {north, east,
                mark.height - (-14.5 + 2e-5 * x - 3e-5 * y + 4e-8 * x * x - 2e-8 * y * y + 1e-8 * x * y)};
    };
    const Mark check{20, 10, 50};

    for (const Command command : {Command::HeightFitXY, Command::HeightFitBL}) {
        const auto position = [&](const Mark& mark) {
            return command == Command::HeightFitXY ? levelled(mark) : mark.Typed();
        };
        QString text;
        for (const Mark& mark : Site(3)) {
            text += Line({position(mark)[0], position(mark)[1], mark.height, levelled(mark)[2]});
        }
        text += Line({position(check)[0], position(check)[1], check.height, 999}, false);

        RunDialog(command, [&](QDialog& dialog) {
            Open(dialog, WriteText("site.cse", text));
            Press(dialog, "compute", [&](QDialog& offer) {
                Click(offer, command == Command::HeightFitXY ? "originKind1" : "originKind0");
                Confirm(offer);
            });
            EXPECT_NEAR(NumberAt(dialog, 7, 5), levelled(check)[2], 0.0003);
            ClickRow(dialog, 7);
            Click(dialog, "transformPoint");
            EXPECT_NEAR(NumberIn(dialog, "fittedHeight"), levelled(check)[2], 0.0003);
            support::Screenshot(dialog, "height_fit_calc");
        });
        EXPECT_EQ(StoredJob().nUseNihe, 0);
        OpenJob(GetWorkspace().JobPath());
        Click(Window(), "useFit");
        ExpectPageGives(krassovskyRow, check.Typed(), levelled(check));
        Click(Window(), "useFit");
    }
    EXPECT_GT(Job().szX0, 3e6) << "the second fit leaves the first one's origin";
}

TEST_F(CommonPointDialogs, CancellingTheResultChangesNothing)
{
    const JobParameter before = Job();
    const QString file = TextOf(GetWorkspace().JobPath());
    for (const Command command : {Command::FourParameterCalc, Command::SevenParameterCalc,
                                  Command::HeightFitXY, Command::HeightFitBL}) {
        RunDialog(command, [&](QDialog& dialog) {
            Open(dialog, WriteText("points", "1,A,30,114,20,31,115,25\n1,B,30.1,114,22,31.1,115,27\n"));
            Press(dialog, "compute", [](QDialog& offer) { Click(offer, "cancel"); });
            EXPECT_FALSE(CanTransform(dialog));
        });
        EXPECT_EQ(Job(), before);
        EXPECT_EQ(TextOf(GetWorkspace().JobPath()), file);
    }
}

TEST_F(CommonPointDialogs, TooFewCoincidentAndCollinearPointsAreRefused)
{
    const QString tooFewForFour = "至少两个公共点方可计算四参数!";
    const std::tuple<Command, QString, QString> cases[] = {
        {Command::FourParameterCalc, "", tooFewForFour},
        {Command::FourParameterCalc, "1,A,1,2,3,4\n0,B,5,6,7,8", tooFewForFour},
        {Command::FourParameterCalc, "1,A,1,2,3,4\n1,B,1,2,7,8", "公共点重合,无法计算四参数!"},
        {Command::FourParameterCalc, "1,A,1,2,3,4\n1,B,1,2,3,4\n1,C,1,2,3,4\n1,D,1,2,3,4",
         "公共点重合,无法计算四参数!"},
        {Command::SevenParameterCalc, "0,A,30,114,0,30,114,0", "至少一个公共点方可计算七参数!"},
        {Command::SevenParameterCalc, "1,A,30,114,0,30,114,0\n1,B,30,114,0,30,114,1\n1,C,30,114,0,30,114,2",
         singular},
        {Command::SevenParameterCalc,
         "1,A,30,114,0,30,114,0\n1,B,30.0001,114,0,30.0001,114,0\n1,C,30.0002,114,0,30.0002,114,0.01",
         singular},
        {Command::SevenParameterCalc, "1,A,30,114,0\n1,B,30.1,114,0\n1,C,30,114.1,0", singular},
        {Command::HeightFitBL, "1,A,3320000,500000,3,4", "坐标无法转换,请检查坐标、椭球和投影参数!\nA"},
        {Command::HeightFitXY, "0,A,1,2,3,4", "至少一个公共点方可拟合高程!"},
        {Command::HeightFitXY, "1,A,0,0,3,4\n1,B,10,3.3333,3,4.01\n1,C,30,10,3,4", singular},
        {Command::HeightFitXY,
         "1,A,0,0,3,4\n1,B,0,10,3,4\n1,C,0,20,3,4\n1,D,9,0,3,4\n1,E,9,10,3,4\n1,F,9,20,3,5", singular},
        {Command::HeightFitBL, "1,A,30,114,3,4\n1,B,30.01,114.01,3,5\n1,C,30.03,114.03,3,4", singular},
    };
    const JobParameter before = Job();
    for (const auto& [command, text, message] : cases) {
        SCOPED_TRACE(text.toStdString());
        RunDialog(command, [&](QDialog& dialog) {
            Open(dialog, WriteText("points", text));
            Click(dialog, "compute");
        });
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(message));
        EXPECT_EQ(Job(), before);
    }
}

TEST_F(CommonPointDialogs, EditingTheListKeepsTicksAndTypedCells)
{
    RunDialog(Command::FourParameterCalc, [&](QDialog& dialog) {
        Open(dialog, WriteText("a.fou", "0,A,1,2,3,4\n0,B,5,6,7,8\n0,C,9,10,11,12\n"));
        PressAlt(dialog, Qt::Key_Up);
        TableOf(dialog).item(2, 1)->setText("99.5");

        prompts.WillAnswer(true);
        Click(dialog, "delete");
        ClickRow(dialog, 1);
        support::Type(dialog, "name", "B,2");
        Click(dialog, "add");
        Click(dialog, "modify");
        support::Type(dialog, "name", "D");
        Click(dialog, "add");
        support::Type(dialog, "targetY", "80");
        Click(dialog, "modify");
        ClickRow(dialog, 0);
        prompts.WillAnswer(true);
        Click(dialog, "delete");
        EXPECT_THAT(prompts.TakeTexts(),
                    ElementsAre("没有选中任何项,是否结束选择!\n", "点名中不能有逗号或换行!",
                                "点名中不能有逗号或换行!", "数据修改完毕!", "确认是否删除!"));

        prompts.WillChoose(Write("b.fou", "replaced"));
        Click(dialog, "new");
        EXPECT_EQ(TextOf(Path("b.fou")), "");
        Click(dialog, "save");
        EXPECT_EQ(TextOf(Path("b.fou")).remove(u' '), "0,D,5.0000,6.0000,7.0000,80.0000,0.00000000\r\n"
                                                      "1,C,99.5,10.0000,11.0000,12.0000,0.00000000\r\n"
                                                      "0,D,5.0000,6.0000,7.0000,8.0000,0.00000000\r\n");
        PressAlt(dialog, Qt::Key_Down);
        QTest::keyClick(&Child(dialog, "name"), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_THAT(Rows(dialog), ElementsAre("D", "C", "D"));
    });
}

TEST_F(CommonPointDialogs, HeightFitDeletesAndModifiesSeveralRows)
{
    RunDialog(Command::HeightFitXY, [&](QDialog& dialog) {
        Open(dialog, WriteText("a.cse", "1,A\n1,B\n1,C\n1,D\n1,E\n"));
        ClickRow(dialog, 0);
        ClickRow(dialog, 3, Qt::ShiftModifier);
        for (const bool answer : {true, false, true, true}) {
            prompts.WillAnswer(answer);
        }
        Click(dialog, "delete");
        EXPECT_THAT(Rows(dialog), ElementsAre("+B", "+E"));
        EXPECT_THAT(TableOf(dialog).selectedItems(), IsEmpty());

        ClickRow(dialog, 0);
        ClickRow(dialog, 1, Qt::ControlModifier);
        Click(dialog, "modify");
        EXPECT_THAT(Rows(dialog), ElementsAre("B", "B"));
    });
}

TEST_F(CommonPointDialogs, ComputingNeedsAWritableFileAndFailuresLoseNothing)
{
    const QString path = platform::CurrentFolders().program + "abc.sev";
    RunDialog(Command::SevenParameterCalc, [&](QDialog& dialog) {
        support::Type(dialog, "name", "A");
        for (const char* entry : {"sourceB", "sourceL", "sourceH", "targetB", "targetL", "targetH"}) {
            support::Type(dialog, entry, "0");
        }
        Click(dialog, "add");
        Click(dialog, "compute");
        Click(dialog, "save");
        const QString saved = TextOf(path);
        PressAlt(dialog, Qt::Key_Up);
        {
            const support::FullDisk full;
            Click(dialog, "save");
            Click(dialog, "compute");
        }
        Open(dialog, Path("gone.sev"));
        EXPECT_THAT(prompts.TakeTexts(),
                    ElementsAre("请先新建或保存参数转换文件!", "数据保存完毕!", "写文件失败!\n" + path,
                                "写文件失败!\n" + path, "读文件失败!\n" + Path("gone.sev")));
        EXPECT_EQ(TextIn(dialog, "path"), path);
        EXPECT_EQ(TextOf(path), saved);

        Press(dialog, "compute", [](QDialog&) {});
        EXPECT_TRUE(TextOf(path).startsWith("1,       A,"));
    });
}

TEST_F(CommonPointDialogs, WithoutAJobOnlySomeOpenAndTheirResultCannotBeWritten)
{
    Restart();
    for (const Command command :
         {Command::SevenParameterCalc, Command::CorrectionCalc, Command::HeightFitting}) {
        Run(command);
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请新建或打开工程文件!"));
    }
    RunDialog(Command::HeightFitBL, [&](QDialog& dialog) {
        Open(dialog, WriteText("a.cse", "1,A,30,114,20,34.5"));
        Press(dialog, "compute", Confirm);
    });
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("创建Ini文件错误,请检查错误!"));
    EXPECT_EQ(Job().szA0, -14.5);
}

} // namespace
} // namespace fieldcalc
