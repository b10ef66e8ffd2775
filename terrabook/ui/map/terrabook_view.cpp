#include "terrabook/ui/map/terrabook_view.h"

#include "platform/desktop/wait_cursor.h"
#include "platform/prompts.h"
#include "terrabook/project/project.h"
#include "terrabook/ui/map/entity_painter.h"
#include "terrabook/ui/map/north_and_scale.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace terrabook {
namespace {

using cartoview::ClientRect;
using cartoview::MouseTool;

// Metres per pixel.
constexpr double finestScale = 0.00625;
constexpr double coarsestScale = 6000;

/// Of the longer side. Without it the outermost marks lie on the window's edge or just beyond.
constexpr double fitMargin = 0.05;

cartoview::RangeData ComputeBounds(const std::vector<CoorXyh>& positions)
{
    const auto [south, north] = std::ranges::minmax(positions, {}, &CoorXyh::x);
    const auto [west, east] = std::ranges::minmax(positions, {}, &CoorXyh::y);
    return {.xMin = south.x, .xMax = north.x, .yMin = west.y, .yMax = east.y};
}

/// Empty when that is no local file.
QString LastFileIn(const QMimeData& data)
{
    return data.urls().isEmpty() ? QString() : data.urls().constLast().toLocalFile();
}

} // namespace

CTerrabookView::CTerrabookView(const Project& project, const ConfigSettings& settings, QWidget* parent)
    : QWidget(parent), project_(project), settings_(settings)
{
    setObjectName("view");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    map_.convert.SetBackGroundColor(cartoview::ToColorRef(Qt::white));
    map_.SetOwnerView(this);
    map_.SetNorthPointerSize(0);
    SetTool(MouseTool::None);
    OnCoordinateSystemChanged();
}

void CTerrabookView::OnEntitiesChanged()
{
    selection_.reset();
    ZoomToData();
    update();
}

void CTerrabookView::Refresh()
{
    if (settings_.bShowScale && map_.convert.GetScale() < finestScale) {
        const cartoview::Coordinate centre = map_.convert.ClientToWorld(rect().center());
        map_.convert.SetScale(finestScale);
        map_.SetCenter(centre.x, centre.y, false);
    }
    update();
}

void CTerrabookView::OnCoordinateSystemChanged()
{
    map_.SetSurveyDestinationEllipsoid(settings_.da, settings_.df);
    map_.SetSurveyProjection(SurveyProjection(settings_));
    cartoview::CMapConfig config = map_.GetMapConfig();
    for (cartoview::MapConfigItem& layer : config) {
        layer.reload = true;
    }
    ShowFailures(map_.SetMapConfig(config));
}

void CTerrabookView::AddLayers(const cartoview::CMapConfig& layers)
{
    std::vector<cartoview::LayerFailure> failures;
    {
        const platform::WaitCursor waitCursor;
        cartoview::CMapConfig config = map_.GetMapConfig();
        config.insert(config.end(), layers.begin(), layers.end());
        failures = map_.SetMapConfig(config);
    }
    ShowFailures(failures);
}

void CTerrabookView::ShowFailures(const std::vector<cartoview::LayerFailure>& failures)
{
    QStringList lines;
    for (const cartoview::LayerFailure& failure : failures) {
        lines.append(cartoview::DescribeFailure(failure));
    }
    if (!lines.isEmpty()) {
        platform::ShowMessage(lines.join(u'\n'), {}, platform::Icon::Warning);
    }
}

void CTerrabookView::ZoomToData()
{
    if (const std::vector<CoorXyh> positions = project_.PlaneCoordinates(); positions.empty()) {
        ZoomToLayers();
    } else {
        Fit(ComputeBounds(positions));
    }
}

void CTerrabookView::ZoomToLayers()
{
    if (cartoview::RangeData box; map_.GetMapRect(box.xMin, box.yMin, box.xMax, box.yMax, false)) {
        Fit(box);
    }
}

void CTerrabookView::Fit(const cartoview::RangeData& box)
{
    map_.SetClientRect(ClientRect::From(rect()));
    if (const double margin = fitMargin * std::max(box.xMax - box.xMin, box.yMax - box.yMin); margin > 0) {
        map_.SetMapRect(box.xMin - margin, box.yMin - margin, box.xMax + margin, box.yMax + margin);
    } else {
        map_.SetCenter(box.xMin, box.yMin, false);
    }
    Refresh();
}

void CTerrabookView::OnZoomIn()
{
    if (map_.convert.GetScale() > finestScale) {
        SetTool(MouseTool::ZoomIn);
    }
}

