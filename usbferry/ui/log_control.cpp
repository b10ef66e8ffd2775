#include "usbferry/ui/log_control.h"

#include "platform/environment.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>

namespace usbferry {
namespace {

constexpr int maxLines = 1000;
constexpr int maxCharacters = 32'767;
constexpr int fontPoints = 10;

constexpr QColor borderColour(0, 116, 255);
constexpr int borderWidth = 6;
constexpr int innerBorderInset = 2;
constexpr int cornerRadius = 10;

/// A link runs on to the first blank, quote, bracket or character outside ASCII.
QRegularExpressionMatchIterator FindLinks(const QString& text)
{
    static const QRegularExpression link(
        R"(\b(?:ed2k://|https?://|ftp://|www\.|ftp\.|mailto:)[^\x00-\x20"<>()\x{7F}-\x{10FFFF}]+)");
    return link.globalMatch(text);
}

/// Always with a scheme, so that a device file named "www.x" is never taken for a local one.
QString UrlOf(const QString& link)
{
    if (link.startsWith(u"www.")) {
        return "http://" + link;
    }
    return link.startsWith(u"ftp.") ? "ftp://" + link : link;
}

} // namespace

CQelRicheditCtrlEx::CQelRicheditCtrlEx()
{
    setOpenLinks(false);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setFont(QFont("Arial", fontPoints));
    setFrameStyle(static_cast<int>(Box) | Plain);
    setLineWidth(borderWidth);

    // Text is laid out lazily, so the end can move after an append.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CQelRicheditCtrlEx::FollowEnd);
}

void CQelRicheditCtrlEx::AppendText(const QString& text, const QColor& colour)
{
    if (document()->blockCount() > maxLines) {
        Clear();
    }
    if (text.isEmpty()) {
        return;
    }

    QTextCursor selection = textCursor();
    const int anchor = selection.anchor();
    const int position = selection.position();
    const QTextCursor firstVisible(cursorForPosition({0, 0}).block());
    const int firstVisibleTop = cursorRect(firstVisible).top();
    const int firstVisiblePosition = firstVisible.position();

    const int removed = RemoveOldestLines();
    InsertText(text, colour);

    const auto shifted = [removed](int old) { return std::max(old - removed, 0); };
    selection.setPosition(shifted(anchor));
    selection.setPosition(shifted(position), QTextCursor::KeepAnchor);
    setTextCursor(selection);

    const QTextCursor sameLine(document()->findBlock(shifted(firstVisiblePosition)));
    const int drift = cursorRect(sameLine).top() - firstVisibleTop;
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift);
    FollowEnd();
}

void CQelRicheditCtrlEx::Clear()
{
    clear();
}

int CQelRicheditCtrlEx::RemoveOldestLines()
{
    const int length = document()->characterCount() - 1;
    if (length <= maxCharacters) {
        return 0;
    }
    const QTextBlock lastToGo = document()->findBlock(length - maxCharacters - 1);
    const int removed = std::min(lastToGo.position() + lastToGo.length(), length);
    QTextCursor cursor(document());
    cursor.setPosition(removed, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    return removed;
}

void CQelRicheditCtrlEx::InsertText(const QString& text, const QColor& colour)
{
    QTextCharFormat plain;
    if (colour.isValid()) {
        plain.setForeground(colour);
    }
    QTextCharFormat link = plain;
    link.setAnchor(true);
    link.setFontUnderline(true);

    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : FindLinks(text)) {
        cursor.insertText(text.first(match.capturedStart()).sliced(done), plain);
        link.setAnchorHref(UrlOf(match.captured()));
        cursor.insertText(match.captured(), link);
        done = match.capturedEnd();
    }
    cursor.insertText(text.sliced(done), plain);
}

void CQelRicheditCtrlEx::FollowEnd()
{
    if (autoScroll_) {
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

bool CQelRicheditCtrlEx::event(QEvent* event)
{
    if (event->type() != QEvent::Paint) {
        return QTextBrowser::event(event);
    }
    PaintBorder(); // this event is the frame's; the text is painted in the viewport's
    return true;
}

void CQelRicheditCtrlEx::PaintBorder()
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(QPen(borderColour, 0, Qt::DashLine));
    for (const int inset : {0, innerBorderInset}) {
        painter.drawRoundedRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1), cornerRadius,
                                cornerRadius);
    }
}

void CQelRicheditCtrlEx::mousePressEvent(QMouseEvent* event)
{
    const QString url = anchorAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && !url.isEmpty()) {
        platform::CurrentDesktop().OpenLink(url);
    } else {
        QTextBrowser::mousePressEvent(event);
    }
}

void CQelRicheditCtrlEx::contextMenuEvent(QContextMenuEvent* event)
{
    const bool hasSelection = textCursor().hasSelection();
    const bool hasText = !document()->isEmpty();
    if (event->reason() == QContextMenuEvent::Mouse && !hasSelection) {
        setTextCursor(cursorForPosition(event->pos()));
    }

    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), "复制(&C)", this, &QTextEdit::copy)
        ->setEnabled(hasSelection);
    menu->addAction(style()->standardIcon(QStyle::SP_TrashIcon), "清空", this, &CQelRicheditCtrlEx::Clear)
        ->setEnabled(hasText);
    menu->addAction("全选(&A)", this, &QTextEdit::selectAll)->setEnabled(hasText);
    QAction* follow = menu->addAction("滚动条", this, [this] { autoScroll_ = !autoScroll_; });
    follow->setCheckable(true);
    follow->setChecked(autoScroll_);
    menu->popup(event->globalPos());
}

} // namespace usbferry
