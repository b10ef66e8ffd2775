#include "fieldcalc/transform/ui/point_library_dlgs.h"
#include "tests/fieldcalc/transform/ui/calculation_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTableWidget>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using support::TextIn;
using support::Type;
using support::WithDialog;
using testing::ElementsAre;
using testing::IsEmpty;

const QString noNumber = "请输入一个数字!";
const QString badDms = "度分秒格式错误!";

/// A slip typed into one field of a real window, and the button that must then refuse it.
struct Slip {
    const char* name;
    Command command;
    std::vector<std::pair<QString, QString>> typed; ///< the last is the slip
    const char* button;
    QString complaint;
    const char* further = nullptr; ///< a button that opens the dialog with the field
};

const std::vector<Slip> slips{
    {"SevenParameterLetters",
     Command::SevenParameterCalc,
     {{"name", "A1"}, {"sourceL", "114.1"}, {"sourceB", "abc"}},
     "add",
     noNumber},
    {"SevenParameterTypo",
     Command::SevenParameterCalc,
     {{"name", "A1"}, {"sourceB", "30.3"}, {"sourceL", "1x4"}},
     "add",
     noNumber},
    {"SevenParameterSixtyMinutes",
     Command::SevenParameterCalc,
     {{"name", "A1"}, {"sourceB", "30.6000"}},
     "add",
     badDms},
    {"FourParameterEmpty", Command::FourParameterCalc, {{"name", "A1"}, {"sourceX", ""}}, "add", noNumber},
    {"FourParameterComma",
     Command::FourParameterCalc,
     {{"name", "A1"}, {"targetY", "500000,1"}},
     "add",
     noNumber},
    {"HeightFitLevelled",
     Command::HeightFitXY,
     {{"name", "A1"}, {"levelledHeight", "12..5"}},
     "add",
     noNumber},
    {"HeightFitSixtySeconds", Command::HeightFitBL, {{"name", "A1"}, {"first", "30.1560"}}, "add", badDms},
    {"CalibrationHeight",
     Command::SiteCalibration,
     {{"north", "3380000"}, {"east", "500000"}, {"height", "5m"}},
     "ok",
     noNumber,
     "add"},
    {"CalibrationLatitude",
     Command::SiteCalibration,
     {{"north", "3380000"}, {"east", "500000"}, {"height", "5"}, {"latitude", "30.5960"}},
     "ok",
     badDms,
     "add"},
    {"ControlPointEmpty",
     Command::ControlPointLibrary,
     {{"name", "A"}, {"north", ""}},
     "ok",
     noNumber,
     "add"},
    {"ControlPointLongitude",
     Command::ControlPointLibrary,
     {{"north", "1"}, {"east", "2"}, {"height", "3"}, {"latitude", "23"}, {"longitude", "114.x"}},
     "ok",
     noNumber,
     "add"},
    {"ControlPointNegativeDms",
     Command::ControlPointLibrary,
     {{"north", "1"}, {"east", "2"}, {"height", "3"}, {"latitude", "-23.0760"}},
     "ok",
     badDms,
     "add"},
    {"ProjectionMeridian", Command::Projection, {{"meridian", "114.60"}}, "ok", badDms},
    {"FourParameterRotation", Command::FourParameters, {{"rotation", "0.0060"}}, "ok", badDms},
    {"GeoidLatitude", Command::Egm96, {{"latitude", "30.5"}, {"longitude", "114.99"}}, "ok", badDms},
};

class TypedNumbers : public CalculationFixture {
protected:
    /// Everything a refused slip must leave as it was.
    struct State {
        JobParameter stored;
        QStringList files;

        bool operator==(const State&) const = default;
    };

    [[nodiscard]] State Now() const
    {
        return {StoredJob(), QDir(Path({})).entryList(QDir::Files, QDir::Name)};
    }

    static int Rows(const QDialog& dialog)
    {
        const auto* list = dialog.findChild<QTableWidget*>();
        return list != nullptr ? list->rowCount() : 0;
    }

    /// Refused with its message, with the field focused and its whole text selected.
    void ExpectRefused(QDialog& dialog, const QString& field, const QString& text, const QString& complaint)
    {
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(complaint));
        const auto& edit = Child<QLineEdit>(dialog, field);
        EXPECT_EQ(dialog.focusWidget(), &edit);
        EXPECT_EQ(edit.selectedText(), text);
        EXPECT_EQ(TextIn(dialog, field), text);
    }
};

class EachSlip : public TypedNumbers, public testing::WithParamInterface<Slip> {};

TEST_P(EachSlip, IsRefusedAndChangesNothing)
{
    const Slip& slip = GetParam();
    const State before = Now();
    const auto typeAndPress = [&](QDialog& dialog) {
        const int rows = Rows(dialog);
        for (const auto& [field, text] : slip.typed) {
            Type(dialog, field, text);
        }
        Click(dialog, slip.button);
        ExpectRefused(dialog, slip.typed.back().first, slip.typed.back().second, slip.complaint);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Rows(dialog), rows);
        support::Screenshot(dialog, QString("typed-") + slip.name);
    };
    RunDialog(slip.command, [&](QDialog& window) {
        if (slip.further == nullptr) {
            typeAndPress(window);
        } else {
            const int rows = Rows(window);
            WithDialog([&] { Click(window, slip.further); }, typeAndPress);
            EXPECT_EQ(Rows(window), rows);
        }
    });
    EXPECT_EQ(Now(), before);
}

