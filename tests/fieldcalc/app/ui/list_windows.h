#pragma once

#include "tests/fieldcalc/transform/ui/calculation_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <ostream>
#include <stdexcept>

namespace fieldcalc {

inline const QString noNumber = "请输入一个数字!";

/// A list of common points, or the height-fitting grid, and the button that computes or saves from it.
struct ListWindow {
    const char* name;
    Command command;
    const char* file;
    const char* points;
    int column; ///< of a number that the slip replaces
    const char* button;
};

inline void PrintTo(const ListWindow& window, std::ostream* out)
{
    *out << window.name;
}

inline const std::vector<ListWindow> listWindows{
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

} // namespace fieldcalc
