#include "terrabook/ui/map/entity_painter.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace terrabook {
namespace {

/// 100 x 100 pixels of one metre, so the pixel of (north, east) is (east, 100 - north).
cartoview::CMapConvert View()
{
    cartoview::CMapConvert view;
    view.SetClientRect({0, 0, 100, 100});
    return view;
}

template <typename Vertex>
std::vector<Vertex> Along(int north)
{
    std::vector<Vertex> vertices(2);
    vertices[0].plane = {static_cast<double>(north), 20, 0};
    vertices[1].plane = {static_cast<double>(north), 80, 0};
    return vertices;
}

/// Of the six by six pixels about a vertex of a horizontal line, without the line's own row: 1 where the
/// picture has the colour.
std::vector<int> MarkAt(const QImage& picture, QPoint vertex, const QColor& color)
{
    std::vector<int> mark;
    for (int y = -3; y <= 2; ++y) {
        for (int x = -3; x <= 2 && y != 0; ++x) {
            mark.push_back(picture.pixelColor(vertex + QPoint(x, y)) == color ? 1 : 0);
        }
    }
    return mark;
}

// Four by four pixels from two left of and above the vertex.
const std::vector<int> square{0, 0, 0, 0, 0, 0, //
                              0, 1, 1, 1, 1, 0, //
                              0, 1, 1, 1, 1, 0, //
                              0, 1, 1, 1, 1, 0, //
                              0, 0, 0, 0, 0, 0};

TEST(VertexMarks, AreSquaresOfFourPixelsOnLinesAndTracks)
{
    ConfigSettings settings;
    settings.bShowTrackPt = true;
    CEntityData data;
    data.lines.push_back({});
    data.lines.back().vertices = Along<PointDetail>(70);
    data.tracks.push_back({});
    data.tracks.back().points = Along<TrackPoint>(30);

    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintEntities(painter, data, View(), settings);
    painter.end();
    for (const int x : {20, 80}) {
        EXPECT_EQ(MarkAt(picture, {x, 30}, settings.colorLine1), square) << x;
        EXPECT_EQ(MarkAt(picture, {x, 70}, settings.colorTrack1), square) << x;
    }
}

/// Of the painter, set before the entities are painted.
using PainterSetUp = std::function<void(QPainter&)>;

/// Of the pictures to compare.
using Paint = std::function<void(QPainter&)>;

/// The picture of the 100 x 100 window, painted on white after the set-up.
QImage PaintedBy(const Paint& paint, const PainterSetUp& setUp)
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (setUp) {
        setUp(painter);
    }
    paint(painter);
    return picture;
}

QImage Painted(const CEntityData& data, const ConfigSettings& settings, const PainterSetUp& setUp = {})
{
    return PaintedBy([&](QPainter& painter) { PaintEntities(painter, data, View(), settings); }, setUp);
}

/// Points, and a line with its vertices, at the pixels, which lie near (30, 50), and then at one to the
/// right. The points lie 40 pixels above the line, after one to the left whose label keeps those near it
/// from labels of their own. (A track's marks are drawn as a line's are, but its dotted line would begin its
/// dots elsewhere after a vertex more.)
CEntityData MarkedAt(std::vector<QPoint> pixels)
{
    pixels.push_back({80, 50});
    const auto at = [](QPoint pixel, int below) {
        return CoorXyh{100.0 - pixel.y() - below, pixel.x() + 0.0, 0};
    };
    CEntityData data;
    data.points.push_back({});
    data.points.back().plane = at({20, 50}, -40);
    data.lines.push_back({});
    for (const QPoint pixel : pixels) {
        data.points.push_back({});
        data.points.back().plane = at(pixel, -40);
        data.lines.back().vertices.push_back({});
        data.lines.back().vertices.back().plane = at(pixel, 0);
    }
    return data;
}

