#include "cartoview/layers/map_painter.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>
#include <limits>
#include <vector>

namespace cartoview {
namespace {

using Vertices = std::vector<Coordinate>;

constexpr ColorRef white = MakeColorRef(255, 255, 255);
constexpr ColorRef red = MakeColorRef(255, 0, 0);
constexpr ColorRef yellow = MakeColorRef(255, 255, 0);
constexpr ColorRef cyan = MakeColorRef(0, 255, 255);

/// 100 x 100 pixels of one metre, so the pixel of (north, east) is (east, 100 - north).
class MapPainterTest : public testing::Test {
protected:
    static CMapConvert View()
    {
        CMapConvert view;
        view.SetClientRect({0, 0, 100, 100});
        return view;
    }

    MapPainterTest() { image.fill(Qt::white); }

    [[nodiscard]] ColorRef At(int x, int y) const { return ToColorRef(image.pixelColor(x, y)); }

    [[nodiscard]] QRect Painted() const
    {
        QRect painted;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                painted |= At(x, y) == white ? QRect() : QRect(x, y, 1, 1);
            }
        }
        return painted;
    }

    QImage image{100, 100, QImage::Format_RGB32};
    QPainter painter{&image};
    MapPainter map{painter, View()};
};

TEST_F(MapPainterTest, ALineFromFarOutsideKeepsItsDirection)
{
    map.SetPen(red);
    map.DrawPolyline(Vertices{{-1e12, -3e12}, {1e12, 3e12}});
    EXPECT_EQ(At(30, 90), red);
    EXPECT_EQ(At(90, 70), red);
    EXPECT_EQ(At(50, 50), white);
}

TEST_F(MapPainterTest, ALineThatLeavesAndReturnsIsNotJoinedAcrossTheView)
{
    map.SetPen(red);
    map.DrawPolyline(Vertices{{50, 80}, {50, 900}, {900, 900}, {900, 20}, {70, 20}});
    EXPECT_EQ(At(99, 50), red);
    EXPECT_EQ(At(20, 0), red);
    for (int x = 21; x < 100; ++x) {
        EXPECT_EQ(At(x, 25), white) << x;
    }
}

TEST_F(MapPainterTest, APolygonAroundTheViewFillsItWithoutAnOutline)
{
    map.SetPen(red, 9);
    map.SetBrush(yellow);
    map.DrawPolygon(Vertices{{-1e12, -1e12}, {1e12, 0}, {-1e12, 1e12}});
    for (const QPoint corner : {QPoint(0, 0), QPoint(99, 0), QPoint(0, 99), QPoint(99, 99)}) {
        EXPECT_EQ(At(corner.x(), corner.y()), yellow);
    }
}

TEST_F(MapPainterTest, BlendingShowsTheMapThroughTheFillButNotThroughTheOutline)
{
    map.SetBrush(cyan);
    map.DrawSquare({50, 50}, 50);
    map.SetPen(red);
    map.SetBrush(yellow);
    map.DrawPolygon(Vertices{{20, 20}, {80, 20}, {80, 80}, {20, 80}}, Fill::Blend);
    EXPECT_EQ(At(50, 50), MakeColorRef(0, 255, 0));
    EXPECT_EQ(At(20, 50), red);
    EXPECT_EQ(At(50, 80), red);
}

TEST_F(MapPainterTest, APolygonSmallerThanAPixelLeavesADot)
{
    map.SetPen(red);
    map.SetBrush(yellow);
    map.DrawPolygon(Vertices{{20, 20}, {20.2, 20}, {20.2, 20.2}});
    EXPECT_EQ(Painted(), QRect(20, 80, 1, 1));
}

TEST_F(MapPainterTest, ShapesWithAVertexThatIsNotFiniteAreLeftOut)
{
    map.SetPen(red);
    map.SetBrush(red);
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        map.DrawPolygon(Vertices{{20, 20}, {80, 20}, {bad, 80}});
        map.DrawOutline(Vertices{{20, bad}, {80, 20}, {80, 80}});
    }
    EXPECT_TRUE(Painted().isNull());
}

TEST_F(MapPainterTest, ASquareReachesItsHalfSizeFromTheCentre)
{
    map.SetBrush(red);
    map.DrawSquare({30, 40}, 2);
    EXPECT_EQ(Painted(), QRect(28, 38, 4, 4));
}

TEST_F(MapPainterTest, CentredTextHangsFromItsAnchor)
{
    map.DrawText({50, 40}, "测量点", Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_NEAR(Painted().center().x(), 50, 2);
    EXPECT_THAT(Painted().top(), testing::AllOf(testing::Ge(40), testing::Le(46)));
}

} // namespace
} // namespace cartoview
