#include "terrabook/ui/map/entity_painter.h"

#include "terrabook/ui/map/map_font.h"

#include <QPainter>

#include <cmath>
#include <optional>

namespace terrabook {
namespace {

// Pixels that a label keeps from the one before it.
constexpr double pointLabelGap = 20;
constexpr double lineLabelGap = 60;
constexpr double trackLabelGap = 80;

constexpr int pointRadius = 3;
constexpr int vertexRadius = 2;
constexpr QPoint labelOffset(5, -5);
constexpr QColor hatchColor(0x67, 0x67, 0x67);

bool FartherThan(QPointF a, QPointF b, double distance)
{
    return QPointF::dotProduct(a - b, a - b) > distance * distance;
}

QPoint Midpoint(QPointF a, QPointF b)
{
    return {static_cast<int>((a.x() + b.x()) / 2), static_cast<int>((a.y() + b.y()) / 2)};
}

/// With its outline, the mark is twice the radius wide.
QRect MarkAround(QPoint centre, int radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius - 1, 2 * radius - 1};
}

QColor Halved(const QColor& color)
{
    return {color.red() / 2, color.green() / 2, color.blue() / 2};
}

class EntityPainter {
public:
    EntityPainter(QPainter& painter, const cartoview::CMapConvert& view, const ConfigSettings& settings,
                  platform::GlyphCache& labels)
        : painter_(painter), view_(view), settings_(settings), labels_(labels),
          client_(view.GetClientRect().ToQRect())
    {
    }

    void DrawPoints(const std::vector<CPointInfo>& points)
    {
        SetLabelStyle(10, settings_.colorPt0, client_);
        painter_.setPen(Qt::black);
        painter_.setBrush(settings_.colorPt1);
        // An opaque mark drawn again on the same pixels, with nothing over it since, changes none of them.
        const bool marksCover = settings_.colorPt1.alpha() == 255 &&
                                !painter_.testRenderHint(QPainter::Antialiasing) && PaintsOver();
        std::optional<QPoint> labelled;
        bool isUncovered = false; ///< nothing is drawn over the last mark
        QPoint lastMark;
        for (const CPointInfo& point : points) {
            const QPoint pixel = PixelOf(point, view_);
            if (!point.HasPlane() || !client_.contains(pixel)) {
                continue;
            }
            if (!marksCover || !isUncovered || lastMark != pixel) {
                painter_.drawEllipse(MarkAround(pixel, pointRadius));
                lastMark = pixel;
                isUncovered = true;
            }
            if (!labelled || FartherThan(pixel, *labelled, pointLabelGap)) {
                DrawLabel(pixel, point.name);
                labelled = pixel;
                isUncovered = false;
            }
        }
    }

    void DrawLines(const std::vector<CLineInfo>& lines)
    {
        SetLabelStyle(9, settings_.colorLine0, client_);
        painter_.setPen(settings_.colorLine1);
        painter_.setBrush(settings_.colorLine1);
        for (const CLineInfo& line : lines) {
            if (Trace(line.vertices) >= fewestLineVertices) {
                DrawSquares();
                LabelPath(line.name, lineLabelGap);
                DrawPolyline();
            }
        }
    }

    void DrawSurfaces(const std::vector<CSurfaceInfo>& surfaces)
    {
        SetLabelStyle(11, settings_.colorSurface0, client_);
        painter_.setPen(Halved(settings_.colorSurface1));
        painter_.setBrush(QBrush(hatchColor, Qt::BDiagPattern));
        for (const CSurfaceInfo& surface : surfaces) {
            if (Trace(surface.vertices) < fewestSurfaceVertices) {
                continue;
            }
            QPointF sum;
            for (const QPoint pixel : std::as_const(path_)) {
                sum += pixel;
                if (client_.contains(pixel)) {
                    painter_.drawEllipse(MarkAround(pixel, vertexRadius));
                }
            }
            painter_.drawPolygon(path_);
            const QPointF mean = sum / static_cast<double>(path_.size());
            DrawLabel({static_cast<int>(mean.x()), static_cast<int>(mean.y())}, surface.name);
        }
    }

