#include "terrabook/ui/controls/icons.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace terrabook {
namespace {

constexpr int gridSize = 32;

constexpr QColor ink(0x33, 0x47, 0x5B);
constexpr QColor paper(0xFF, 0xFF, 0xFF);
constexpr QColor mist(0xC9, 0xD5, 0xE0);
constexpr QColor sky(0xD3, 0xE9, 0xFA);
constexpr QColor blue(0x1F, 0x7A, 0xC9);
constexpr QColor green(0x3F, 0xA6, 0x6B);
constexpr QColor amber(0xF6, 0xB9, 0x3F);
constexpr QColor sand(0xFC, 0xDF, 0x9A);
constexpr QColor red(0xE0, 0x55, 0x45);

using Points = std::initializer_list<QPointF>;

/// The strokes that all icons share, on a grid of 32 by 32: flat fills inside an outline of ink.
class Sketch {
public:
    explicit Sketch(QPainter& painter) : painter_(painter) {}

    void Shape(const QPainterPath& path, const QColor& fill)
    {
        painter_.fillPath(path, fill);
        painter_.strokePath(path, Pen(ink, outline));
    }

    void Polygon(Points corners, const QColor& fill)
    {
        QPainterPath path = PathThrough(corners);
        path.closeSubpath();
        Shape(path, fill);
    }

    void Box(const QRectF& rect, const QColor& fill, double radius = 2)
    {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        Shape(path, fill);
    }

    void Disc(QPointF centre, double radius, const QColor& fill)
    {
        Box({centre - QPointF(radius, radius), 2 * QSizeF(radius, radius)}, fill, radius);
    }

    void Stroke(Points points, const QColor& color, double width = 2)
    {
        painter_.strokePath(PathThrough(points), Pen(color, width));
    }

    /// Without an outline.
    void Dot(QPointF centre, double radius, const QColor& color)
    {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        painter_.fillPath(path, color);
    }

    void Arrow(QPointF tail, QPointF tip, const QColor& color)
    {
        const QPointF along = (tip - tail) * (4.5 / QLineF(tail, tip).length());
        const QPointF across(-along.y(), along.x());
        Stroke({tail, tip}, color, 3);
        Stroke({tip - along + across, tip, tip - along - across}, color, 3);
    }

    void Magnifier(QPointF centre, double radius)
    {
        const QPointF diagonal(0.707, 0.707);
        Stroke({centre + diagonal * (radius + 1.5), centre + diagonal * radius * 2.05}, ink, radius * 0.42);
        Disc(centre, radius, sky);
    }

    /// A page with a folded corner.
    void Sheet(double left)
    {
        Polygon({{left, 3}, {left + 13, 3}, {left + 20, 10}, {left + 20, 29}, {left, 29}}, paper);
        Polygon({{left + 13, 3}, {left + 13, 10}, {left + 20, 10}}, mist);
    }

private:
    static constexpr double outline = 1.6;

    static QPen Pen(const QColor& color, double width)
    {
        return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
    }

    static QPainterPath PathThrough(Points points)
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(points));
        return path;
    }

    QPainter& painter_;
};

void DrawProgram(Sketch& sketch)
{
    sketch.Polygon({{2, 12}, {11, 9}, {11, 27}, {2, 30}}, green);
    sketch.Polygon({{11, 9}, {21, 12}, {21, 30}, {11, 27}}, sand);
    sketch.Polygon({{21, 12}, {30, 9}, {30, 27}, {21, 30}}, blue);
    QPainterPath pin({16, 21});
    pin.cubicTo({12, 15.5}, {9.5, 12}, {9.5, 8.5});
    pin.arcTo({9.5, 2, 13, 13}, 180, -180);
    pin.cubicTo({22.5, 12}, {20, 15.5}, {16, 21});
    sketch.Shape(pin, red);
    sketch.Dot({16, 8.5}, 2.6, paper);
}

