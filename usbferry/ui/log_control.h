#pragma once

#include <QColor>
#include <QTextBrowser>

namespace usbferry {

/// A read-only log of coloured plain text with clickable web addresses, which bounds its own size.
class CQelRicheditCtrlEx : public QTextBrowser {
public:
    CQelRicheditCtrlEx();

    /// Keeps the user's selection, and with auto-scroll off also the lines in view.
    /// Without a colour the text has the default one.
    void AppendText(const QString& text, const QColor& colour = {});

    void Clear();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// Returns the number of characters removed.
    int RemoveOldestLines();
    void InsertText(const QString& text, const QColor& colour);
    void FollowEnd();
    void PaintBorder();

    bool autoScroll_ = true;
};

} // namespace usbferry
