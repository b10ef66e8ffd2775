#include "cartoview/layers/pixel_fill.h"

#include "cartoview/layers/map_painter.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace cartoview {
namespace {

using Points = std::vector<QPoint>;

constexpr QSize size(40, 30);

/// Random small polygons, of up to ten vertices within a box of up to 8 pixels, so that repeated and
/// collinear points and horizontal and vertical edges come often; one in ten is a rectangle.
Points RandomPolygon(std::mt19937& random)
{
    std::uniform_int_distribution<int> boxSize(1, 8);
    std::uniform_int_distribution<int> count(1, 10);
    const int width = boxSize(random);
    const int height = boxSize(random);
    const int left = std::uniform_int_distribution<int>(-2, size.width() - width + 1)(random);
    const int top = std::uniform_int_distribution<int>(-2, size.height() - height + 1)(random);
    std::uniform_int_distribution<int> x(left, left + width);
    std::uniform_int_distribution<int> y(top, top + height);
    if (random() % 10 == 0) {
        Points rectangle{
            {left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
        if (random() % 2 == 0) {
            rectangle.push_back(rectangle.front());
        }
        return rectangle;
    }
    Points polygon(count(random));
    for (QPoint& point : polygon) {
        point = {x(random), y(random)};
    }
    if (random() % 3 == 0) {
        polygon.push_back(polygon.front());
    }
    return polygon;
}

/// Noise of a few colours, so that a raster op shows on every pixel.
QImage Background(std::mt19937& random, QImage::Format format)
{
    constexpr QRgb colors[] = {0xffffffff, 0xff00ff00, 0xff8040c0, 0xff123456, 0xff000000};
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, colors[random() % std::size(colors)]);
        }
    }
    return image;
}

QRgb RandomColor(std::mt19937& random)
{
    return 0xff000000 | (random() & 0xffffff);
}

enum class Draw { Fill, BlendFill, Polyline, Ring, PolygonOutline };

/// Draws each polygon both ways on the same picture and compares every pixel.
void Compare(Draw draw, QImage::Format format)
{
    std::mt19937 random(static_cast<unsigned>(draw) * 7 + format);
    int drawn = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const Points polygon = RandomPolygon(random);
        const QRgb color = RandomColor(random);
        const QImage background = Background(random, format);
        QImage theirs = background;
        QImage ours = background;
        {
            QPainter painter(&ours);
            std::optional<PixelFill> fill = PixelFill::For(painter);
            ASSERT_TRUE(fill);
            if (!fill->Holds(polygon)) {
                continue;
            }
            switch (draw) {
            case Draw::Fill:
            case Draw::BlendFill:
                fill->Fill(polygon, color, draw == Draw::BlendFill);
                break;
            case Draw::Polyline:
                if (polygon.size() == 1) {
                    fill->Dot(polygon.front(), color);
                } else {
                    fill->Stroke(polygon, color, false);
                }
                break;
            case Draw::Ring: {
                Points ring = polygon;
                ring.push_back(ring.front());
                fill->Stroke(ring, color, false);
                break;
            }
            case Draw::PolygonOutline:
                fill->Stroke(polygon, color, true);
                break;
            }
        }
        {
            QPainter painter(&theirs);
            const int count = static_cast<int>(polygon.size());
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::NoBrush);
            const QPen pen(QColor::fromRgb(color), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            switch (draw) {
            case Draw::BlendFill:
                painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
                [[fallthrough]];
            case Draw::Fill:
                painter.setBrush(QColor::fromRgb(color));
                painter.drawPolygon(polygon.data(), count, Qt::OddEvenFill);
                break;
            case Draw::Polyline:
                painter.setPen(pen);
                if (count == 1) {
                    painter.drawPoint(polygon.front());
                } else {
                    painter.drawPolyline(polygon.data(), count);
                }
                break;
            case Draw::Ring: {
                Points ring = polygon;
                ring.push_back(ring.front());
                painter.setPen(pen);
                painter.drawPolyline(ring.data(), count + 1);
                break;
            }
            case Draw::PolygonOutline:
                painter.setPen(pen);
                painter.drawPolygon(polygon.data(), count, Qt::OddEvenFill);
                break;
            }
        }
        ++drawn;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                ASSERT_EQ(ours.pixel(x, y), theirs.pixel(x, y))
                    << "trial " << trial << " at " << x << ", " << y << ", polygon of " << polygon.size();
            }
        }
    }
    EXPECT_GT(drawn, 2000);
}

