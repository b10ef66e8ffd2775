#include "cartoview/core/layer_stack.h"
#include "cartoview/map_manage.h"

#include <algorithm>
#include <cmath>

namespace cartoview {
namespace {

constexpr int largestClickDrag = 5; // pixels
constexpr double zoomInStep = 0.8;
constexpr double zoomOutStep = 1.25;
constexpr double smallestScale = 0.005; // metres per pixel
constexpr double sameViewTolerance = 1e-7;

bool IsBox(QPoint down, QPoint up)
{
    return std::abs(down.x() - up.x()) > largestClickDrag && std::abs(down.y() - up.y()) > largestClickDrag;
}

QPoint Midpoint(QPoint a, QPoint b)
{
    return {(a.x() + b.x()) / 2, (a.y() + b.y()) / 2};
}

Coordinate StartAround(double x, double y, const ClientRect& client, double scale)
{
    return {x - client.Height() * scale / 2, y - client.Width() * scale / 2};
}

} // namespace

void CMapManage::SetClientRect(const ClientRect& client)
{
    if (client == convert.GetClientRect()) {
        return;
    }
    convert.SetClientRect(client);

    // The picture hangs from the top edge and the view from the bottom one, so the preview realigns it.
    if (renderWanted_) {
        RequestRender(Preview::Cache);
    }
}

bool CMapManage::StoreView(const Coordinate& start, double scale)
{
    const auto same = [](double a, double b) { return std::abs(a - b) < sameViewTolerance; };
    const Coordinate current = convert.GetStartCor();
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(scale) ||
        (same(start.x, current.x) && same(start.y, current.y) && same(scale, convert.GetScale()))) {
        return false;
    }
    convert.SetStartCor(start);
    convert.SetScale(scale);
    UncoverOwner();
    return true;
}

void CMapManage::ChangeView(const Coordinate& start, double scale, Preview preview)
{
    if (StoreView(start, scale)) {
        RequestRender(preview);
    }
}

bool CMapManage::SetStartCorAndScale(const Coordinate& start, double scale, bool redraw)
{
    if (!StoreView(start, scale) || !redraw) {
        return false;
    }
    RequestRender();
    return true;
}

bool CMapManage::CalScale(double xMin, double yMin, double xMax, double yMax, Coordinate& start,
                          double& scale) const
{
    const ClientRect client = convert.GetClientRect();
    if (client.IsEmpty() || !(xMax > xMin && yMax > yMin) || !std::isfinite((xMax - xMin) + (yMax - yMin))) {
        return false;
    }
    scale = std::max((yMax - yMin) / client.Width(), (xMax - xMin) / client.Height());
    start = StartAround((xMin + xMax) / 2, (yMin + yMax) / 2, client, scale);
    return true;
}

void CMapManage::SetMapRect(double xMin, double yMin, double xMax, double yMax)
{
    Coordinate start;
    double scale = 0;
    if (CalScale(xMin, yMin, xMax, yMax, start, scale)) {
        ChangeView(start, scale, Preview::None);
    }
}

bool CMapManage::GetMapRect(double& xMin, double& yMin, double& xMax, double& yMax, bool merge) const
{
    Extent extent = layers_->VisibleExtent();
    if (merge) {
        extent.Add({xMin, yMin, xMax, yMax});
    } else if (extent.IsEmpty()) {
        return false;
    }
    xMin = extent.minNorth;
    yMin = extent.minEast;
    xMax = extent.maxNorth;
    yMax = extent.maxEast;
    return true;
}

double CMapManage::GetMaxScale() const
{
    return std::max(layers_->CoarsestCellSize().value_or(convert.GetScale()), convert.GetScale());
}

void CMapManage::SetCenter(double x, double y, bool useMaxScale)
{
    const double scale = useMaxScale ? GetMaxScale() : convert.GetScale();
    ChangeView(StartAround(x, y, convert.GetClientRect(), scale), scale, Preview::None);
}

bool CMapManage::ComputeStartCor(const Coordinate& point)
{
    const ClientRect client = convert.GetClientRect();
    const Coordinate start = convert.GetStartCor();
    const Extent view{start.x, start.y, start.x + convert.GetSurveyLength(client.Height()),
                      start.y + convert.GetSurveyLength(client.Width())};
    if (view.Contains(point.x, point.y)) {
        return false;
    }
    SetCenter(point.x, point.y, false);
    return true;
}

void CMapManage::ZoomAbout(QPoint pixel, double scale, Preview preview)
{
    const ClientRect client = convert.GetClientRect();
    const Coordinate fixed = convert.ClientToWorld(pixel);
    ChangeView({fixed.x - scale * (client.bottom - pixel.y()), fixed.y - scale * (pixel.x() - client.left)},
               scale, preview);
}

bool CMapManage::ZoomIn(QPoint down, QPoint up)
{
    if (!IsBox(down, up)) {
        if (const double scale = convert.GetScale() * zoomInStep; scale > smallestScale) {
            ZoomAbout(Midpoint(down, up), scale, Preview::None);
        }
        return true;
    }

    Extent box;
    for (const QPoint pixel : {down, up}) {
        const Coordinate corner = convert.ClientToWorld(pixel);
        box.Add(corner.x, corner.y);
    }
    Coordinate start;
    double scale = 0;
    if (!CalScale(box.minNorth, box.minEast, box.maxNorth, box.maxEast, start, scale) ||
        scale < smallestScale) {
        InvalidateOwner();
        return false;
    }
    ChangeView(start, scale, Preview::Cache);
    return true;
}

bool CMapManage::ZoomOut(QPoint down, QPoint up)
{
    if (!IsBox(down, up)) {
        ZoomAbout(Midpoint(down, up), convert.GetScale() * zoomOutStep, Preview::None);
        return true;
    }

    const ClientRect client = convert.GetClientRect();
    if (client.IsEmpty()) {
        return false;
    }
    const QPointF box = up - down;
    const double factor = std::max(client.Width() / std::abs(box.x()), client.Height() / std::abs(box.y()));
    ZoomAbout(Midpoint(down, up), convert.GetScale() * factor, Preview::Cache);
    return true;
}

bool CMapManage::Move(QPoint from, QPoint to)
{
    if (from == to) {
        return false;
    }
    const Coordinate start = convert.GetStartCor();
    const QPoint drag = to - from;
    ChangeView({start.x + convert.GetSurveyLength(drag.y()), start.y - convert.GetSurveyLength(drag.x())},
               convert.GetScale(), Preview::Cache);
    return true;
}

int CMapManage::GetDistance(QPoint a, QPoint b)
{
    const QPointF difference = QPointF(b) - a;
    return static_cast<int>(std::hypot(difference.x(), difference.y()));
}

} // namespace cartoview
