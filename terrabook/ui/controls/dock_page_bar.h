#pragma once

#include <QDockWidget>

namespace terrabook {

/// A side bar with one page. It docks on any side, floats, and dropped on another becomes a tab of it.
class CDockPageBar : public QDockWidget {
public:
    CDockPageBar(const QString& name, QWidget* parent);

    /// Takes the page over. Its title becomes the bar's caption.
    void AddPage(QWidget* page, const QString& title, const QIcon& icon);
};

} // namespace terrabook
