#include "tests/cartoview/core/map_window.h"

#include <QPainter>

#include <gmock/gmock.h>

namespace cartoview {
namespace {

using testing::ElementsAre;

constexpr QRgb black = qRgb(0, 0, 0);
constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb darkRed = qRgb(136, 0, 0);

class Overlays : public testing::Test {
protected:
    Overlays()
    {
        map.SetClientRect({0, 0, 800, 600});
        image.fill(white);
        painter.begin(&image);
    }

    QStringList Texts()
    {
        return TextsPainted([this](QPainter& recorder) { map.OnDraw(&recorder); });
    }

    CMapManage map;
    QImage image{800, 600, QImage::Format_RGB32};
    QPainter painter;
};

TEST_F(Overlays, ArrowAndScaleBarStandInTheRightCornersInTheContrastColour)
{
    map.convert.SetBackGroundColor(MakeColorRef(0, 255, 255));
    constexpr QRgb red = qRgb(255, 0, 0);
    map.OnDraw(&painter);

    EXPECT_EQ(image.pixel(776, 75), qRgb(38, 98, 222));
    for (const QPoint pixel : {QPoint(772, 60), {702, 572}, {702, 577}, {705, 575}, {786, 572}, {786, 577}}) {
        EXPECT_EQ(image.pixel(pixel), red) << pixel.x() << ", " << pixel.y();
    }
}

TEST_F(Overlays, TheScaleBarHasFewerDecimalsTheLongerItIs)
{
    for (const auto& [scale, label] : {std::pair{1.0, "84m"}, {0.03, "2.5m"}, {0.01, "0.84m"}}) {
        map.convert.SetScale(scale);
        EXPECT_THAT(Texts(), ElementsAre("N", label));
    }
}

TEST_F(Overlays, SizeZeroHidesThemWhateverACallAsksFor)
{
    map.SetNorthPointerSize(0);
    map.DrawNorthPointer(painter, 40);
    map.DrawScale(painter, 40);
    map.OnDraw(&painter, {0, 0, 800, 600}, 0, 0);
    EXPECT_TRUE(BoundsOfColor(image, black).isNull());
}

TEST_F(Overlays, ThePointerShowsTheWayAndLeavesNoTrace)
{
    map.DrawPointer(painter, {100, 100}, false);
    map.DrawPointer(painter, {300, 100}, false);
    EXPECT_TRUE(BoundsOfColor(image, darkRed).isNull());

    map.DrawPointer(painter, {300, 200}, false);
    const QRect east = BoundsOfColor(image, darkRed);
    EXPECT_NEAR(east.right(), 215, 1);
    EXPECT_NEAR(east.left(), 192, 1);

    map.DrawPointer(painter, {400, 200}, false);
    map.DrawPointer(painter, {400, 200}, false);
    const QRect north = BoundsOfColor(image, darkRed);
    EXPECT_NEAR(north.top(), 185, 1);
    EXPECT_NEAR(north.bottom(), 208, 1);

    painter.fillRect(image.rect(), white);
    map.DrawPointer_OnPaint(painter);
    EXPECT_EQ(BoundsOfColor(image, darkRed), north);
    map.DrawPointer_OnPaint(painter);
    EXPECT_TRUE(BoundsOfColor(image, darkRed).isNull());
}

TEST_F(Overlays, LinesAreClippedToTheClientRectangle)
{
    constexpr int far = 1 << 30;
    constexpr QLine rejected(-1000, -1000, -1000, -1000);
    const std::vector<std::pair<QLine, QLine>> cases{{{10, 20, 800, 600}, {10, 20, 800, 600}},
                                                     {{50, -far, 50, far}, {50, 0, 50, 600}},
                                                     {{far, 70, -far, 70}, {800, 70, 0, 70}},
                                                     {{-100, 0, 900, 1000}, {0, 100, 500, 600}},
                                                     {{-5, 0, -1, 500}, rejected},
                                                     {{-50, 10, 10, -50}, rejected}};
    for (const auto& [line, expected] : cases) {
        QPoint a;
        QPoint b;
        EXPECT_EQ(map.JudgeLineInRect(line.p1(), line.p2(), a, b), expected != rejected);
        EXPECT_EQ(a, expected.p1());
        EXPECT_EQ(b, expected.p2());
    }

    map.SetClientRect({0, 0, 100, 100});
    map.DrawLine(painter, {-far, 70}, {far, 70});
    EXPECT_EQ(BoundsOfColor(image, black), QRect(0, 70, 101, 1));
}

TEST_F(Overlays, ACircleKeepsWithinItsRadius)
{
    CMapManage::DrawCircle(painter, {300, 300}, 0);
    CMapManage::DrawCircle(painter, {100, 100}, 20);
    EXPECT_EQ(BoundsOfColor(image, black), QRect(QPoint(81, 81), QPoint(120, 119)));
    EXPECT_EQ(image.pixel(100, 100), white);
}

} // namespace
} // namespace cartoview