    void DrawTracks(const std::vector<CTrackInfo>& tracks)
    {
        constexpr int longestLabel = 500; // a track's label shows even when it begins outside the window
        SetLabelStyle(10, settings_.colorTrack0, client_ + QMargins(longestLabel, 20, 0, 20));
        painter_.setBrush(settings_.colorTrack1);
        for (const CTrackInfo& track : tracks) {
            if (Trace(track.points) < fewestLineVertices) {
                continue;
            }
            if (settings_.bShowTrackPt) {
                painter_.setPen(settings_.colorTrack1);
                DrawSquares();
            }
            LabelPath(track.name, trackLabelGap);
            painter_.setPen(QPen(settings_.colorTrack1, 1, Qt::DotLine));
            DrawPolyline();
        }
    }

private:
    /// Makes the vertices the current path, and counts those that have a place on the map: none for an
    /// entity that is left out, which a fix without one makes.
    std::size_t Trace(const auto& vertices)
    {
        path_.resize(static_cast<qsizetype>(vertices.size()));
        QPoint* pixel = path_.data();
        for (const auto& vertex : vertices) {
            if (vertex.HasPlane()) {
                *pixel++ = PixelOf(vertex, view_);
            } else if (IsLeftOut(vertex)) {
                path_.clear();
                return 0;
            }
        }
        path_.resize(pixel - path_.constData());
        return static_cast<std::size_t>(path_.size());
    }

    /// Draws the path with the pen. A solid line of at most a pixel, drawn without antialiasing where the
    /// painter only moves the picture, leaves out the runs of segments that lie wholly beyond one side of the
    /// device, which QPainter would clip one by one: they colour no pixel, and each run that is kept begins
    /// and ends beyond the device too, where its line caps fall. A dashed line keeps its segments, which
    /// carry the dashes on, and an antialiased one too, whose pixels within depend on them.
    void DrawPolyline()
    {
        const QPaintDevice* device = painter_.device();
        if (!StrokesThinAndSharp() || device == nullptr) {
            painter_.drawPolyline(path_);
            return;
        }
        // Wider than a cap of the pen and the part of a pixel that the picture may be moved by, in pixels.
        constexpr int margin = 2;
        // From the painter's coordinates to those of the device, which shows only its own rectangle. The
        // device transform would also hold where a widget lies in its window.
        const QTransform toDevice = painter_.combinedTransform();
        const QRect reach =
            QRect(0, 0, device->width(), device->height())
                .translated(-static_cast<int>(toDevice.dx()), -static_cast<int>(toDevice.dy()))
                .adjusted(-margin, -margin, margin, margin);
        const auto beyond = [&reach](QPoint a, QPoint b) {
            return (a.x() < reach.left() && b.x() < reach.left()) ||
                   (a.x() > reach.right() && b.x() > reach.right()) ||
                   (a.y() < reach.top() && b.y() < reach.top()) ||
                   (a.y() > reach.bottom() && b.y() > reach.bottom());
        };
        const QPoint* pixels = path_.constData();
        const qsizetype count = path_.size();
        qsizetype first = 0; ///< of the run being gathered
        for (qsizetype end = 1; end <= count; ++end) {
            if (end < count && !beyond(pixels[end - 1], pixels[end])) {
                continue;
            }
            if (end - first >= 2) {
                painter_.drawPolyline(pixels + first, static_cast<int>(end - first));
            }
            first = end;
        }
    }

    /// Whether the pen strokes solid lines of at most a pixel, without antialiasing, on a painter that only
    /// moves the picture.
    [[nodiscard]] bool StrokesThinAndSharp() const
    {
        const QPen& pen = painter_.pen();
        return pen.style() == Qt::SolidLine && pen.widthF() <= 1 &&
               !painter_.testRenderHint(QPainter::Antialiasing) &&
               painter_.deviceTransform().type() <= QTransform::TxTranslate;
    }

