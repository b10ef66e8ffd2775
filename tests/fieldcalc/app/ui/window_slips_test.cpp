#include "tests/fieldcalc/transform/ui/calculation_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>

namespace fieldcalc {
namespace {

using support::Child;
using support::Choose;
using support::Click;
using support::TextIn;
using support::Type;
using support::WithDialog;
using testing::ElementsAre;
using testing::IsEmpty;

const QString noNumber = "请输入一个数字!";
const QString badDms = "度分秒格式错误!";
const QStringList noAnswer{"", "", ""};

/// 100 m north from (1000, 2000) at chainage 500, then a quarter turn to the right and 100 m east.
constexpr char bend[] = "CLINE FILE V1.0(Element)\nSTART CHAINAGE,500\nRN,A\nPT,2000,1000,\n"
                        "R.,100,0,\nCC,157.0796326795,100,\nR.,100,90,\n";

/// Three intersection points; the middle one has spirals of 100 m about a radius of 300 m.
QString Intersections(const QString& middleRadius)
{
    return "CLINE FILE V1.0(Intersection)\nSTART CHAINAGE,0.0000\nRN,A\n"
           "         A,3380000.0000,500000.0000,0.0000,0.0000,0.0000,0.0000\n"
           "         B,3381000.0000,500000.0000,100.0000," +
           middleRadius +
           ",100.0000,0.0000\n"
           "         C,3381000.0000,501000.0000,0.0000,0.0000,0.0000,0.0000\n";
}

/// The windows as a user works them, with every slip that they must not let pass.
class WindowSlips : public CalculationFixture {
public:
    /// Runs `act`, and closes any further dialog that it opens; false when one opened.
    static bool OpensNoDialog(const std::function<void()>& act)
    {
        const QWidget* outer = QApplication::activeModalWidget();
        bool opened = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog != outer && qobject_cast<QMessageBox*>(dialog) == nullptr) {
                opened = true;
                dialog->reject();
            }
        });
        poll.start(1);
        act();
        return !opened;
    }

    /// Refused with its message, with the field focused and its whole text selected.
    void ExpectRefused(QDialog& dialog, const QString& field, const QString& complaint)
    {
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(complaint)) << field.toStdString();
        const auto& edit = Child<QLineEdit>(dialog, field);
        EXPECT_EQ(dialog.focusWidget(), &edit) << field.toStdString();
        EXPECT_EQ(edit.selectedText(), edit.text()) << field.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }

    /// The road window of that mode, with the road file open.
    void WithRoad(Command mode, const QString& file, const QString& text,
                  const std::function<void(QDialog&)>& use)
    {
        RunDialog(mode, [&](QDialog& window) {
            prompts.WillChoose(WriteText(file, text));
            Click(window, "open");
            use(window);
        });
    }

    void SinglePointPage()
    {
        Choose(Window(), "sourceEllipsoid", krassovskyRow);
        Choose(Window(), "targetEllipsoid", krassovskyRow);
        EXPECT_NE(TransformPoint({"30.3", "114.2", "50"}), noAnswer);
        for (const auto& [latitude, complaint] : {std::pair{"3O.3", noNumber}, {"30.6000", badDms}}) {
            EXPECT_EQ(TransformPoint({latitude, "114.2", "50"}), noAnswer) << latitude;
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre(complaint));
        }
        support::Screenshot(Window(), "slip-single-point-cleared");
    }

    void Cogo(Command mode, const QString& file, const QString& text, const QString& chainage)
    {
        WithRoad(mode, file, text, [&](QDialog& window) {
            WithDialog([&] { Click(window, "cogo"); },
                       [&](QDialog& dialog) {
                           prompts.TakeTexts();
                           Type(dialog, "chainage", chainage);
                           Click(dialog, "ok");
                           const QString north = TextIn(dialog, "north");
                           const QString east = TextIn(dialog, "east");
                           EXPECT_NE(north, "");
                           Type(dialog, "chainage", "4O");
                           Click(dialog, "ok");
                           ExpectRefused(dialog, "chainage", noNumber);
                           EXPECT_EQ(TextIn(dialog, "north"), "");
                           EXPECT_EQ(TextIn(dialog, "east"), "");

                           Click(dialog, "mode1");
                           Type(dialog, "north", north);
                           Type(dialog, "east", east);
                           Click(dialog, "ok");
                           EXPECT_EQ(platform::ParseNumber(TextIn(dialog, "chainage")),
                                     platform::ParseNumber(chainage));
                           Type(dialog, "east", east + "x");
                           Click(dialog, "ok");
                           ExpectRefused(dialog, "east", noNumber);
                           EXPECT_EQ(TextIn(dialog, "chainage"), "");
                           EXPECT_EQ(TextIn(dialog, "offset"), "");
                           support::Screenshot(dialog, "slip-cogo-cleared");
                       });
        });
    }

    void CogoElementMode() { Cogo(Command::RoadElementMode, "bend.rod", bend, "540"); }
    void CogoIntersectionMode()
    {
        Cogo(Command::RoadIntersectionMode, "road.ip", Intersections("300.0000"), "40");
    }

    void SevenParameterTargets()
    {
        RunDialog(Command::SevenParameterCalc, [&](QDialog& dialog) {
            Type(dialog, "name", "A1");
            Type(dialog, "sourceB", "30.3");
            Type(dialog, "sourceL", "114.2");
            Type(dialog, "sourceH", "50");
            Type(dialog, "targetH", "40");
            const QTableWidget& list = TableOf(dialog);
            for (const auto& [latitude, longitude, field] : {std::tuple{"30.6000", "114.2", "targetB"},
                                                             {"30.3", "114.2460", "targetL"},
                                                             {"30.0060", "114.2", "targetB"},
                                                             {"-89.5960", "114.2", "targetB"}}) {
                Type(dialog, "targetB", latitude);
                Type(dialog, "targetL", longitude);
                Click(dialog, "add");
                ExpectRefused(dialog, field, badDms);
                EXPECT_EQ(list.rowCount(), 0) << latitude;
            }
            support::Screenshot(dialog, "slip-seven-parameter-target");
            // A latitude in dd.mmss, or plane coordinates in the job's projection, whatever their digits.
            for (const auto& [north, east] : {std::pair{"30.2959", "114.1959"}, {"3380000.6", "500000.6"}}) {
                Type(dialog, "targetB", north);
                Type(dialog, "targetL", east);
                Click(dialog, "add");
                EXPECT_THAT(prompts.TakeTexts(), IsEmpty()) << north;
            }
            EXPECT_EQ(list.rowCount(), 2);

            // The list's targets are latitudes up to the first beyond the poles, as the computation reads
            // them.
            constexpr int targetB = 4;
            constexpr int targetL = 5;
            auto& cells = TableOf(dialog);
            for (const auto& [row, column, text, refused] : {std::tuple{0, targetB, "30.6000", true},
                                                             {0, targetL, "114.2460", true},
                                                             {1, targetL, "500001.7", false}}) {
                const QString before = cells.item(row, column)->text();
                cells.item(row, column)->setText(text);
                Click(dialog, "save");
                const QStringList texts = prompts.TakeTexts();
                EXPECT_EQ(texts.contains(badDms), refused) << text;
                if (refused) {
                    EXPECT_EQ(cells.currentRow(), row);
                    EXPECT_EQ(cells.currentColumn(), column);
                    support::Screenshot(dialog, QString("slip-seven-parameter-target-cell-%1").arg(column));
                }
                cells.item(row, column)->setText(before);
            }
        });
    }

    void InnerPointWithoutRadius()
    {
        const auto modify = [&](QDialog& window, int row, const QString& radius, bool refused) {
            auto& list = Child<QTableWidget>(window, "list");
            list.clearSelection();
            list.setRangeSelected({row, 0, row, list.columnCount() - 1}, true);
            WithDialog([&] { Click(window, "modify"); },
                       [&](QDialog& point) {
                           Type(point, "entryLength", "100");
                           Type(point, "radius", radius);
                           Click(point, "ok");
                           if (refused) {
                               ExpectRefused(point, "radius", "有缓和曲线的交点必须输入半径!");
                               support::Screenshot(point, "slip-spiral-without-radius");
                           }
                           EXPECT_EQ(point.isVisible(), refused) << row;
                       });
        };
        WithRoad(Command::RoadIntersectionMode, "road.ip", Intersections("300.0000"), [&](QDialog& window) {
            modify(window, 1, "", true);
            modify(window, 1, "0", true);
            modify(window, 0, "", false); // the ends have no curve
            modify(window, 2, "", false);
            modify(window, 1, "250", false);
        });

        // A file that holds such a point is not saved again as it stands.
        const QString path = Path("road.ip");
        WithRoad(Command::RoadIntersectionMode, "road.ip", Intersections("0.0000"), [&](QDialog& window) {
            Click(window, "save");
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre("有缓和曲线的交点必须输入半径!"));
            EXPECT_EQ(Child<QTableWidget>(window, "list").currentRow(), 1);
        });
        EXPECT_EQ(support::TextOf(path), Intersections("0.0000"));
    }

    void CogoZeroInterval()
    {
        WithRoad(Command::RoadElementMode, "bend.rod", bend, [&](QDialog& window) {
            Type(window, "interval", "0");
            EXPECT_TRUE(OpensNoDialog([&] { Click(window, "cogo"); }));
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre("桩距间隔太小，请重新输入!"));
        });
        EXPECT_FALSE(QFile::exists(Path("bend.dat")));
        WithRoad(Command::RoadIntersectionMode, "road.ip", Intersections("300.0000"), [&](QDialog& window) {
            Type(window, "interval", "0");
            EXPECT_TRUE(OpensNoDialog([&] { Click(window, "cogo"); }));
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre("桩距间隔太小，请重新输入!"));
        });
    }

    void ControlPointWithAnEmptyField()
    {
        RunDialog(Command::SiteCalibration, [&](QDialog& calibration) {
            WithDialog([&] { Click(calibration, "add"); },
                       [&](QDialog& dialog) {
                           Type(dialog, "name", "K1");
                           for (const auto& [field, complaint] :
                                {std::pair{"north", "平面坐标不能为空，请重新输入！"},
                                 {"height", "平面坐标不能为空，请重新输入！"},
                                 {"latitude", "原始坐标不能为空，请重新输入！"},
                                 {"gpsHeight", "原始坐标不能为空，请重新输入！"}}) {
                               for (const char* filled :
                                    {"north", "east", "height", "latitude", "longitude", "gpsHeight"}) {
                                   Type(dialog, filled, "1");
                               }
                               Type(dialog, field, "");
                               support::Child<QLineEdit>(dialog, "name").setFocus();
                               Click(dialog, "ok");
                               ExpectRefused(dialog, field, complaint);
                           }
                           support::Screenshot(dialog, "slip-control-point-empty");
                       });
        });
    }

    void JobNamedWithItsExtension()
    {
        for (const char* typed : {"newjob.PRJ", "other.prj"}) {
            prompts.WillChoose(Path(typed));
            Run(Command::NewJob);
        }
        EXPECT_EQ(GetWorkspace().JobPath(), Path("other/other.PRJ"));
        EXPECT_TRUE(QFile::exists(Path("newjob/newjob.PRJ")));
        EXPECT_FALSE(QFileInfo::exists(Path("newjob.PRJ")));
        EXPECT_FALSE(QFileInfo::exists(Path("other.prj")));
    }
};