void CTerrabookView::OnZoomOut()
{
    if (map_.convert.GetScale() < coarsestScale) {
        SetTool(MouseTool::ZoomOut);
    }
}

void CTerrabookView::OnPan()
{
    SetTool(Tool() == MouseTool::Pan ? MouseTool::None : MouseTool::Pan);
}

void CTerrabookView::OnBoxSelect()
{
    map_.ClearSelect();
    SetTool(MouseTool::BoxSelect);
    update();
}

void CTerrabookView::SetTool(MouseTool tool)
{
    map_.GetMouseListenerManage()->SetMouseListenerKey(cartoview::CMouseListenerManage::viewKey, tool);
    ShowToolCursor(false);
    onToolChanged(tool);
}

void CTerrabookView::ShowToolCursor(bool buttonDown)
{
    if (Tool() == MouseTool::Pan) {
        setCursor(buttonDown ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    } else {
        unsetCursor();
    }
}

MouseTool CTerrabookView::Tool()
{
    return map_.GetMouseListenerManage()->GetMouseListenerSubKey();
}

cartoview::CMouseListenerView& CTerrabookView::Listener()
{
    return *map_.GetMouseListenerManage()->GetMouseListener();
}

cartoview::CMouseEvent CTerrabookView::MapEvent(const QMouseEvent& event)
{
    return {&map_, event.pos(), static_cast<int>(event.buttons()), Tool()};
}

void CTerrabookView::OnDraw(QPainter& painter)
{
    map_.SetClientRect(ClientRect::From(rect()));
    if (std::exchange(fitPending_, false)) {
        ZoomToData();
    }
    painter.fillRect(rect(), cartoview::ToQColor(map_.convert.GetBackGroundColor()));
    if (settings_.bShowMap) {
        map_.OnDraw(&painter);
        map_.DrawSelect(&painter);
    }
    PaintEntities(painter, project_.Entities(), map_.convert, settings_, labels_);
    if (settings_.bShowScale) {
        DrawNorthArrow(painter, size());
        DrawScaleBar(painter, size(), map_.convert.GetScale());
    }
}

void CTerrabookView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    OnDraw(painter);
    if (selection_) {
        constexpr int side = 8;
        const QPoint corner = PixelOf(selection_->position, map_.convert) - QPoint(side, side) / 2;
        painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRect(corner, QSize(side, side)));
    }
}

void CTerrabookView::resizeEvent(QResizeEvent* /*event*/)
{
    if (!settings_.bShowMap) {
        ZoomToData();
    }
}

void CTerrabookView::Select(QPoint click)
{
    const bool hadSelection = selection_.has_value();
    selection_ = HitTest(click, project_.Entities(), map_.convert, settings_);
    if (selection_ || hadSelection) {
        update();
        onSelection(selection_);
    }
}

void CTerrabookView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        ShowToolCursor(true);
        Select(event->pos());
        Listener().OnLButtonDown(MapEvent(*event));
    }
}

void CTerrabookView::mouseMoveEvent(QMouseEvent* event)
{
    if (settings_.bShowMap && event->buttons().testFlag(Qt::LeftButton)) {
        Listener().OnMouseMove(MapEvent(*event));
    }
}

void CTerrabookView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        ShowToolCursor(false);
        Listener().OnLButtonUp(MapEvent(*event));
        Refresh();
    }
}

void CTerrabookView::wheelEvent(QWheelEvent* event)
{
    // A touch pad reports a notch in many small turns.
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    const QPoint pixel = event->position().toPoint();
    wheelAngle_ += event->angleDelta().y();
    for (; wheelAngle_ >= notch; wheelAngle_ -= notch) {
        if (map_.convert.GetScale() > finestScale) {
            map_.ZoomIn(pixel, pixel);
        }
    }
    for (; wheelAngle_ <= -notch; wheelAngle_ += notch) {
        if (map_.convert.GetScale() < coarsestScale) {
            map_.ZoomOut(pixel, pixel);
        }
    }
    Refresh();
}

void CTerrabookView::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LastFileIn(*event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void CTerrabookView::dropEvent(QDropEvent* event)
{
    // Later, so that no message keeps the program that the file came from waiting.
    const auto open = [this, path = LastFileIn(*event->mimeData())] { onFileDropped(path); };
    QMetaObject::invokeMethod(this, open, Qt::QueuedConnection);

    // Told that the file was moved, a file manager would delete it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace terrabook
