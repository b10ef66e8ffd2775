#pragma once

#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace fieldcalc {

class RoadWindowFixture : public MainDialogFixture {
protected:
    enum Page { DataPage, DrawingPage };

    RoadWindowFixture() { NewJob(); }

    /// Presses a button that asks for a file.
    void ClickAndChoose(QDialog& window, const QString& button, const QString& path)
    {
        prompts.WillChoose(path);
        support::Click(window, button);
    }

    /// The road page's list of elements or points.
    static QTableWidget& List(const QDialog& window) { return support::Child<QTableWidget>(window, "list"); }

    /// The texts of one column of the list, from the top.
    static QStringList Column(const QDialog& window, int column)
    {
        QStringList cells;
        for (int row = 0; row < List(window).rowCount(); ++row) {
            cells.append(List(window).item(row, column)->text());
        }
        return cells;
    }

    static void TurnTo(QDialog& window, Page page)
    {
        QTabBar* tabs = support::Child<QTabWidget>(window, "pages").tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        QCoreApplication::processEvents();
    }

    /// 100 m north from (1000, 2000) at chainage 500, then a quarter turn to the right of radius 100 and
    /// 100 m east.
    QString WriteBend() const
    {
        return WriteText("bend.rod", "CLINE FILE V1.0(Element)\nSTART CHAINAGE,500\nRN,A\nPT,2000,1000,\n"
                                     "R.,100,0,\nCC,157.0796326795,100,\nR.,100,90,\n");
    }
};

} // namespace fieldcalc