INSTANTIATE_TEST_SUITE_P(TypedNumbers, EachSlip, testing::ValuesIn(slips),
                         [](const auto& test) { return test.param.name; });

TEST_F(TypedNumbers, OnTheSinglePointPageComputeNothing)
{
    support::Choose(Window(), "sourceEllipsoid", krassovskyRow);
    support::Choose(Window(), "targetEllipsoid", krassovskyRow);
    const QStringList shown = TransformPoint({"30.3", "114.2", "50"});
    for (const auto& [field, text, complaint] : {std::tuple{"sourceValue0", "3O.5", noNumber},
                                                 {"sourceValue1", "", noNumber},
                                                 {"sourceValue2", "50 m", noNumber},
                                                 {"sourceValue1", "114.5960", badDms}}) {
        Type(Window(), "sourceValue0", "30.3");
        Type(Window(), "sourceValue1", "114.2");
        Type(Window(), "sourceValue2", "50");
        Type(Window(), field, text);
        Click(Window(), "transformPoint");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(complaint)) << field;
        EXPECT_EQ(Window().focusWidget(), &Child<QLineEdit>(Window(), field));
        EXPECT_EQ(ShownPoint("target"), QStringList({"", "", ""})); // the earlier answer is not this one's
    }
    Type(Window(), "sourceValue1", " 114.2 ");
    Click(Window(), "transformPoint");
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(ShownPoint("target"), shown);

    // Saving the job refuses such a field, on either side, and stores nothing.
    Run(Command::SaveJob);
    const JobParameter saved = StoredJob();
    EXPECT_EQ(saved.settings.sourcePoint[1], 114.2);
    for (const auto& [field, text] : {std::pair{"sourceValue0", "3O.5"}, {"targetValue2", "1.2.3"}}) {
        const QString kept = TextIn(Window(), field);
        Type(Window(), field, text);
        Run(Command::SaveJob);
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(noNumber)) << field;
        EXPECT_EQ(Window().focusWidget(), &Child<QLineEdit>(Window(), field));
        EXPECT_EQ(StoredJob(), saved);
        support::Screenshot(Window(), QString("typed-save-job-") + field);
        Type(Window(), field, kept);
    }

    // Leaving with "save" stays open on the slip, for mending it.
    Type(Window(), "sourceValue2", "5O");
    prompts.WillAnswer(true);
    prompts.WillAnswer(true);
    Window().close();
    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("请确认是否要退出程序?", "请确认是否保存程序数据?", noNumber));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().focusWidget(), &Child<QLineEdit>(Window(), "sourceValue2"));
    EXPECT_EQ(StoredJob().settings.sourcePoint, saved.settings.sourcePoint);
}

TEST_F(TypedNumbers, TheSevenParameterEntriesStartEmptyAndAreNeeded)
{
    RunDialog(Command::SevenParameterCalc, [&](QDialog& dialog) {
        for (const char* field : {"sourceB", "sourceL", "sourceH", "targetB", "targetL", "targetH"}) {
            EXPECT_EQ(TextIn(dialog, field), "") << field;
        }
        Type(dialog, "name", "A1");
        Type(dialog, "sourceB", "30.3");
        Type(dialog, "sourceL", "114.2");
        Type(dialog, "sourceH", "50");
        Click(dialog, "add");
        ExpectRefused(dialog, "targetB", "", noNumber);
        EXPECT_EQ(Rows(dialog), 0);
        support::Screenshot(dialog, "typed-seven-parameter-empty-target");
    });
}

TEST_F(TypedNumbers, InALibraryPointAddNothing)
{
    CLatLongLibraryDlg library;
    WithDialog([&] { (void)library.Pick(); },
               [&](QDialog& dialog) {
                   for (const auto& [field, text, complaint] : {std::tuple{"first", "30.1x", noNumber},
                                                                {"second", "114.60", badDms},
                                                                {"height", "5 m", noNumber}}) {
                       WithDialog([&] { Click(dialog, "add"); },
                                  [&](QDialog& point) {
                                      Type(point, "name", "P");
                                      Type(point, field, text);
                                      Click(point, "ok");
                                      ExpectRefused(point, field, text, complaint);
                                      EXPECT_TRUE(point.isVisible());
                                      support::Screenshot(point, QString("typed-library-point-") + field);
                                  });
                       EXPECT_EQ(Rows(dialog), 0) << field;
                   }
               });
}

