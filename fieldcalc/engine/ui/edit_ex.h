#pragma once

#include <QLineEdit>
#include <QPointer>

#include <functional>

class QMenu;

namespace fieldcalc {

/// A line edit with colours and a font of its own. It starts white.
class CEditEx : public QLineEdit {
    Q_OBJECT

public:
    explicit CEditEx(QWidget* parent = nullptr);

    void SetFontFace(int pixelHeight, const QString& face);

    /// These return the previous colour.
    QColor SetBackColor(const QColor& colour);
    QColor SetTextColor(const QColor& colour);

    /// A typed character that `accepts` refuses is dropped with a beep.
    void SetCharacterValidator(std::function<bool(QChar)> accepts);

    /// Shown instead of the standard menu. The caller keeps it.
    void SetContextMenu(QMenu* menu);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QColor ExchangeColour(QPalette::ColorRole role, const QColor& colour);

    std::function<bool(QChar)> accepts_;
    QPointer<QMenu> menu_;
};

} // namespace fieldcalc
