#include "fieldcalc/engine/ui/editable_list_ctrl.h"

#include "fieldcalc/engine/ui/form_dialog.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QTest>

namespace fieldcalc {
namespace {

class EditableList : public support::Sandbox {
protected:
    EditableList()
    {
        list->SetColumns({"点名", "源X坐标", "源Y坐标"}, 110);
        list->SetRowHeight(18);
        list->SetColumnEditable(0, false);
        list->AppendRow({"A", "1", "2"}, true);
        list->AppendRow({"B", "3", "4"}, false);
        dialog.AddRow({}, list);
        dialog.resize(400, 240);
        support::Show(dialog);
    }

    void ClickCell(int row, int column)
    {
        const QPoint centre = list->visualItemRect(list->item(row, column)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    }

    static QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    static QString EditorText() { return Editor() != nullptr ? Editor()->text() : "closed"; }
    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    FormDialog dialog{"公共点"};
    CEditableListCtrl* list = new CEditableListCtrl;
};

TEST_F(EditableList, EnterOrLeavingStoresAndEscDiscardsWithoutClosingTheDialog)
{
    ClickCell(0, 1);
    Type("10");
    support::Screenshot(dialog, "editable_list");
    Press(Qt::Key_Return);
    EXPECT_EQ(list->CellText(0, 1), "10");
    EXPECT_EQ(EditorText(), "closed");

    ClickCell(0, 2);
    Type("20");
    ClickCell(1, 1);
    Type("30");
    Press(Qt::Key_Escape);
    EXPECT_EQ(list->CellText(0, 2), "20");
    EXPECT_EQ(list->CellText(1, 1), "3");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(EditableList, KeysMoveBetweenEditableCells)
{
    ClickCell(0, 2);
    Type("20");
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Tab, "1"},  {Qt::Key_Left, "20"}, {Qt::Key_Up, "20"},        {Qt::Key_Down, "4"},
        {Qt::Key_Down, "4"}, {Qt::Key_Right, "3"}, {Qt::Key_Enter, "closed"}, {Qt::Key_Tab, "4"},
    };
    for (const auto& [key, text] : steps) {
        Press(key);
        EXPECT_EQ(EditorText(), text) << key;
    }
}

TEST_F(EditableList, ReadOnlyAndHiddenColumnsOpenNoEditor)
{
    EXPECT_EQ(list->SelectedRow(), std::nullopt);
    ClickCell(1, 0);
    EXPECT_EQ(list->SelectedRow(), 1);
    EXPECT_EQ(EditorText(), "closed");

    const QRect cell = list->visualItemRect(list->item(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, {cell.left() + 9, cell.center().y()});
    EXPECT_TRUE(list->IsChecked(1));

    list->setColumnWidth(1, 4);
    list->EditCell(0, 1);
    EXPECT_EQ(EditorText(), "closed");
}

TEST_F(EditableList, TheEditorWidensUpToTheRightEdge)
{
    ClickCell(0, 1);
    Type(QString(100, u'8'));
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->geometry().right(), list->viewport()->rect().right());
}

TEST(GrowingList, GetsOneEmptyRowAfterAFullOne)
{
    CEditableListCtrl list;
    list.SetColumns({"name", "x", "y"}, 50);
    list.AppendRow({"", "1", "2"});
    list.GrowWhenFull();
    list.GrowWhenFull();
    EXPECT_EQ(list.rowCount(), 2);
}

} // namespace
} // namespace fieldcalc
