#pragma once

#include "cartoview/map_convert.h"

#include <QPolygon>

#include <vector>

class QPainter;

namespace cartoview {

/// The arrowhead of a travelling receiver. It inverts what lies beneath, so drawing it again removes it.
class PointerTrack {
public:
    void Draw(QPainter& painter, const CMapConvert& view, const Coordinate& position, bool redraw);

    /// For a picture that was painted anew, and so no longer shows the arrowhead.
    void Restore(QPainter& painter, const CMapConvert& view);

    void ForgetOutline() { outline_.clear(); }

private:
    [[nodiscard]] bool HasDirection() const { return track_.size() == 2; }

    std::vector<Coordinate> track_; ///< the previous and the current position
    QPolygon outline_;              ///< closed; empty when none is shown
};

} // namespace cartoview
