#include "tests/cartoview/core/map_window.h"

#include "tests/support/widgets.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace cartoview {
namespace {

class TextRecorder : public QPaintDevice, private QPaintEngine {
public:
    TextRecorder() : QPaintEngine(AllFeatures) {}

    QPaintEngine* paintEngine() const override { return const_cast<TextRecorder*>(this); }

    QStringList texts;

private:
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }

    int metric(PaintDeviceMetric which) const override
    {
        if (which == PdmDevicePixelRatioScaled) {
            return QPaintDevice::metric(which);
        }
        return which == PdmDevicePixelRatio ? 1 : 96;
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    using QPaintEngine::drawPolygon;
    Type type() const override { return User; }
};

} // namespace

MapWindow::MapWindow()
{
    setWindowFlag(Qt::FramelessWindowHint);
    resize(800, 600);
    map.SetOwnerView(this);
    map.SetNorthPointerSize(0);
    support::Show(*this);
    map.SetClientRect(ClientRect::From(rect()));
}

void MapWindow::Use(MouseTool tool)
{
    map.GetMouseListenerManage()->SetMouseListenerKey(CMouseListenerManage::viewKey, tool);
}

// The events go to the window, so that Qt itself decides which widget gets them.
void MapWindow::Press(QPoint pixel)
{
    QTest::mousePress(windowHandle(), Qt::LeftButton, {}, pixel);
}

void MapWindow::DragTo(QPoint pixel)
{
    QTest::mouseMove(windowHandle(), pixel);
}

void MapWindow::Release(QPoint pixel)
{
    QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, pixel);
}

void MapWindow::Click(QPoint pixel)
{
    Press(pixel);
    Release(pixel);
}

QImage MapWindow::Screen()
{
    // One round delivers the drawing thread's news, the next the repaint that it asks for.
    QApplication::processEvents();
    QApplication::processEvents();
    return screen()->grabWindow(winId(), 0, 0, width(), height()).toImage();
}

QImage MapWindow::Settled()
{
    QApplication::processEvents();
    EXPECT_TRUE(support::WaitUntil([this] { return !map.IsThreadDraw(); }));
    return Screen();
}

void MapWindow::paintEvent(QPaintEvent* /*event*/)
{
    map.SetClientRect(ClientRect::From(rect()));
    QPainter painter(this);
    painter.fillRect(rect(), paper);
    map.OnDraw(&painter);
    map.DrawSelect(&painter);
    if (afterPaint) {
        afterPaint();
    }
}

CMouseEvent MapWindow::EventFor(const QMouseEvent& event)
{
    return {&map, event.pos(), static_cast<int>(event.buttons()),
            map.GetMouseListenerManage()->GetMouseListenerSubKey()};
}

CMouseListenerView& MapWindow::Listener()
{
    return *map.GetMouseListenerManage()->Find(CMouseListenerManage::viewKey);
}

void MapWindow::mousePressEvent(QMouseEvent* event)
{
    Listener().OnLButtonDown(EventFor(*event));
}

void MapWindow::mouseMoveEvent(QMouseEvent* event)
{
    Listener().OnMouseMove(EventFor(*event));
}

void MapWindow::mouseReleaseEvent(QMouseEvent* event)
{
    Listener().OnLButtonUp(EventFor(*event));
    if (EventFor(*event).GetOperate() == MouseTool::BoxSelect) {
        update();
    }
}

QRect BoundsOfColor(const QImage& image, QRgb color)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QRect bounds;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0, width = pixels.width(); x < width; ++x) {
            if (row[x] == color) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

QStringList TextsPainted(const std::function<void(QPainter&)>& paint)
{
    TextRecorder recorder;
    {
        QPainter painter(&recorder);
        paint(painter);
    }
    return recorder.texts;
}

} // namespace cartoview