TEST(PixelFillTest, FillsAsQPainter)
{
    Compare(Draw::Fill, QImage::Format_RGB32);
    Compare(Draw::Fill, QImage::Format_ARGB32_Premultiplied);
}

TEST(PixelFillTest, BlendsAsQPainter)
{
    Compare(Draw::BlendFill, QImage::Format_RGB32);
    Compare(Draw::BlendFill, QImage::Format_ARGB32_Premultiplied);
}

TEST(PixelFillTest, StrokesPolylinesAsQPainter)
{
    Compare(Draw::Polyline, QImage::Format_RGB32);
    Compare(Draw::Ring, QImage::Format_RGB32);
    Compare(Draw::PolygonOutline, QImage::Format_ARGB32_Premultiplied);
}

TEST(PixelFillTest, LeavesOtherPaintersToQPainter)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter plain(&image);
    ASSERT_TRUE(PixelFill::For(plain));
    EXPECT_TRUE(PixelFill::For(plain)->Holds(Points{{0, 0}, {39, 29}}));
    EXPECT_FALSE(PixelFill::For(plain)->Holds(Points{{0, 0}, {40, 29}}));
    EXPECT_FALSE(PixelFill::For(plain)->Holds(Points{{0, -1}, {5, 5}}));

    plain.setRenderHint(QPainter::Antialiasing);
    EXPECT_FALSE(PixelFill::For(plain));
    plain.setRenderHint(QPainter::Antialiasing, false);
    plain.translate(1, 0);
    EXPECT_FALSE(PixelFill::For(plain));
    plain.resetTransform();
    plain.setOpacity(0.5);
    EXPECT_FALSE(PixelFill::For(plain));
    plain.setOpacity(1);
    plain.setClipRect(0, 0, 10, 10);
    EXPECT_FALSE(PixelFill::For(plain));

    QImage rgb888(size, QImage::Format_RGB888);
    QPainter other(&rgb888);
    EXPECT_FALSE(PixelFill::For(other));

    QImage wide(16385, 1, QImage::Format_RGB32);
    QPainter tooWide(&wide);
    EXPECT_FALSE(PixelFill::For(tooWide));
}

TEST(PixelFillTest, AllowsOnlyWhileThePainterStaysAsItWas)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    std::optional<PixelFill> fill = PixelFill::For(painter);
    ASSERT_TRUE(fill);
    EXPECT_TRUE(fill->Allows(painter));
    painter.setCompositionMode(QPainter::CompositionMode_Xor);
    EXPECT_FALSE(fill->Allows(painter));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.scale(2, 2);
    EXPECT_FALSE(fill->Allows(painter));
    painter.resetTransform();
    // A copy of an image being painted does not share its pixels.
    const QImage copy = image;
    ASSERT_TRUE(fill->Allows(painter));
    fill->Fill(Points{{0, 0}, {4, 0}, {4, 4}}, 0xff0000ff, false);
    EXPECT_EQ(image.pixel(3, 1), 0xff0000ff);
    EXPECT_EQ(copy.pixel(3, 1), 0xffffffff);
}

