#pragma once

#include <QTabWidget>

namespace fieldcalc {

/// Tabbed pages that tell the user's changes of page from the program's.
class CTabSheet : public QTabWidget {
    Q_OBJECT

public:
    static constexpr int maxPages = 16;

    explicit CTabSheet(QWidget* parent = nullptr);

    /// The sheet becomes the page's parent. False when it is full.
    bool AddPage(const QString& title, QWidget* page);

    /// Returns the previous index, or -1 when there is no such page.
    int SetCurSel(int index);
    [[nodiscard]] int GetCurSel() const { return currentIndex(); }

signals:
    /// By mouse or keyboard; not by `AddPage` or `SetCurSel`.
    void PageChosen(int index);

private:
    int pageCount_ = 0;
    bool changingPage_ = false;
};

} // namespace fieldcalc
