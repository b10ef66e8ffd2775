#include "fieldcalc/engine/ui/edit_ex.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace fieldcalc {

CEditEx::CEditEx(QWidget* parent) : QLineEdit(parent)
{
    SetBackColor(Qt::white);
}

void CEditEx::SetFontFace(int pixelHeight, const QString& face)
{
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    setFont(font);
}

QColor CEditEx::SetBackColor(const QColor& colour)
{
    return ExchangeColour(QPalette::Base, colour);
}

QColor CEditEx::SetTextColor(const QColor& colour)
{
    return ExchangeColour(QPalette::Text, colour);
}

void CEditEx::SetCharacterValidator(std::function<bool(QChar)> accepts)
{
    accepts_ = std::move(accepts);
}

void CEditEx::SetContextMenu(QMenu* menu)
{
    menu_ = menu;
}

void CEditEx::keyPressEvent(QKeyEvent* event)
{
    const auto refused = [this](QChar character) { return character.isPrint() && !accepts_(character); };
    if (accepts_ && std::ranges::any_of(event->text(), refused)) {
        QApplication::beep();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

void CEditEx::contextMenuEvent(QContextMenuEvent* event)
{
    if (menu_) {
        menu_->popup(event->globalPos());
    } else {
        QLineEdit::contextMenuEvent(event);
    }
}

QColor CEditEx::ExchangeColour(QPalette::ColorRole role, const QColor& colour)
{
    QPalette colours = palette();
    const QColor previous = colours.color(role);
    colours.setColor(role, colour);
    setPalette(colours);
    return previous;
}

} // namespace fieldcalc