struct Slip {
    const char* name;
    void (WindowSlips::*run)();
};

const std::vector<Slip> slips{
    {"SinglePointPageClearsItsAnswer", &WindowSlips::SinglePointPage},
    {"CogoClearsItsAnswerInElementMode", &WindowSlips::CogoElementMode},
    {"CogoClearsItsAnswerInIntersectionMode", &WindowSlips::CogoIntersectionMode},
    {"SevenParameterTargetLatitudesAreDms", &WindowSlips::SevenParameterTargets},
    {"AnInnerPointWithASpiralNeedsARadius", &WindowSlips::InnerPointWithoutRadius},
    {"CogoStopsAtAZeroInterval", &WindowSlips::CogoZeroInterval},
    {"AnEmptyControlPointFieldGetsTheFocus", &WindowSlips::ControlPointWithAnEmptyField},
    {"ANewJobNamedWithItsExtension", &WindowSlips::JobNamedWithItsExtension},
};

class EachWindowSlip : public WindowSlips, public testing::WithParamInterface<Slip> {};

TEST_P(EachWindowSlip, IsCaught)
{
    (this->*GetParam().run)();
}

INSTANTIATE_TEST_SUITE_P(WindowSlips, EachWindowSlip, testing::ValuesIn(slips),
                         [](const auto& test) { return test.param.name; });

