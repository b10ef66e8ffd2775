#include "cartoview/core/window_overlay.h"

#include <QEvent>
#include <QPainter>

namespace cartoview {

WindowOverlay::WindowOverlay(QWidget& window) : QWidget(&window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    lower();
    window.installEventFilter(this);
}

void WindowOverlay::TakeSnapshot()
{
    QWidget& window = *parentWidget();
    QImage snapshot(window.size() * window.devicePixelRatio(), QImage::Format_RGB32);
    snapshot.setDevicePixelRatio(window.devicePixelRatio());
    window.render(&snapshot, {}, {}, DrawWindowBackground);
    snapshot_ = std::move(snapshot);
    setGeometry(window.rect());
}

void WindowOverlay::ShowFigure(Figure figure)
{
    if (isHidden()) {
        TakeSnapshot();
    }
    figure_ = std::move(figure);
    show();
    update();
}

void WindowOverlay::Refresh()
{
    if (!isHidden()) {
        hide();
        ShowFigure(figure_);
    }
}

void WindowOverlay::paintEvent(QPaintEvent* /*event*/)
{
    // Raster operations need an image: a window's own surface may not support them.
    QImage picture = snapshot_;
    {
        QPainter painter(&picture);
        figure_(painter);
    }
    QPainter(this).drawImage(0, 0, picture);
}

bool WindowOverlay::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // A modal dialog that opens during a drag swallows the release that would have ended it.
    if (event->type() == QEvent::Resize || event->type() == QEvent::WindowBlocked) {
        hide();
    }
    return false;
}

} // namespace cartoview
