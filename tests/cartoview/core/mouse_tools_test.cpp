#include "tests/cartoview/core/map_window.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QDataStream>
#include <QPainter>

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb green = qRgb(0, 255, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb highlight = qRgb(202, 142, 194);
constexpr QRgb bandOnPaper = ~(red ^ MapWindow::paper);

template <typename... Numbers>
QByteArray Packed(QDataStream::ByteOrder order, Numbers... numbers)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(order);
    (stream << ... << numbers);
    return bytes;
}

/// One surveyed point, a blue square at pixel (300, 200).
class MouseTools : public support::Sandbox {
protected:
    MouseTools()
    {
        CMapConfig config{{.path = WritePointShapefile(400, 300),
                           .kind = LayerKind::Shape,
                           .width = 10,
                           .lineColor = ToColorRef(blue),
                           .fillColor = ToColorRef(blue),
                           .labelField = MapConfigItem::noLabels,
                           .visible = true,
                           .selectable = true}};
        window.map.SetMapConfig(config);
        before = window.Settled();
    }

    /// By hand, since a host has nothing but Cartoview. Lengths and offsets count 16-bit words.
    QString WritePointShapefile(double north, double east) const
    {
        constexpr int pointType = 1;
        const auto header = [&](int length) {
            return Packed(QDataStream::BigEndian, 9994, 0, 0, 0, 0, 0, length) +
                   Packed(QDataStream::LittleEndian, 1000, pointType, east, north, east, north) +
                   QByteArray(32, 0);
        };
        Write("point.shx", header(54) + Packed(QDataStream::BigEndian, 50, 10));
        return Write("point.shp", header(64) + Packed(QDataStream::BigEndian, 1, 10) +
                                      Packed(QDataStream::LittleEndian, pointType, east, north));
    }

    static void ExpectPointAt(const QImage& screen, QPoint pixel)
    {
        const QRect square = BoundsOfColor(screen, blue);
        EXPECT_NEAR(square.center().x(), pixel.x(), 1);
        EXPECT_NEAR(square.center().y(), pixel.y(), 1);
    }

    /// The band follows the mouse and is gone afterwards.
    QImage DragBox(MouseTool tool, QPoint from, QPoint to)
    {
        window.Use(tool);
        window.Press(from);
        window.DragTo({790, 590});
        window.DragTo(to);
        const QImage dragging = window.Screen();
        EXPECT_EQ(BoundsOfColor(dragging, bandOnPaper),
                  QRectF(from, to).normalized().toRect().adjusted(0, 0, 1, 1));
        ExpectPointAt(dragging, {300, 200});
        window.Release(to);
        return window.Settled();
    }

    QStringList MeasureOnPainter(QPoint pixel)
    {
        CMouseListenerView& listener =
            *window.map.GetMouseListenerManage()->Find(CMouseListenerManage::viewKey);
        return TextsPainted([&](QPainter& painter) {
            listener.OnLButtonDown({&window.map, pixel, 0, MouseTool::Measure}, &painter);
        });
    }

    MapWindow window;
    QImage before;
};

TEST_F(MouseTools, ZoomInFillsTheWindowWithTheBox)
{
    const QImage screen = DragBox(MouseTool::ZoomIn, {450, 300}, {250, 150});
    ExpectPointAt(screen, {200, 200});
    EXPECT_EQ(window.map.convert.GetScale(), 0.25);
    EXPECT_TRUE(BoundsOfColor(screen, bandOnPaper).isNull());
}

TEST_F(MouseTools, ZoomOutShrinksTheViewAboutTheBox)
{
    ExpectPointAt(DragBox(MouseTool::ZoomOut, {400, 325}, {600, 475}), {450, 350});
    EXPECT_EQ(window.map.convert.GetScale(), 4);
}

TEST_F(MouseTools, PanningDragsTheMapAlong)
{
    window.Use(MouseTool::Pan);
    window.Press({100, 100});
    window.DragTo({150, 80});
    ExpectPointAt(window.Screen(), {350, 180});
    window.Release({160, 70});
    ExpectPointAt(window.Screen(), {360, 170});
    ExpectPointAt(window.Settled(), {360, 170});
}