void DrawOpen(Sketch& sketch)
{
    sketch.Polygon({{3, 6}, {12, 6}, {15, 9}, {26, 9}, {26, 26}, {3, 26}}, amber);
    sketch.Polygon({{8, 14}, {30, 14}, {26, 26}, {3, 26}}, sand);
}

void DrawImport(Sketch& sketch)
{
    sketch.Sheet(9);
    sketch.Arrow({3, 19}, {21, 19}, green);
}

void DrawExport(Sketch& sketch)
{
    sketch.Sheet(3);
    sketch.Arrow({11, 19}, {30, 19}, blue);
}

void DrawPrint(Sketch& sketch)
{
    sketch.Box({9, 4, 14, 9}, paper, 0.5);
    sketch.Box({3, 11, 26, 13}, mist);
    sketch.Box({9, 18, 14, 11}, paper, 0.5);
    sketch.Stroke({{12.5, 22}, {19.5, 22}}, blue, 1.5);
    sketch.Stroke({{12.5, 25.5}, {19.5, 25.5}}, blue, 1.5);
    sketch.Dot({25, 15}, 1.4, green);
}

void DrawPreview(Sketch& sketch)
{
    sketch.Sheet(4);
    sketch.Magnifier({20, 20}, 6);
}

void DrawSearch(Sketch& sketch)
{
    sketch.Magnifier({13, 13}, 10);
}

void DrawZoomOut(Sketch& sketch)
{
    DrawSearch(sketch);
    sketch.Stroke({{8, 13}, {18, 13}}, blue, 2.6);
}

void DrawZoomIn(Sketch& sketch)
{
    DrawZoomOut(sketch);
    sketch.Stroke({{13, 8}, {13, 18}}, blue, 2.6);
}

void DrawBoxSelect(Sketch& sketch)
{
    for (const double from : {3.0, 11.5, 20.0}) {
        sketch.Stroke({{from, 4}, {from + 4, 4}}, blue);
        sketch.Stroke({{3, from + 1}, {3, from + 4}}, blue);
    }
    sketch.Stroke({{24, 4}, {24, 9}}, blue);
    sketch.Stroke({{3, 24}, {9, 24}}, blue);
    sketch.Polygon({{14, 11}, {28, 21}, {22.5, 22.5}, {25.5, 28}, {22, 30}, {19, 24}, {15, 28}}, paper);
}

void DrawZoomAll(Sketch& sketch)
{
    sketch.Box({10, 10, 12, 12}, sky);
    for (const double x : {-1.0, 1.0}) {
        for (const double y : {-1.0, 1.0}) {
            const QPointF corner(16 + 12 * x, 16 + 12 * y);
            sketch.Stroke({corner - QPointF(7 * x, 0), corner, corner - QPointF(0, 7 * y)}, blue, 2.6);
        }
    }
}

void DrawPan(Sketch& sketch)
{
    QPainterPath hand({13, 29});
    hand.lineTo(4, 19);
    hand.cubicTo({2.5, 16}, {6, 14}, {10, 19});
    double x = 10;
    for (const double tip : {5.0, 2.5, 4.0, 8.0}) {
        constexpr double fingerWidth = 4.4;
        hand.arcTo({x, tip, fingerWidth, fingerWidth}, 180, -180);
        x += fingerWidth;
        hand.lineTo(x, 15);
    }
    hand.quadTo({x, 25}, {24, 29});
    hand.closeSubpath();
    sketch.Shape(hand, sand);
}

void DrawTransfer(Sketch& sketch)
{
    sketch.Box({2, 3, 14, 26}, amber, 3);
    sketch.Box({5, 7, 8, 10}, sky, 0.5);
    sketch.Dot({9, 23}, 2, ink);
    sketch.Arrow({20, 10}, {30, 10}, blue);
    sketch.Arrow({30, 22}, {20, 22}, green);
}

void DrawLayers(Sketch& sketch)
{
    double y = 22;
    for (const QColor& color : {blue, sand, green}) {
        sketch.Polygon({{3, y}, {16, y - 7}, {29, y}, {16, y + 7}}, color);
        y -= 6;
    }
}

