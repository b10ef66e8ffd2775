#pragma once

#include "fieldcalc/road/centre_line.h"
#include "fieldcalc/road/stake_data.h"
#include "fieldcalc/road/ui/road_viewport.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace fieldcalc {

/// Draws a centre line with its marks. Dragging pans, the wheel zooms and a press picks a mark.
class RoadCanvas : public QWidget {
    Q_OBJECT

public:
    explicit RoadCanvas(QWidget* parent = nullptr);

    /// Shows it in full view.
    void SetRoad(CentreLine line, std::vector<StakeData> marks);

    [[nodiscard]] const RoadViewport& Viewport() const { return viewport_; }

    /// Each change of view also removes the marker and calls off a window zoom.
    void ZoomIn();
    void ZoomOut();
    void ShowFullView();

    /// Of the full view, in pixels: room for the marks' names all round, and the road clear of the north
    /// arrow.
    [[nodiscard]] QMarginsF FullViewMargins() const;

    /// Where the north arrow and its letters are drawn.
    [[nodiscard]] QRectF NorthArrowBox() const;

    /// The next drag spans the window to zoom to.
    void ArmWindowZoom();

signals:
    void ViewChanged();
    void CursorMoved(geodesy::NorthEast point);

    /// Null for a press beside all marks.
    void Picked(const fieldcalc::StakeData* mark);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    enum class Gesture { None, Pan, WindowZoomArmed, RubberBand };

    void SetGesture(Gesture gesture);
    void AfterViewChange();
    void Pick(QPointF pixel);
    [[nodiscard]] QRectF RubberBand() const { return QRectF(pressed_, cursor_).normalized(); }

    void DrawRoad(QPainter& painter) const;
    void DrawMarks(QPainter& painter) const;
    void DrawNorthArrow(QPainter& painter) const;
    void DrawOverlays(QPainter& painter) const;

    CentreLine line_;
    std::vector<StakeData> marks_;
    RoadViewport viewport_;
    bool inFullView_ = true; ///< which then follows the frame's size
    Gesture gesture_ = Gesture::None;
    QPointF pressed_;
    QPointF cursor_;
    std::optional<QPointF> marker_;
};

} // namespace fieldcalc
