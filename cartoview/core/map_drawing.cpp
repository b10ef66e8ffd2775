#include "cartoview/core/compass_and_scale.h"
#include "cartoview/core/layer_stack.h"
#include "cartoview/core/mailbox.h"
#include "cartoview/core/map_image.h"
#include "cartoview/core/renderer.h"
#include "cartoview/core/window_overlay.h"
#include "cartoview/map_manage.h"

#include <QPainter>

#include <algorithm>

namespace cartoview {
namespace {

constexpr int printedOverlayFactor = 3;

/// The same part of the world in `ratio` times as many pixels.
GraphParameter Enlarged(GraphParameter view, double ratio)
{
    for (int* edge : {&view.client.left, &view.client.top, &view.client.right, &view.client.bottom}) {
        *edge = static_cast<int>(*edge * ratio);
    }
    view.scaleEast /= ratio;
    view.scaleNorth = view.scaleEast;
    return view;
}

} // namespace

void CMapManage::RequestRender(Preview preview)
{
    renderWanted_ = true;
    UncoverOwner();
    const GraphParameter view = convert.GetGraphPar();
    if (!owner_ || view.client.IsEmpty()) {
        renderer_->Cancel();
    } else if (preview == Preview::Cache) {
        renderer_->RequestWithPreview(view);
        InvalidateOwner();
    } else {
        renderer_->Request(view);
    }
}

bool CMapManage::IsThreadDraw() const
{
    return renderer_->IsBusy();
}

void CMapManage::OnRendered()
{
    InvalidateOwner();
    if (overlay_) {
        overlay_->Refresh();
    }
}

void CMapManage::InvalidateOwner()
{
    if (owner_ && invalidateOwner_) {
        owner_->update();
    }
}

QWidget* CMapManage::ShowOverOwner(std::function<void(QPainter&)> figure)
{
    if (!owner_) {
        return nullptr;
    }
    // A snapshot taken now would run the paint event again, without end.
    if (owner_->testAttribute(Qt::WA_WState_InPaintEvent)) {
        QPainter painter(owner_);
        figure(painter);
        return nullptr;
    }
    if (!overlay_) {
        overlay_ = new WindowOverlay(*owner_);
    }
    overlay_->ShowFigure(std::move(figure));
    return overlay_;
}

void CMapManage::UncoverOwner()
{
    if (overlay_) {
        overlay_->hide();
    }
}

void CMapManage::OnDraw(QPainter* painter, int x, int y)
{
    if (painter == nullptr) {
        Draw_ToView(x, y);
        return;
    }
    if (QImage picture = renderer_->Cache(); !picture.isNull()) {
        DrawTransparentBlt(*painter, {x, y}, std::move(picture), convert.GetBackGroundColor());
    }
    DrawNorthPointer(*painter);
    DrawScale(*painter);
}

void CMapManage::Draw_ToView(int dx, int dy)
{
    ShowOverOwner([this, dx, dy](QPainter& painter) {
        painter.fillRect(convert.GetClientRect().ToQRect(), ToQColor(convert.GetBackGroundColor()));
        OnDraw(&painter, dx, dy);
    });
}

void CMapManage::OnDraw(QPainter* painter, const ClientRect& target, int x, int y)
{
    const ClientRect client = convert.GetClientRect();
    if (painter == nullptr || client.IsEmpty() || target.IsEmpty()) {
        return;
    }
    const double ratio = std::min(static_cast<double>(target.Width()) / client.Width(),
                                  static_cast<double>(target.Height()) / client.Height());
    const GraphParameter view = Enlarged(convert.GetGraphPar(), ratio);
    QImage picture = BlankMap(target.ToQRect().size(), view.background);
    if (picture.isNull()) {
        return;
    }

    layers_->DrawEnlarged(picture, view, ratio);
    {
        QPainter overlays(&picture);
        PaintNorthArrow(overlays, view, printedOverlayFactor * overlaySize_);
        PaintScaleBar(overlays, view, printedOverlayFactor * overlaySize_);
    }
    painter->drawImage(x, y, picture);
}

void CMapManage::DrawLayerToBitmap(int index)
{
    renderer_->DrawLayerIntoCache(index, convert.GetGraphPar());
}

void CMapManage::DrawSelect(QPainter* painter)
{
    if (painter == nullptr) {
        ShowOverOwner([this](QPainter& overlay) { DrawSelect(&overlay); });
    } else if (IsThreadDraw()) {
        // The picture shown is that of this view, or the last one moved into it. Without marks now, the
        // end of the render paints them.
        const GraphParameter view = convert.GetGraphPar();
        if (const QImage marks = layers_->DrawSelectionBeside(view); !marks.isNull()) {
            painter->drawImage(view.client.ToQRect().topLeft(), marks);
        }
    } else if (!layers_->TryDrawSelection(*painter, convert.GetGraphPar())) {
        // Another map holds the draw lock, and the end of its render will not repaint this one.
        mailbox_->RepeatRenderedSoon();
    }
}

} // namespace cartoview
