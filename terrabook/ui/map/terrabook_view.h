#pragma once

#include "cartoview/map_manage.h"
#include "platform/desktop/glyph_cache.h"
#include "terrabook/ui/map/entity_hit.h"

#include <QWidget>

#include <functional>

namespace terrabook {

class Project;

/// The map: the loaded entities over Cartoview's layers, with the mouse tools.
class CTerrabookView : public QWidget {
public:
    /// Both must outlive the view.
    CTerrabookView(const Project& project, const ConfigSettings& settings, QWidget* parent = nullptr);

    /// A click has selected an entity, or has dropped the selection.
    std::function<void(const std::optional<EntityHit>& hit)> onSelection = [](const auto&) {};
    std::function<void(const QString& path)> onFileDropped = [](const auto&) {};
    std::function<void(cartoview::MouseTool tool)> onToolChanged = [](auto) {};

    /// Drops the selection and shows all that is loaded now.
    void OnEntitiesChanged();

    /// After a change of what the settings show, or of their colours.
    void Refresh();

    /// Reads the layers anew in the coordinate system of the settings. Those that fail now are told of
    /// and left out.
    void OnCoordinateSystemChanged();

    /// Beneath those that are there. Those that cannot be loaded are told of and left out.
    void AddLayers(const cartoview::CMapConfig& layers);

    /// Fits the entities into the window, or without any the layers.
    void ZoomToData();
    void ZoomToLayers();

    /// A zoom tool is refused at the limit of the scale.
    void OnZoomIn();
    void OnZoomOut();
    void OnPan();
    void OnBoxSelect();

    /// The picture for the screen, the printer and the image file, in the window's pixels.
    void OnDraw(QPainter& painter);

    [[nodiscard]] const cartoview::CMapManage& Map() const { return map_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void Fit(const cartoview::RangeData& box);

    /// The files of the layers that could not be loaded, each with its reason, in one message.
    static void ShowFailures(const std::vector<cartoview::LayerFailure>& failures);
    void SetTool(cartoview::MouseTool tool);
    void ShowToolCursor(bool buttonDown);
    void Select(QPoint click);

    [[nodiscard]] cartoview::MouseTool Tool();
    [[nodiscard]] cartoview::CMouseListenerView& Listener();
    [[nodiscard]] cartoview::CMouseEvent MapEvent(const QMouseEvent& event);

    const Project& project_;
    const ConfigSettings& settings_;
    cartoview::CMapManage map_;
    platform::GlyphCache labels_;
    std::optional<EntityHit> selection_;
    bool fitPending_ = true; ///< the window has its size only when it is first painted
    int wheelAngle_ = 0;     ///< turned, but less than a notch
};

} // namespace terrabook
