#pragma once

#include "cartoview/map_manage.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace cartoview {

/// A host of 800 x 600 pixels, written against the public headers alone. At first it shows one metre per
/// pixel from (0, 0), so the pixel of (north, east) is (east, 600 - north).
class MapWindow : public QWidget {
public:
    /// What the host paints beneath the map.
    static constexpr QRgb paper = qRgb(250, 250, 230);

    MapWindow();

    void Use(MouseTool tool);

    /// Real mouse events, with the left button.
    void Press(QPoint pixel);
    void DragTo(QPoint pixel);
    void Release(QPoint pixel);
    void Click(QPoint pixel);

    /// What is on the screen after the events that are due, whether or not a render is running.
    [[nodiscard]] QImage Screen();

    /// The same once the drawing thread is done.
    QImage Settled();

    CMapManage map;

    /// Runs at the end of each paint event, while the host's painter is still active.
    std::function<void()> afterPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] CMouseEvent EventFor(const QMouseEvent& event);
    [[nodiscard]] CMouseListenerView& Listener();
};

/// The box around all pixels of that colour; null when there are none.
[[nodiscard]] QRect BoundsOfColor(const QImage& image, QRgb color);

/// The texts that `paint` writes, in order: which glyphs they get depends on the machine's fonts.
[[nodiscard]] QStringList TextsPainted(const std::function<void(QPainter&)>& paint);

} // namespace cartoview
