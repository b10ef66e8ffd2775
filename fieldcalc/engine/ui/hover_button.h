#pragma once

#include <QToolButton>

namespace fieldcalc {

/// A flat button that rises, and changes its icon, under the mouse.
class CHoverButton : public QToolButton {
    Q_OBJECT

public:
    explicit CHoverButton(QWidget* parent = nullptr);

    /// Without a normal icon, the hover icon is always shown.
    void SetIcons(const QIcon& hover, const QIcon& normal, QSize size);
};

} // namespace fieldcalc
