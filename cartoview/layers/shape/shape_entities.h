#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/layers/map_painter.h"
#include "cartoview/shape_fill_colors.h"

#include <QString>

#include <optional>
#include <span>

/// The parts of a shape layer's features, in shape coordinates. They borrow their vertices from its store.
namespace cartoview {

/// Single precision, so that large files fit in memory: a northing is up to 0.25 m off.
struct ShapeVertex {
    float x = 0; ///< north
    float y = 0; ///< east

    bool operator==(const ShapeVertex&) const = default;
};

struct CMap_ShapePoint {
    ShapeVertex position;

    /// Empty when the label would lie outside the range.
    [[nodiscard]] std::optional<Coordinate> GetTextPos(const Extent& range) const;
};

struct CMap_ShapeLine {
    std::span<const ShapeVertex> vertices;

    /// The middle of the first segment; empty when that lies outside the range.
    [[nodiscard]] std::optional<Coordinate> GetTextPos(const Extent& range) const;
};

/// A polygon without its holes.
struct CMap_ShapePlane {
    std::span<const ShapeVertex> vertices; ///< the last repeats the first
    FillColor fillColor = noFillColor;

    /// Amid the vertices that lie in the range; empty when none does. `refine` moves it on towards those
    /// corners of the range that the polygon covers, which costs four more passes over the vertices.
    [[nodiscard]] std::optional<Coordinate> GetTextPos(const Extent& range, bool refine) const;

    [[nodiscard]] bool PointInPlane(double x, double y) const;
};

struct CMap_ShapeText {
    Coordinate position;
    QString text;

    void Draw(MapPainter& painter) const;
};

} // namespace cartoview