TEST(PixelFillTest, DrawsNothingForPointsOffTheImage)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image.copy();
    {
        QPainter painter(&image);
        std::optional<PixelFill> fill = PixelFill::For(painter);
        ASSERT_TRUE(fill);
        for (const Points& polygon :
             {Points{{0, 0}, {40, 0}, {40, 30}, {0, 30}}, Points{{-5, 2}, {10, 2}, {10, 9}},
              Points{{INT_MIN, 0}, {INT_MAX, 29}, {0, INT_MAX}}, Points{{3, 3}, {30, 3}},
              Points{{3, 3}, {30, 3}, {9, 3}}}) {
            fill->Fill(polygon, 0xff0000ff, false);
            if (!fill->Holds(polygon)) {
                fill->Stroke(polygon, 0xff0000ff, true);
            }
        }
    }
    EXPECT_EQ(image, before);
}

/// A painter moved or clipped after MapPainter began draws the same through MapPainter as through
/// QPainter.
TEST(PixelFillTest, MapPainterFollowsThePainterChangedWhileItDraws)
{
    CMapConvert view;
    view.SetClientRect({0, 0, 40, 30});
    const std::vector<Coordinate> vertices{{12, 8}, {12, 20}, {20, 22}, {21, 9}};
    const auto drawWith = [&](QImage::Format format) {
        QImage image(size, format);
        image.fill(Qt::white);
        QPainter painter(&image);
        MapPainter map(painter, view);
        map.SetPen(0x0000ff, 1);
        map.SetBrush(0x00ff00);
        painter.translate(7, 3);
        map.DrawPolygon(vertices, Fill::Opaque);
        painter.resetTransform();
        painter.setClipRect(0, 0, 15, 30);
        map.DrawPolygon(vertices, Fill::Opaque);
        painter.setClipping(false);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        map.DrawPolyline(std::vector<Coordinate>{{1, 1}, {15, 28}});
        return image.convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(drawWith(QImage::Format_RGB32), drawWith(QImage::Format_ARGB32));
}

/// Many overlapping shapes through MapPainter, which draws them itself on an RGB32 image and leaves them
/// to QPainter on an ARGB32 one: the pictures are the same.
TEST(PixelFillTest, MapPainterDrawsAsQPainter)
{
    std::mt19937 random(18);
    std::uniform_real_distribution<double> place(-6, 106);
    std::uniform_real_distribution<double> reach(-4, 4);
    std::uniform_int_distribution<int> count(1, 9);
    CMapConvert view;
    view.SetClientRect({0, 0, 100, 100});
    for (int picture = 0; picture < 20; ++picture) {
        QImage fast(100, 100, QImage::Format_RGB32);
        QImage plain(100, 100, QImage::Format_ARGB32);
        const QRgb background = RandomColor(random);
        fast.fill(background);
        plain.fill(background);
        QPainter fastPainter(&fast);
        QPainter plainPainter(&plain);
        MapPainter fastMap(fastPainter, view);
        MapPainter plainMap(plainPainter, view);
        for (int shape = 0; shape < 400; ++shape) {
            const Coordinate centre{place(random), place(random)};
            std::vector<Coordinate> vertices(count(random));
            for (Coordinate& vertex : vertices) {
                vertex = {centre.x + reach(random), centre.y + reach(random)};
            }
            const auto lineColor = static_cast<ColorRef>(RandomColor(random) & 0xffffff);
            const auto fillColor = static_cast<ColorRef>(RandomColor(random) & 0xffffff);
            const int pen = static_cast<int>(random() % 4); // none, 1, 1 and 2 pixels
            const int kind = static_cast<int>(random() % 4);
            for (MapPainter* map : {&fastMap, &plainMap}) {
                if (pen == 0) {
                    map->SetNoPen();
                } else {
                    map->SetPen(lineColor, pen == 3 ? 2 : 1);
                }
                map->SetBrush(fillColor);
                switch (kind) {
                case 0:
                    map->DrawPolygon(vertices, Fill::Opaque);
                    break;
                case 1:
                    map->DrawPolygon(vertices, Fill::Blend);
                    break;
                case 2:
                    map->DrawOutline(vertices);
                    break;
                default:
                    map->DrawPolyline(vertices);
                    break;
                }
            }
        }
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                ASSERT_EQ(fast.pixel(x, y), plain.pixel(x, y))
                    << "picture " << picture << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace cartoview