/// A dense walk puts many fixes on one pixel in a row: drawn once there, the marks make the same picture as
/// drawn each. Only an opaque mark on the very pixels of the one before it, with nothing drawn since, may
/// be left out.
TEST(VertexMarks, DrawnOnceWhereSeveralFallOnOnePixelMakeTheSamePicture)
{
    const QPoint a(30, 50);
    const struct {
        const char* name;
        std::vector<QPoint> marks;
        std::vector<QPoint> alike; ///< that make the same picture
    } cases[] = {
        {"one pixel thrice", {a, a, a}, {a}},
        {"along a row",
         {a, a, a + QPoint(7, 0), a + QPoint(7, 0), a + QPoint(14, 0)},
         {a, a + QPoint(7, 0), a + QPoint(14, 0)}},
        {"down a column",
         {a, a + QPoint(0, 7), a + QPoint(0, 7), a + QPoint(0, 14), a + QPoint(0, 14)},
         {a, a + QPoint(0, 7), a + QPoint(0, 14)}},
        {"back over one that half covers it", {a, a + QPoint(2, 1), a}, {a + QPoint(2, 1), a}},
        {"back to a pixel along a row", {a, a + QPoint(2, 0), a}, {a + QPoint(2, 0), a}},
        {"back to a pixel down a column", {a, a + QPoint(0, 2), a}, {a + QPoint(0, 2), a}},
    };
    const ConfigSettings settings;
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        EXPECT_EQ(Painted(MarkedAt(example.marks), settings), Painted(MarkedAt(example.alike), settings));
    }

    // A label that begins with a sign laid over the character before it reaches back over its own point's
    // mark: a mark on that pixel after the label is drawn again.
    for (const QString& name : {QString("\u0338"), QString("\u20e5"), QString("\u0337")}) {
        const auto pointsAt = [&](const std::vector<QPoint>& pixels) {
            CEntityData data;
            for (const QPoint pixel : pixels) {
                data.points.push_back({});
                data.points.back().plane = {100.0 - pixel.y(), pixel.x() + 0.0, 0};
            }
            data.points.front().name = name;
            return Painted(data, settings);
        };
        const QPoint far(90, 10);
        EXPECT_EQ(pointsAt({a, a, far}), pointsAt({a, far, a})) << name.toStdString();
    }

    // Where a mark lets some of what is under it through, or is not drawn opaque, each counts.
    const CEntityData thrice = MarkedAt({a, a, a});
    const CEntityData once = MarkedAt({a});
    const auto translucent = [](QColor& color) { color.setAlpha(128); };
    const struct {
        const char* name;
        std::function<void(ConfigSettings&)> change;
        PainterSetUp setUp;
        bool pointsAddUp;
        bool linesAddUp;
    } adding[] = {
        {"translucent points",
         [&](ConfigSettings& changed) { translucent(changed.colorPt1); },
         {},
         true,
         false},
        {"translucent lines",
         [&](ConfigSettings& changed) { translucent(changed.colorLine1); },
         {},
         false,
         true},
        {"antialiased",
         {},
         [](QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing); },
         true,
         true},
        {"half opaque", {}, [](QPainter& painter) { painter.setOpacity(0.5); }, true, true},
        {"multiplied",
         {},
         [](QPainter& painter) { painter.setCompositionMode(QPainter::CompositionMode_Multiply); },
         true,
         true},
    };
    for (const auto& example : adding) {
        SCOPED_TRACE(example.name);
        ConfigSettings changed = settings;
        if (example.change) {
            example.change(changed);
        }
        const QImage drawnThrice = Painted(thrice, changed, example.setUp);
        const QImage drawnOnce = Painted(once, changed, example.setUp);
        // The points and the line lie on rows of their own.
        const auto rowsDiffer = [&](int top, int bottom) {
            for (int y = top; y < bottom; ++y) {
                for (int x = 0; x < drawnOnce.width(); ++x) {
                    if (drawnThrice.pixel(x, y) != drawnOnce.pixel(x, y)) {
                        return true;
                    }
                }
            }
            return false;
        };
        EXPECT_EQ(rowsDiffer(a.y() - 40 - 10, a.y() - 40 + 10), example.pointsAddUp) << "points";
        EXPECT_EQ(rowsDiffer(a.y() - 10, a.y() + 10), example.linesAddUp) << "lines";
    }
}

/// A widget that paints as the function does, on white.
class Canvas : public QWidget {
public:
    Canvas(QWidget& window, Paint paint) : QWidget(&window), paint_(std::move(paint))
    {
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::white);
        setPalette(palette);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        paint_(painter);
    }

private:
    Paint paint_;
};