TEST_F(TypedNumbers, InAListCellComputeAndSaveNothing)
{
    const QString path = WriteText("site.fou", "1,A,3380000,500000,1000,2000,0\n"
                                               "1,B,3381000,500000,2000,2000,0\n"
                                               "1,C,3380000,501000,1000,3000,0\n");
    const QByteArray file = support::TextOf(path).toUtf8();
    RunDialog(Command::FourParameterCalc, [&](QDialog& dialog) {
        Open(dialog, path);
        QTableWidget& list = TableOf(dialog);
        for (const auto& [row, column, text] : {std::tuple{1, 2, "500O00"}, {2, 4, ""}, {0, 5, "0.0.1"}}) {
            const QString kept = list.item(row, column)->text();
            list.item(row, column)->setText(text);
            for (const char* button : {"compute", "save"}) {
                Click(dialog, button); // an offer of parameters would be left open, and fail the test
                EXPECT_THAT(prompts.TakeTexts(), ElementsAre(noNumber)) << button;
                const auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(list.currentIndex()));
                ASSERT_NE(editor, nullptr);
                EXPECT_EQ(dialog.focusWidget(), editor);
                EXPECT_EQ(list.currentRow(), row);
                EXPECT_EQ(list.currentColumn(), column);
                EXPECT_EQ(editor->selectedText(), text);
                support::Screenshot(dialog, "typed-list-cell");
                list.closePersistentEditor(list.item(row, column));
                list.setFocus();
            }
            list.item(row, column)->setText(kept);
        }
    });
    EXPECT_EQ(support::TextOf(path).toUtf8(), file);
}

TEST_F(TypedNumbers, InTheHeightFittingGridFitAndConvertNothing)
{
    enum Column { Name = 1, X, Y, Height, Levelled };
    const QString path =
        WriteText("pts.DAT", "A,3380000,500000,50\nB,3381000,500000,51\nC,3380000,501000,52\n");
    RunDialog(Command::HeightFitting, [&](QDialog& dialog) {
        Open(dialog, path);
        QTableWidget& grid = TableOf(dialog);
        grid.item(0, Levelled)->setText("60");
        grid.item(1, Levelled)->setText("6l");
        Click(dialog, "computeFit");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(noNumber));
        EXPECT_EQ(grid.currentRow(), 1);
        EXPECT_EQ(grid.currentColumn(), Levelled);

        // A row without a levelled height takes no part in the fit, but is converted.
        grid.item(1, Levelled)->setText("");
        grid.item(2, Height)->setText("");
        WithDialog([&] { Click(dialog, "computeFit"); }, [](QDialog& offer) { Confirm(offer); });
        Click(dialog, "convertHeights");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(noNumber));
        EXPECT_EQ(grid.currentRow(), 2);
        EXPECT_EQ(grid.currentColumn(), Height);
    });
    EXPECT_FALSE(QFile::exists(Path("pts1.dat")));
}

TEST_F(TypedNumbers, InTheRoadDialogsStakeAndInsertNothing)
{
    const QString road =
        WriteText("bend.rod", "CLINE FILE V1.0(Element)\nSTART CHAINAGE,500\nRN,A\nPT,2000,1000,\n"
                              "R.,100,0,\nCC,157.0796326795,100,\nR.,100,90,\n");
    const QByteArray file = support::TextOf(road).toUtf8();
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        prompts.WillChoose(road);
        Click(window, "open");
        const int rows = Child<QTableWidget>(window, "list").rowCount();
        WithDialog([&] { Click(window, "cogo"); },
                   [&](QDialog& dialog) {
                       prompts.TakeTexts();
                       for (const char* slip : {"807,08", "", "8o7"}) {
                           Type(dialog, "chainage", slip);
                           Click(dialog, "ok");
                           ExpectRefused(dialog, "chainage", slip, noNumber);
                           EXPECT_EQ(TextIn(dialog, "north"), ""); // the earlier answer is not this one's
                       }
                       Click(dialog, "mode1");
                       Type(dialog, "north", "1000");
                       Type(dialog, "east", "2150E");
                       Click(dialog, "ok");
                       ExpectRefused(dialog, "east", "2150E", noNumber);
                       support::Screenshot(dialog, "typed-stake-offset");
                   });
        WithDialog([&] { Click(window, "insert"); },
                   [&](QDialog& dialog) {
                       support::Choose(dialog, "kind", 1);
                       Type(dialog, "length", "100");
                       Type(dialog, "azimuth", "90.6000");
                       Click(dialog, "ok");
                       ExpectRefused(dialog, "azimuth", "90.6000", badDms);
                       Type(dialog, "azimuth", "");
                       Type(dialog, "length", "");
                       Click(dialog, "ok");
                       ExpectRefused(dialog, "length", "", noNumber);
                       support::Screenshot(dialog, "typed-curve-element");
                   });
        EXPECT_EQ(Child<QTableWidget>(window, "list").rowCount(), rows);
    });
    EXPECT_FALSE(QFile::exists(Path("bend-pk.dat")));
    EXPECT_EQ(support::TextOf(road).toUtf8(), file);
}

} // namespace
} // namespace fieldcalc
