#include "tests/fieldcalc/transform/ui/calculation_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using testing::ElementsAre;

const QString noNumber = "请输入一个数字!";

/// A list of common points, or the height-fitting grid, and the button that computes or saves from it.
struct ListWindow {
    const char* name;
    Command command;
    const char* file;
    const char* points;
    int column; ///< of a number that the slip replaces
    const char* button;
};

const std::vector<ListWindow> listWindows{
    {"FourParameters", Command::FourParameterCalc, "site.fou",
     "1,A,3380000,500000,1000,2000,0\n1,B,3381000,500000,2000,2000,0\n1,C,3380000,501000,1000,3000,0\n", 1,
     "compute"},
    {"SevenParameters", Command::SevenParameterCalc, "site.sev",
     "1,A,30,114,0,30,114,0\n1,B,30.1,114,0,30.1,114,0\n1,C,30,114.1,0,30,114.1,0\n", 1, "save"},
    {"HeightFit", Command::HeightFitXY, "site.cse", "1,A,0,0,3,4\n1,B,10,3.3333,3,4.01\n1,C,30,10,3,4\n", 1,
     "compute"},
    {"HeightFittingGrid", Command::HeightFitting, "pts.DAT",
     "A,3380000,500000,50\nB,3381000,500000,51\nC,3380000,501000,52\n", 5, "computeFit"},
};

/// Refusals through real message boxes, which run an event loop of their own and take the keyboard, so
/// that the window closes and deletes an open cell editor meanwhile.
class RefusalBoxes : public CalculationFixture {
protected:
    /// What a refused computation must leave as it was.
    [[nodiscard]] QStringList Files() const { return QDir(Path({})).entryList(QDir::Files, QDir::Name); }

    /// Opens the cell's editor as a click does (a double click in the grid), and types the text.
    static QLineEdit& TypeInCell(QTableWidget& list, int row, int column, const QString& text)
    {
        QTableWidgetItem& cell = *list.item(row, column);
        list.scrollToItem(&cell);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(&cell).center());
        if (list.indexWidget(list.currentIndex()) == nullptr) {
            list.editItem(&cell);
        }
        auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(list.currentIndex()));
        if (editor == nullptr) {
            throw std::runtime_error("the cell did not open");
        }
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return *editor;
    }

    /// The dialog is still up, with the cell open on its text, all of it selected.
    static void ExpectCellRefused(const QDialog& dialog, const QTableWidget& list, int row, int column,
                                  const QString& text)
    {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(list.currentRow(), row);
        EXPECT_EQ(list.currentColumn(), column);
        const auto* editor = qobject_cast<QLineEdit*>(list.indexWidget(list.currentIndex()));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(dialog.focusWidget(), editor);
        EXPECT_EQ(editor->text(), text);
        EXPECT_EQ(editor->selectedText(), text);
    }
};

class EachListWindow : public RefusalBoxes, public testing::WithParamInterface<ListWindow> {};

TEST_P(EachListWindow, RefusesACellTypedBeforeAndOneStillOpen)
{
    const ListWindow& window = GetParam();
    const QString path = WriteText(window.file, window.points);
    const QByteArray file = support::BytesOf(path);
    const QStringList files = Files();
    support::RealMessageBoxes boxes(prompts);
    RunDialog(window.command, [&](QDialog& dialog) {
        Open(dialog, path);
        QTableWidget& list = TableOf(dialog);
        for (const auto& [row, stillOpen] : {std::pair{1, false}, {2, true}}) {
            QLineEdit& editor = TypeInCell(list, row, window.column, "abc");
            auto& button = Child<QPushButton>(dialog, window.button);
            if (stillOpen) {
                QTest::mouseClick(&button, Qt::LeftButton); // which takes the keyboard from the editor
            } else {
                QTest::keyClick(&editor, Qt::Key_Return);
                QCoreApplication::processEvents(); // where a table stores what Enter left
                button.click();
            }
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre(noNumber)) << row;
            ExpectCellRefused(dialog, list, row, window.column, "abc");
            support::Screenshot(dialog, QString("refused-cell-") + window.name + (stillOpen ? "-open" : ""));
            list.item(row, window.column)->setText(list.item(0, window.column)->text());
            list.setFocus();
        }
    });
    EXPECT_EQ(boxes.pressed, 2);
    EXPECT_EQ(support::BytesOf(path), file);
    EXPECT_EQ(Files(), files);
}

INSTANTIATE_TEST_SUITE_P(RefusalBoxes, EachListWindow, testing::ValuesIn(listWindows),
                         [](const auto& test) { return test.param.name; });

TEST_F(RefusalBoxes, RefuseAFieldAndLeaveItSelected)
{
    support::RealMessageBoxes boxes(prompts);
    boxes.screenshot = "refused-field-message";
    RunDialog(Command::FourParameterCalc, [&](QDialog& dialog) {
        support::Type(dialog, "name", "A1");
        support::Type(dialog, "sourceX", "3380OOO");
        Click(dialog, "add");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(noNumber));
        EXPECT_TRUE(dialog.isVisible());
        const auto& edit = Child<QLineEdit>(dialog, "sourceX");
        EXPECT_EQ(dialog.focusWidget(), &edit);
        EXPECT_EQ(edit.selectedText(), "3380OOO");
        EXPECT_EQ(TableOf(dialog).rowCount(), 0);
    });
    EXPECT_EQ(boxes.pressed, 1);
}

} // namespace
} // namespace fieldcalc
