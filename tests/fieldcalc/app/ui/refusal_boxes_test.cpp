#include "tests/fieldcalc/app/ui/list_windows.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fieldcalc {
namespace {

using support::Child;
using support::Click;
using testing::ElementsAre;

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
