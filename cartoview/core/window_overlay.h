#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace cartoview {

/// Draws over a window outside its paint event: a child that covers it with a snapshot of it and a
/// figure, and lets the mouse through. While the mouse moves the window itself is not painted at all.
class WindowOverlay : public QWidget {
public:
    using Figure = std::function<void(QPainter&)>;

    explicit WindowOverlay(QWidget& window);

    /// Replaces the figure that is shown.
    void ShowFigure(Figure figure);

    /// Takes a new snapshot, if one is being shown.
    void Refresh();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TakeSnapshot();

    QImage snapshot_;
    Figure figure_;
};

} // namespace cartoview
