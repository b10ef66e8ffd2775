#include "fieldcalc/road/ui/road_canvas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace fieldcalc {
namespace {

/// Points along the whole line: a curve may reach well beyond its ends and its middle.
std::vector<geodesy::NorthEast> Outline(const CentreLine& line)
{
    constexpr double chordsPerCurve = 128;
    std::vector<geodesy::NorthEast> points;
    for (const Stretch& stretch : line.Stretches()) {
        const auto along = stretch.shape.Polyline(stretch.shape.Length() / chordsPerCurve);
        points.insert(points.end(), along.begin(), along.end());
    }
    return points;
}

constexpr QRectF nameBox(5, -5, 25, 10); ///< beside a mark; the name may run out of it to the right

// The north arrow, from the lower left corner.
constexpr QPoint northLetter(5, -33);
constexpr QPoint eastLetter(33, -4);

QPolygon NorthArrow()
{
    return {{{8, -30}, {6, -28}, {10, -28}, {8, -30}, {8, -8}, {30, -8}, {28, -10}, {28, -6}, {30, -8}}};
}

QFont NameFont(QFont font)
{
    constexpr int namePointSize = 8;
    font.setFamilies({"宋体", "Noto Sans CJK SC", "WenQuanYi Micro Hei", font.family()});
    font.setPointSize(namePointSize);
    return font;
}

} // namespace

RoadCanvas::RoadCanvas(QWidget* parent) : QWidget(parent)
{
    constexpr QSize smallest(354, 205);
    setMinimumSize(smallest);
    setMouseTracking(true);
}

void RoadCanvas::SetRoad(CentreLine line, std::vector<StakeData> marks)
{
    line_ = std::move(line);
    marks_ = std::move(marks);
    emit Picked(nullptr);
    ShowFullView();
}

void RoadCanvas::ZoomIn()
{
    viewport_.ZoomIn();
    AfterViewChange();
}

void RoadCanvas::ZoomOut()
{
    viewport_.ZoomOut();
    AfterViewChange();
}

QMarginsF RoadCanvas::FullViewMargins() const
{
    const QFontMetricsF metrics(NameFont(font()));
    double widest = 0;
    for (const StakeData& mark : marks_) {
        widest = std::max(widest, metrics.horizontalAdvance(mark.name));
    }
    const double height = metrics.height();
    const double clearOfArrow = NorthArrowBox().right() + nameBox.left();
    return {std::max(height, clearOfArrow), height, std::max(height, nameBox.left() + widest), height};
}

QRectF RoadCanvas::NorthArrowBox() const
{
    const QFontMetricsF metrics(font());
    const QPointF corner(0, height());
    const QRectF east = metrics.boundingRect("E").translated(corner + eastLetter);
    const QRectF north = metrics.boundingRect("N").translated(corner + northLetter);
    return QRectF(NorthArrow().boundingRect().translated(corner.toPoint())).united(east).united(north);
}

void RoadCanvas::ShowFullView()
{
    viewport_.Fit(Outline(line_), FullViewMargins());
    AfterViewChange();
    inFullView_ = true;
}

void RoadCanvas::ArmWindowZoom()
{
    SetGesture(Gesture::WindowZoomArmed);
}

void RoadCanvas::SetGesture(Gesture gesture)
{
    gesture_ = gesture;
    const bool zooming = gesture == Gesture::WindowZoomArmed || gesture == Gesture::RubberBand;
    setCursor(zooming ? Qt::CrossCursor : Qt::ArrowCursor);
}

void RoadCanvas::AfterViewChange()
{
    if (gesture_ != Gesture::Pan) {
        SetGesture(Gesture::None);
    }
    inFullView_ = false;
    marker_.reset();
    update();
    emit ViewChanged();
}