TEST_F(MouseTools, AMessageThatInterruptsADragUncoversTheWindow)
{
    window.Use(MouseTool::Pan);
    window.Press({100, 100});
    window.DragTo({150, 80});
    QDialog message(&window);
    support::WithDialog([&] { message.exec(); }, [](QDialog&) {});
    EXPECT_EQ(window.Screen(), before);
    window.Release({100, 100});
}

TEST_F(MouseTools, ABoxSelectsUntilTheSelectionIsCleared)
{
    EXPECT_EQ(DragBox(MouseTool::BoxSelect, {500, 400}, {600, 500}), before);
    EXPECT_EQ(DragBox(MouseTool::BoxSelect, {250, 150}, {350, 250}).pixel(300, 200), highlight);
    window.map.ClearSelect();
    window.update();
    EXPECT_EQ(window.Screen(), before);
}

TEST_F(MouseTools, AMeasurementStaysOnScreenAndSurvivesAChangeOfView)
{
    window.map.SetNorthPointerSize(28);
    window.Use(MouseTool::Measure);
    window.Click({100, 500});
    EXPECT_TRUE(BoundsOfColor(window.Screen(), green).isNull());
    window.Click({500, 500});
    window.Click({500, 100});
    support::Screenshot(window, "measuring");
    EXPECT_EQ(window.Screen().pixel(200, 500), green);
    EXPECT_EQ(window.Screen().pixel(500, 200), green);
    EXPECT_TRUE(BoundsOfColor(window.Screen(), red).contains(QRect(110, 110, 380, 380)));

    window.map.Move({0, 0}, {0, 50});
    EXPECT_TRUE(BoundsOfColor(window.Settled(), green).isNull());
    window.Click({600, 100});
    EXPECT_EQ(window.Screen().pixel(200, 550), green);

    window.map.GetMouseListenerManage()->GetMouseListener()->OnCancel();
    EXPECT_TRUE(BoundsOfColor(window.Screen(), green).isNull());
    window.Click({50, 50});
    EXPECT_TRUE(BoundsOfColor(window.Screen(), green).isNull());
}

TEST_F(MouseTools, LengthsAndAreaAreRightWithZonePrefixedEastings)
{
    window.map.SetStartCorAndScale({3'320'000.123, 38'500'000.456}, 0.1, false);
    EXPECT_THAT(MeasureOnPainter({100, 500}), IsEmpty());
    EXPECT_THAT(MeasureOnPainter({200, 500}), ElementsAre("10.00m", "10.00m"));
    EXPECT_THAT(MeasureOnPainter({200, 500}), IsEmpty());
    EXPECT_THAT(MeasureOnPainter({200, 400}),
                ElementsAre("10.00m", "10.00m", "10.00m", "20.00m", "50.00m^2"));
}

TEST_F(MouseTools, OnAHostsPainterTheMapIsComposedBeneathTheBand)
{
    QImage canvas(800, 600, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    CMouseListenerView listener;
    listener.OnLButtonDown({&window.map, {10, 20}, 0, MouseTool::Pan}, &painter);
    listener.OnMouseMove({&window.map, {110, 20}, 0, MouseTool::Pan}, &painter, false);

    ExpectPointAt(canvas, {300, 200});
    EXPECT_EQ(canvas.pixel(11, 20), red);
    EXPECT_EQ(BoundsOfColor(canvas, red).height(), 1);
    EXPECT_EQ(window.Screen(), before);
}

TEST(MouseListeners, TheKeyChoosesTheListenerAndReplacedOnesAreHandedBack)
{
    CMapManage map;
    CMouseListenerManage& listeners = *map.GetMouseListenerManage();
    EXPECT_EQ(listeners.GetMouseListener(), nullptr);
    EXPECT_EQ(listeners.SetMouseListenerKey(10, MouseTool::Pan), 0);
    const CMouseListenerView* first = listeners.GetMouseListener();
    ASSERT_NE(first, nullptr);

    EXPECT_EQ(listeners.AddMouseListener(10, nullptr), nullptr);
    auto replaced = listeners.AddMouseListener(10, std::make_unique<CMouseListenerView>());
    EXPECT_EQ(replaced.get(), first);
    listeners.AddMouseListener(11, std::move(replaced));
    EXPECT_EQ(listeners.RemoveMouseListener(first).get(), first);
    EXPECT_EQ(listeners.Find(11), nullptr);
    listeners.RemoveMouseListener(10);
    EXPECT_EQ(listeners.GetMouseListener(), nullptr);
}

} // namespace
} // namespace cartoview