    /// Whether a square drawn with the pen and brush on whole pixels is one block of the brush's colour.
    [[nodiscard]] bool DrawsBlocks() const
    {
        const QBrush& brush = painter_.brush();
        const QTransform& toDevice = painter_.deviceTransform();
        const bool onWholePixels =
            toDevice.dx() == std::trunc(toDevice.dx()) && toDevice.dy() == std::trunc(toDevice.dy());
        return StrokesThinAndSharp() && onWholePixels && brush.style() == Qt::SolidPattern &&
               brush.color() == painter_.pen().color() && brush.color().alpha() == 255 && PaintsOver();
    }

    /// Whether an opaque colour takes the place of what is under it.
    [[nodiscard]] bool PaintsOver() const
    {
        return painter_.opacity() == 1 && painter_.compositionMode() == QPainter::CompositionMode_SourceOver;
    }

    void DrawSquares()
    {
        // A block fills far faster than an outline strokes.
        const bool isBlock = DrawsBlocks();
        const QColor color = painter_.brush().color();
        // The same block again changes no pixel.
        bool hasFilled = false;
        QPoint lastFilled;
        for (const QPoint pixel : std::as_const(path_)) {
            if (!client_.contains(pixel)) {
                continue;
            }
            const QRect mark = MarkAround(pixel, vertexRadius);
            if (!isBlock) {
                painter_.drawRect(mark);
            } else if (!hasFilled || lastFilled != pixel) {
                painter_.fillRect(mark.adjusted(0, 0, 1, 1), color);
                lastFilled = pixel;
                hasFilled = true;
            }
        }
    }

    /// At the middle of the last segment, and of each that ends more than `gap` from the last so labelled.
    void LabelPath(const QString& name, double gap)
    {
        QPoint reference = path_.at(0);
        for (qsizetype end = 1; end < path_.size(); ++end) {
            if (end + 1 == path_.size() || FartherThan(path_.at(end), reference, gap)) {
                DrawLabel(Midpoint(path_.at(end - 1), path_.at(end)), name);
                reference = path_.at(end);
            }
        }
    }

    void SetLabelStyle(int points, const QColor& color, const QRect& area)
    {
        labels_.SetFont(painter_, MapFont("Tahoma", points));
        ascent_ = painter_.fontMetrics().ascent();
        labelPen_ = color;
        labelArea_ = area;
    }

    void DrawLabel(QPoint pixel, const QString& name)
    {
        if (!labelArea_.contains(pixel)) {
            return;
        }
        const QPen pen = painter_.pen();
        painter_.setPen(labelPen_);
        labels_.Draw(painter_, pixel + labelOffset + QPoint(0, ascent_), name.trimmed());
        painter_.setPen(pen);
    }

    QPainter& painter_;
    const cartoview::CMapConvert& view_;
    const ConfigSettings& settings_;
    platform::GlyphCache& labels_;
    QRect client_;
    QPolygon path_; ///< kept between figures for its memory
    QPen labelPen_;
    QRect labelArea_;
    int ascent_ = 0;
};

} // namespace

void PaintEntities(QPainter& painter, const CEntityData& data, const cartoview::CMapConvert& view,
                   const ConfigSettings& settings, platform::GlyphCache& labels)
{
    painter.save();
    EntityPainter entities(painter, view, settings, labels);
    if (settings.bShowPoint) {
        entities.DrawPoints(data.points);
    }
    if (settings.bShowLine) {
        entities.DrawLines(data.lines);
    }
    if (settings.bShowSurface) {
        entities.DrawSurfaces(data.surfaces);
    }
    if (settings.bShowTrack) {
        entities.DrawTracks(data.tracks);
    }
    painter.restore();
}

void PaintEntities(QPainter& painter, const CEntityData& data, const cartoview::CMapConvert& view,
                   const ConfigSettings& settings)
{
    platform::GlyphCache labels;
    PaintEntities(painter, data, view, settings, labels);
}

} // namespace terrabook