/// Of several marks within reach, the last.
void RoadCanvas::Pick(QPointF pixel)
{
    constexpr double reach = 5;
    const StakeData* picked = nullptr;
    marker_.reset();
    for (const StakeData& mark : marks_) {
        const QPointF place = viewport_.WorldToScreen(mark.point);
        if (QLineF(place, pixel).length() < reach) {
            picked = &mark;
            marker_ = place;
        }
    }
    update();
    emit Picked(picked);
}

void RoadCanvas::resizeEvent(QResizeEvent* /*event*/)
{
    viewport_.Resize(size());
    if (inFullView_) {
        ShowFullView();
    } else {
        AfterViewChange();
    }
}

void RoadCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = event->position();
        cursor_ = pressed_;
        SetGesture(gesture_ == Gesture::WindowZoomArmed ? Gesture::RubberBand : Gesture::Pan);
        Pick(pressed_);
    }
}

void RoadCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF shift = event->position() - cursor_;
    cursor_ = event->position();
    if (gesture_ == Gesture::RubberBand) {
        update();
        return;
    }
    if (gesture_ == Gesture::Pan && !shift.isNull()) {
        viewport_.Pan(shift);
        AfterViewChange();
    }
    emit CursorMoved(viewport_.ScreenToWorld(cursor_));
}

void RoadCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (gesture_ == Gesture::RubberBand) {
        cursor_ = event->position();
        viewport_.ZoomTo(RubberBand());
        AfterViewChange();
    }
    SetGesture(Gesture::None);
}

void RoadCanvas::wheelEvent(QWheelEvent* event)
{
    // Touch pads also send sideways steps, and empty ones around a gesture.
    const int step = event->angleDelta().y();
    if (step > 0) {
        ZoomIn();
    } else if (step < 0) {
        ZoomOut();
    }
}

void RoadCanvas::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawRoad(painter);
    DrawMarks(painter);
    painter.restore();

    DrawNorthArrow(painter);
    DrawOverlays(painter);
}

void RoadCanvas::DrawRoad(QPainter& painter) const
{
    for (const Stretch& stretch : line_.Stretches()) {
        if (!viewport_.MayShow(stretch.shape.Middle(), std::abs(stretch.shape.Length()) / 2)) {
            continue;
        }
        QPolygonF pixels;
        for (const geodesy::NorthEast point : stretch.shape.Polyline(viewport_.Scale())) {
            pixels.append(viewport_.WorldToScreen(point));
        }
        painter.drawPolyline(pixels);
    }
}

/// Of marks that follow each other on one pixel only the last is drawn: it is also the one to be picked.
void RoadCanvas::DrawMarks(QPainter& painter) const
{
    constexpr double radius = 2;
    painter.setFont(NameFont(painter.font()));

    std::optional<QPointF> lastDrawn;
    for (auto index = std::ssize(marks_) - 1; index >= 0; --index) {
        const StakeData& mark = marks_[index];
        const QPointF place = viewport_.WorldToScreen(mark.point);
        const bool covered = lastDrawn && QLineF(place, *lastDrawn).length() < 1;
        if (!covered && QRectF(rect()).adjusted(-1, -1, 1, 1).contains(place)) {
            painter.drawEllipse(place, radius, radius);
            painter.drawText(nameBox.translated(place),
                             Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, mark.name);
            lastDrawn = place;
        }
    }
}

void RoadCanvas::DrawNorthArrow(QPainter& painter) const
{
    const QPoint corner(0, height());
    painter.drawPolyline(NorthArrow().translated(corner));
    painter.drawText(corner + northLetter, "N");
    painter.drawText(corner + eastLetter, "E");
}

void RoadCanvas::DrawOverlays(QPainter& painter) const
{
    constexpr QRectF markerBox(-4, -4, 8, 8);
    constexpr double markerPenWidth = 2;
    if (marker_) {
        painter.setPen(QPen(Qt::black, markerPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(markerBox.translated(*marker_));
    }
    if (gesture_ == Gesture::RubberBand) {
        painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
        painter.drawRect(RubberBand());
    }
}

} // namespace fieldcalc
