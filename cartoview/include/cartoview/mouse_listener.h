#pragma once

#include "cartoview/coordinates.h"
#include "cartoview/export.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

namespace cartoview {

class CMapManage;

enum class MouseTool : int { None = 0, ZoomIn = 11, ZoomOut = 12, Pan = 13, BoxSelect = 17, Measure = 22 };

/// One mouse message, as the host hands it to a listener.
class CMouseEvent {
public:
    /// The flags are carried for the host, never read.
    CMouseEvent(CMapManage* source, QPoint point, int mouseFlags, MouseTool operate)
        : source_(source), point_(point), mouseFlags_(mouseFlags), operate_(operate)
    {
    }

    [[nodiscard]] CMapManage* GetSource() const { return source_; }
    [[nodiscard]] QPoint GetPoint() const { return point_; }
    [[nodiscard]] int GetMouseFlag() const { return mouseFlags_; }
    [[nodiscard]] MouseTool GetOperate() const { return operate_; }

private:
    CMapManage* source_;
    QPoint point_;
    int mouseFlags_;
    MouseTool operate_;
};

/// The mouse tools. Without a painter they draw over the map's owner window, from any event handler.
class CARTOVIEW_EXPORT CMouseListenerView {
public:
    void OnLButtonDown(const CMouseEvent& event, QPainter* painter = nullptr);
    void OnLButtonUp(const CMouseEvent& event);

    /// For moves with the left button held. Without the preview, panning shows a line.
    void OnMouseMove(const CMouseEvent& event, QPainter* painter = nullptr, bool panPreview = true);

    /// Ends the measurement.
    void OnCancel();

    void OnLButtonDBLClick(const CMouseEvent& /*event*/) {}
    void OnRButtonDown(const CMouseEvent& /*event*/) {}
    void OnRButtonUp(const CMouseEvent& /*event*/) {}
    void OnMouseDrag(const CMouseEvent& /*event*/) {}

private:
    void Measure(CMapManage& map, QPainter* painter);

    QPoint pressPoint_;
    std::vector<Coordinate> measured_;
    QPointer<QWidget> measureOverlay_;
};

/// Listeners by key. The current key chooses the listener, and its sub-key the tool.
class CARTOVIEW_EXPORT CMouseListenerManage {
public:
    /// The key of the listener that every map has.
    static constexpr int viewKey = 10;

    /// Null is ignored. Hands back the listener that had the key before.
    std::unique_ptr<CMouseListenerView> AddMouseListener(int key,
                                                         std::unique_ptr<CMouseListenerView> listener);

    /// Hands the listener back, if it is registered.
    std::unique_ptr<CMouseListenerView> RemoveMouseListener(const CMouseListenerView* listener);

    void RemoveMouseListener(int key) { listeners_.erase(key); }
    void RemoveAllMouseListener() { listeners_.clear(); }

    /// Returns the previous key.
    int SetMouseListenerKey(int key, MouseTool tool);
    [[nodiscard]] int GetMouseListenerKey() const { return key_; }
    [[nodiscard]] MouseTool GetMouseListenerSubKey() const { return tool_; }

    /// Null when no listener has the key.
    [[nodiscard]] CMouseListenerView* GetMouseListener() const { return Find(key_); }
    [[nodiscard]] CMouseListenerView* Find(int key) const;

private:
    int key_ = 0;
    MouseTool tool_ = MouseTool::None;
    std::map<int, std::unique_ptr<CMouseListenerView>> listeners_;
};

} // namespace cartoview