void DrawSettings(Sketch& sketch)
{
    constexpr int teeth = 8;
    const auto at = [](double radius, double degrees) {
        return QLineF::fromPolar(radius, degrees).p2() + QPointF(16, 16);
    };
    QPolygonF rim;
    for (int tooth = 0; tooth < teeth; ++tooth) {
        const double angle = tooth * 360.0 / teeth;
        rim << at(10, angle - 14) << at(13.5, angle - 9) << at(13.5, angle + 9) << at(10, angle + 14);
    }
    QPainterPath wheel;
    wheel.addPolygon(rim);
    wheel.closeSubpath();
    sketch.Shape(wheel, mist);
    sketch.Disc({16, 16}, 4.5, paper);
}

void DrawPicture(Sketch& sketch)
{
    sketch.Box({3, 5, 26, 22}, sky);
    sketch.Polygon({{4, 26.5}, {12, 14}, {18, 22}, {22, 18}, {28, 26.5}}, green);
    sketch.Dot({22.5, 11}, 2.8, amber);
}

void DrawAbout(Sketch& sketch)
{
    sketch.Disc({16, 16}, 13, sky);
    sketch.Dot({16, 9.5}, 2, blue);
    sketch.Stroke({{16, 15}, {16, 23}}, blue, 3.2);
}

void DrawProperties(Sketch& sketch)
{
    sketch.Box({4, 4, 24, 24}, paper);
    for (const double y : {10.0, 16.0, 22.0}) {
        sketch.Dot({10, y}, 1.8, blue);
        sketch.Stroke({{15, y}, {23, y}}, ink);
    }
}

void DrawPoint(Sketch& sketch)
{
    sketch.Disc({16, 16}, 8, green);
}

void DrawLine(Sketch& sketch)
{
    const Points vertices = {{5, 26}, {12, 9}, {21, 22}, {27, 6}};
    sketch.Stroke(vertices, red, 3);
    for (const QPointF& vertex : vertices) {
        sketch.Dot(vertex, 3, ink);
    }
}

void DrawSurface(Sketch& sketch)
{
    sketch.Polygon({{4, 11}, {19, 4}, {29, 15}, {23, 28}, {7, 26}}, blue);
}

void DrawTrack(Sketch& sketch)
{
    for (const QPointF& step : Points{{4, 27}, {8, 19}, {16, 17}, {24, 14}, {28, 5}}) {
        sketch.Dot(step, 3, blue);
    }
}

const std::map<Glyph, void (*)(Sketch&)> drawings = {
    {Glyph::Program, DrawProgram}, {Glyph::Open, DrawOpen},         {Glyph::Import, DrawImport},
    {Glyph::Export, DrawExport},   {Glyph::Print, DrawPrint},       {Glyph::Preview, DrawPreview},
    {Glyph::ZoomIn, DrawZoomIn},   {Glyph::ZoomOut, DrawZoomOut},   {Glyph::BoxSelect, DrawBoxSelect},
    {Glyph::ZoomAll, DrawZoomAll}, {Glyph::Pan, DrawPan},           {Glyph::Transfer, DrawTransfer},
    {Glyph::Layers, DrawLayers},   {Glyph::Settings, DrawSettings}, {Glyph::Picture, DrawPicture},
    {Glyph::About, DrawAbout},     {Glyph::Search, DrawSearch},     {Glyph::Properties, DrawProperties},
    {Glyph::Point, DrawPoint},     {Glyph::Line, DrawLine},         {Glyph::Surface, DrawSurface},
    {Glyph::Track, DrawTrack},
};

QPixmap Render(Glyph glyph, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, gridSize, gridSize);
    Sketch sketch(painter);
    drawings.at(glyph)(sketch);
    return pixmap;
}

} // namespace

QIcon IconOf(Glyph glyph)
{
    QIcon icon;
    if (glyph != Glyph::None) {
        for (const int size : {16, 32, 64, 128}) {
            icon.addPixmap(Render(glyph, size));
        }
    }
    return icon;
}

} // namespace terrabook
