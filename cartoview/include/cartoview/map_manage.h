#pragma once

#include "cartoview/layer_failure.h"
#include "cartoview/map_config.h"
#include "cartoview/map_convert.h"
#include "cartoview/map_layer.h"
#include "cartoview/mouse_listener.h"
#include "cartoview/progress.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <mutex>

namespace cartoview {

class CMap_Shape;
class LayerStack;
class Mailbox;
class PointerTrack;
class Renderer;
class WindowOverlay;

/// A map in a host's window. The layers are drawn on a thread of its own into a cached picture, which
/// the host's paint event composes:
///
///     map.SetClientRect(ClientRect::From(rect()));
///     painter.fillRect(rect(), ToQColor(map.convert.GetBackGroundColor()));
///     map.OnDraw(&painter);
///     map.DrawSelect(&painter);
///
/// Every call belongs on the user-interface thread, and none waits for a render: one that needs the layers
/// makes a render under way let go of them at its next entity and start again afterwards.
class CARTOVIEW_EXPORT CMapManage {
public:
    CMapManage();
    ~CMapManage();
    Q_DISABLE_COPY_MOVE(CMapManage)

    /// The view. Changing it here starts no render.
    CMapConvert convert;

    /// Nothing is rendered without an owner. With `invalidate` it is repainted after each render.
    void SetOwnerView(QWidget* view, bool invalidate = true);
    void SetOwnerDialog(QWidget* dialog, bool invalidate = true);
    [[nodiscard]] QWidget* GetOwnerView() const { return ownerIsDialog_ ? nullptr : owner_.data(); }
    [[nodiscard]] QWidget* GetOwnerDialog() const { return ownerIsDialog_ ? owner_.data() : nullptr; }

    [[nodiscard]] CMouseListenerManage* GetMouseListenerManage() { return &listeners_; }

    // Layers

    /// Keeps the layers whose paths stay, loads the others, leaves out those that fail, and clears the
    /// items' `reload`. Returns the items that failed, for the host to show; what the layers that loaded
    /// have to tell the user is shown before this returns.
    std::vector<LayerFailure> SetMapConfig(CMapConfig& config, const LoadProgress& progress = {});
    [[nodiscard]] CMapConfig GetMapConfig() const;
    [[nodiscard]] int GetLayerCount() const;

    /// Null when there is none; valid until the next `SetMapConfig`. Paths are sought from the last layer.
    [[nodiscard]] const CMapLayer* GetMapLayer(int index) const;
    [[nodiscard]] const CMapLayer* GetMapLayer(const QString& path) const;
    [[nodiscard]] CMap_Shape* GetShapeLayer(int index) const;
    [[nodiscard]] CMap_Shape* GetShapeLayer(const QString& path) const;

    /// The draw lock, which keeps every render off the layers while the host works on a shape layer. A
    /// render under way lets go of it at once and starts again after it. No map may be destroyed while it
    /// is held.
    [[nodiscard]] static std::unique_lock<std::recursive_mutex> LockLayers();

    /// A render under way goes on with its picture, as it does for a selection by the mouse tool.
    void ClearSelect();

    // The survey system, into which layers of geographic data convert. Changing it starts no render.

    void SetSurveyDestinationEllipsoid(double a, double inverseFlattening);
    void SetSurveyDestinationEllipsoid(const EllipsoidParameter& ellipsoid);
    [[nodiscard]] EllipsoidParameter GetSurveyDestinationEllipsoid() const;

    void SetSurveyProjection(ProjectionType type, double falseNorthing, double falseEasting,
                             double centralMeridian, double scale, double standardParallel1,
                             double standardParallel2, double originLatitude, double projectionHeight);
    void SetSurveyProjection(const ProjectParameter& projection);
    [[nodiscard]] ProjectParameter GetSurveyProjection() const;

    // Drawing. A null painter stands for the owner window. Outside its paint event, what is drawn there
    // covers the window until the view or the layers change, the mouse button is released or a modal
    // dialog opens.

    /// The cached picture, with its background transparent, and the north arrow and scale bar.
    void OnDraw(QPainter* painter, int x = 0, int y = 0);

    /// Renders the whole view here and now, enlarged to fit the size of `target`: for printing.
    void OnDraw(QPainter* painter, const ClientRect& target, int x, int y);

    /// Shows the cached picture, shifted, in the owner window.
    void Draw_ToView(int dx, int dy);

    /// Draws a visible layer over the cached picture.
    void DrawLayerToBitmap(int index);

