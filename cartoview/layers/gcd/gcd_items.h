#pragma once

#include "cartoview/core/extent.h"
#include "cartoview/layers/gcd/gcd_style.h"
#include "cartoview/layers/map_painter.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace cartoview {

/// The texts for label fields 0 and 1.
using GcdLabels = std::array<QString, 2>;

/// One surveyed point, line or plane. It draws with the pen, brush and font that its entity type has set.
class GcdItem {
public:
    GcdItem(QString id, GcdLabels labels) : id_(std::move(id)), labels_(std::move(labels)) {}
    virtual ~GcdItem() = default;
    Q_DISABLE_COPY_MOVE(GcdItem)

    /// Null without a position or for an unknown type. A point takes the first position.
    [[nodiscard]] static std::unique_ptr<GcdItem> Create(GcdType type, QString id, GcdLabels labels,
                                                         std::span<const Coordinate> positions);

    [[nodiscard]] const QString& GetEntityID() const { return id_; }

    /// Empty for any field but 0 and 1.
    [[nodiscard]] QString GetLabel(int field) const;

    [[nodiscard]] virtual Extent GetRange() const = 0;
    [[nodiscard]] bool IsInRange(const Extent& range) const { return GetRange().Intersects(range); }

    /// Whether a pick with that box hits it.
    [[nodiscard]] virtual bool IsSelect(const Extent& box) const = 0;

    virtual void OnDraw(MapPainter& map, const GcdStyle& style, Fill fill) const = 0;
    virtual void OnDrawSelected(MapPainter& map, const GcdStyle& style) const = 0;
    virtual void OnDrawText(MapPainter& map, int field) const = 0;

private:
    QString id_;
    GcdLabels labels_;
};

class CPointData final : public GcdItem {
public:
    using GcdItem::GcdItem;

    void SetPoint(const Coordinate& position) { position_ = position; }
    [[nodiscard]] const Coordinate& GetPoint() const { return position_; }

    [[nodiscard]] Extent GetRange() const override;
    [[nodiscard]] bool IsSelect(const Extent& box) const override { return IsInRange(box); }

    void OnDraw(MapPainter& map, const GcdStyle& style, Fill fill) const override;
    void OnDrawSelected(MapPainter& map, const GcdStyle& style) const override;
    void OnDrawText(MapPainter& map, int field) const override;

private:
    void DrawMark(MapPainter& map, const GcdStyle& style, int halfSize) const;

    Coordinate position_;
};

struct LengthAndArea {
    double length = 0;
    double area = 0;
};

/// What lines and planes share. The extent grows with each vertex, and stays when some are removed.
class GcdPath : public GcdItem {
public:
    using GcdItem::GcdItem;

    void AddPoint(const Coordinate& vertex);
    void AddPoints(std::span<const Coordinate> vertices);
    bool RemovePoint(int index);
    void Destroy() { vertices_.clear(); }

    [[nodiscard]] std::optional<Coordinate> GetPoint(int index) const;
    [[nodiscard]] int GetPointNum() const { return static_cast<int>(vertices_.size()); }

    [[nodiscard]] Extent GetRange() const override { return extent_; }

protected:
    [[nodiscard]] const std::vector<Coordinate>& Vertices() const { return vertices_; }
    void DrawNumbers(MapPainter& map) const;
    void DrawLabel(MapPainter& map, const Coordinate& centre, int field) const;

private:
    std::vector<Coordinate> vertices_;
    Extent extent_;
};

class CLineData final : public GcdPath {
public:
    using GcdPath::GcdPath;

    [[nodiscard]] LengthAndArea GetLengthAndArea() const;

    /// Some stretch of it lies in the box.
    [[nodiscard]] bool IsSelect(const Extent& box) const override;

    void OnDraw(MapPainter& map, const GcdStyle& style, Fill fill) const override;
    void OnDrawSelected(MapPainter& map, const GcdStyle& style) const override;

    /// In the middle of the first segment.
    void OnDrawText(MapPainter& map, int field) const override;
};

class CPlaneData final : public GcdPath {
public:
    using GcdPath::GcdPath;

    /// The perimeter and the area; empty with fewer than three vertices.
    [[nodiscard]] std::optional<LengthAndArea> GetLengthAndArea() const;

    /// Its outline runs through the box, or the box's centre lies in it.
    [[nodiscard]] bool IsSelect(const Extent& box) const override;

    void OnDraw(MapPainter& map, const GcdStyle& style, Fill fill) const override;
    void OnDrawSelected(MapPainter& map, const GcdStyle& style) const override;

    /// In the middle of the extent.
    void OnDrawText(MapPainter& map, int field) const override;

private:
    [[nodiscard]] bool HasArea() const { return GetPointNum() >= 3; }
    void DrawFilled(MapPainter& map, Fill fill) const;
};

} // namespace cartoview