class JobFile : public MainDialogFixture {};

TEST_F(JobFile, GivesTheAnswersThatTheWindowComputedWhenItWasWritten)
{
    constexpr int krassovskyRow = 0;
    constexpr int wgs84Row = 2;
    const auto setMeridian = [&] {
        RunDialog(Command::Projection, [](QDialog& dialog) {
            Type(dialog, "meridian", "114");
            Click(dialog, "ok");
        });
    };
    const QStringList point{"30.3000", "114.2400", "45"};

    const QString riverside = NewJob("riverside");
    Choose(Window(), "sourceEllipsoid", wgs84Row);
    Choose(Window(), "targetEllipsoid", krassovskyRow);
    setMeridian();
    Click(Window(), "useSeven");
    GetWorkspace().SetTargetFormat(1); // as the file page's format chooser does
    Run(Command::SaveJob);
    Restart();
    OpenJob(riverside);
    EXPECT_TRUE(Child<QCheckBox>(Window(), "useSeven").isChecked());

    // The window keeps its choices for the new job, whose parameter sets are all off.
    NewJob("newjob");
    EXPECT_FALSE(Child<QCheckBox>(Window(), "useSeven").isChecked());
    setMeridian();
    const QStringList answer = TransformPoint(point);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_NE(answer[2], "45.000") << "WGS 84 heights are not Krassovsky's";

    Restart();
    OpenJob(Path("newjob/newjob.PRJ"));
    EXPECT_EQ(TextIn(Window(), "sourceEllipsoid"), "WGS 84");
    EXPECT_EQ(TransformPoint(point), answer);
    EXPECT_EQ(StoredJob().settings.sourceEllipsoid, wgs84Row);
    EXPECT_EQ(StoredJob().settings.targetFormat, 1);
    EXPECT_EQ(StoredJob().nSevenPar, 0);

    // A tick writes the job too, with the choices on the screen.
    Choose(Window(), "targetEllipsoid", wgs84Row);
    Click(Window(), "useFour");
    Click(Window(), "useFour");
    const QStringList onWgs84 = TransformPoint(point);
    EXPECT_NE(onWgs84, answer);
    Restart();
    OpenJob(Path("newjob/newjob.PRJ"));
    EXPECT_EQ(TransformPoint(point), onWgs84);
    EXPECT_EQ(StoredJob().settings.targetEllipsoid, wgs84Row);
}

} // namespace
} // namespace fieldcalc