    /// The marks of the selection over the picture shown, also while a render runs, unless it is inside
    /// an entity that takes longer than a frame.
    void DrawSelect(QPainter* painter);

    /// True until the last render asked for is done.
    [[nodiscard]] bool IsThreadDraw() const;

    // Navigation

    /// A map that has been asked to render does so again when the rectangle changes.
    void SetClientRect(const ClientRect& client);

    /// True when it started a render. Values that are not finite, or change nothing, are ignored.
    bool SetStartCorAndScale(const Coordinate& start, double scale, bool redraw);

    /// The view that shows a box. False, with the outputs untouched, for an empty box or window.
    bool CalScale(double xMin, double yMin, double xMax, double yMax, Coordinate& start, double& scale) const;
    void SetMapRect(double xMin, double yMin, double xMax, double yMax);

    /// The extent of the visible layers and, with `merge`, of the box passed in. False when there is none.
    bool GetMapRect(double& xMin, double& yMin, double& xMax, double& yMax, bool merge) const;

    /// The present scale, or the bottom image layer's size of a pixel if that is larger.
    [[nodiscard]] double GetMaxScale() const;
    void SetCenter(double x, double y, bool useMaxScale);

    /// Centres the view on a point that lies outside it, and says whether it did.
    bool ComputeStartCor(const Coordinate& point);

    /// By a box, or by one step about the point when the drag is no more than 5 pixels wide or high.
    /// Zooming in stops at 5 mm per pixel; only a box is then answered with false.
    bool ZoomIn(QPoint down, QPoint up);
    bool ZoomOut(QPoint down, QPoint up);
    bool Move(QPoint from, QPoint to);

    [[nodiscard]] static int GetDistance(QPoint a, QPoint b);

    // Overlays

    /// Pixels, of the scale bar too; 0 or less hides both.
    void SetNorthPointerSize(int size) { overlaySize_ = size; }

    /// Only kept: the arrow is always in the top-right corner.
    void SetNorthPointerLeft(bool left) { northPointerLeft_ = left; }

    /// A size of 0 or less stands for the one set.
    void DrawNorthPointer(QPainter& painter, int size = -1) const;
    void DrawScale(QPainter& painter, int size = -1) const;

    /// Moves the arrowhead of a travelling receiver, on a raster image: it inverts the pixels beneath.
    /// The first two positions are only recorded. With `redraw` the position is not used.
    void DrawPointer(QPainter& painter, const Coordinate& position, bool redraw);

    /// Draws the arrowhead again after the picture beneath it was painted anew.
    void DrawPointer_OnPaint(QPainter& painter);

    /// Forgets the arrowhead that was drawn, but not the track.
    void ClearPointer();

    /// With the painter's pen.
    static void DrawCircle(QPainter& painter, QPoint centre, int radius);
    void DrawLine(QPainter& painter, QPoint a, QPoint b) const;

    /// Clips a line to the client rectangle, all four edges included. Outside it, both ends become
    /// (-1000, -1000).
    bool JudgeLineInRect(QPoint a, QPoint b, QPoint& clippedA, QPoint& clippedB) const;

    /// Where a point lies outside a rectangle: the sum of 1 for left, 2 right, 4 above and 8 below.
    [[nodiscard]] static int EnCode(QPoint point, const ClientRect& rect);

private:
    friend class CMouseListenerView;

    enum class Preview { None, Cache };

    void SetOwner(QWidget* owner, bool isDialog, bool invalidate);
    void InvalidateOwner();
    void RequestRender(Preview preview = Preview::None);
    void OnRendered();
    void SelectEntity(QPoint press, QPoint release);

    bool StoreView(const Coordinate& start, double scale);
    void ChangeView(const Coordinate& start, double scale, Preview preview);
    void ZoomAbout(QPoint pixel, double scale, Preview preview);
    [[nodiscard]] int OverlaySize(int size) const;

    /// Returns the widget that shows the figure: null without an owner, and within its paint event.
    QWidget* ShowOverOwner(std::function<void(QPainter&)> figure);
    void UncoverOwner();

    QPointer<QWidget> owner_;
    bool ownerIsDialog_ = false;
    bool invalidateOwner_ = true;
    bool renderWanted_ = false;
    int overlaySize_ = 28;
    bool northPointerLeft_ = false;
    CMouseListenerManage listeners_;
    std::unique_ptr<PointerTrack> pointer_;
    QPointer<WindowOverlay> overlay_; ///< a child of the owner

    // Each uses those before it, and is destroyed before them.
    std::unique_ptr<Mailbox> mailbox_;
    std::unique_ptr<LayerStack> layers_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace cartoview