/// Lines and tracks that wander far beyond the window, painted as by one `drawPolyline` of each: the
/// segments left out beyond it change no pixel, also where the painter moves the picture so that more of
/// the device shows, by whole pixels or a part of one, where the view lies away from the corner of its
/// window, and a dotted track keeps its dots where they were.
TEST(LinePaths, BeyondTheWindowMakeTheSamePicture)
{
    // The pixels of the vertices, but for those left of or above the window: a pixel more to the right or
    // lower.
    using Path = std::vector<QPoint>;
    const std::vector<Path> paths{
        {{30, 20}, {-300, 25}, {-400, 60}, {40, 70}},
        {{50, 50}, {50, -200}, {300, -200}, {300, 300}, {-200, 300}, {-200, -200}, {60, 40}},
        {{-1000, -900}, {1100, 1200}},
        {{-3, -50}, {-3, 150}, {-1, 170}, {103, 170}, {101, -70}},
        {{2, -50}, {2, 150}, {97, 150}, {97, -50}},
        {{-500, -500}, {-600, -400}, {-700, -600}},
        {{20, -90}, {25, -400}, {80, -90}, {85, 30}},
        {{-2, -2}, {100, -2}, {100, 101}, {-2, 101}, {-2, -2}},
    };
    const auto positions = [](const Path& path) {
        std::vector<PointDetail> vertices(path.size());
        for (std::size_t i = 0; i < path.size(); ++i) {
            vertices[i].plane = {100.0 - path[i].y(), path[i].x() + 0.0, 0};
        }
        return vertices;
    };
    ConfigSettings settings;
    settings.bShowTrackPt = false;
    const QRect window(0, 0, 100, 100);
    const struct {
        const char* name;
        std::function<QImage(const Paint&)> picture;
    } places[] = {
        {"on the window", [](const Paint& paint) { return PaintedBy(paint, {}); }},
        {"moved",
         [](const Paint& paint) {
             return PaintedBy(paint, [](QPainter& painter) { painter.translate(40, -25); });
         }},
        {"moved by a part of a pixel",
         [](const Paint& paint) {
             return PaintedBy(paint, [](QPainter& painter) { painter.translate(0.6, 0.6); });
         }},
        {"moved back by a part of a pixel",
         [](const Paint& paint) {
             return PaintedBy(paint, [](QPainter& painter) { painter.translate(-0.6, -1.6); });
         }},
        {"antialiased",
         [](const Paint& paint) {
             return PaintedBy(paint, [](QPainter& painter) {
                 painter.setRenderHint(QPainter::Antialiasing);
                 painter.translate(40.6, -25.4);
             });
         }},
        {"in a window, away from its corner",
         [](const Paint& paint) {
             QWidget frame;
             frame.resize(300, 200);
             Canvas canvas(frame, paint);
             canvas.setGeometry(150, 70, 100, 100);
             return frame.grab().toImage().copy(canvas.geometry()).convertToFormat(QImage::Format_RGB32);
         }},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        for (const bool asTracks : {false, true}) {
            CEntityData data;
            for (const Path& path : paths) {
                if (asTracks) {
                    CTrackInfo& track = data.tracks.emplace_back();
                    for (const PointDetail& vertex : positions(path)) {
                        track.points.emplace_back().plane = vertex.plane;
                    }
                } else {
                    data.lines.emplace_back().vertices = positions(path);
                }
            }
            const auto asOnePolylineEach = [&](QPainter& painter) {
                for (const Path& path : paths) {
                    QPolygon pixels;
                    for (const PointDetail& vertex : positions(path)) {
                        pixels.append(PixelOf(vertex, View()));
                    }
                    if (asTracks) {
                        painter.setPen(QPen(settings.colorTrack1, 1, Qt::DotLine));
                    } else {
                        painter.setPen(settings.colorLine1);
                        painter.setBrush(settings.colorLine1);
                        for (const QPoint vertex : std::as_const(pixels)) {
                            if (window.contains(vertex)) {
                                painter.drawRect(vertex.x() - 2, vertex.y() - 2, 3, 3);
                            }
                        }
                    }
                    painter.drawPolyline(pixels);
                }
            };
            EXPECT_EQ(
                place.picture([&](QPainter& painter) { PaintEntities(painter, data, View(), settings); }),
                place.picture(asOnePolylineEach))
                << (asTracks ? "tracks" : "lines");
        }
    }
}

} // namespace
} // namespace terrabook
