#include "cartoview/layers/gcd/gcd_items.h"

#include "cartoview/layers/ogr_geometry.h"

#include <algorithm>

namespace cartoview {
namespace {

constexpr int markHalfSize = 2;
constexpr int selectedMarkHalfSize = 3;
constexpr QPoint iconOffset(-10, -10);
constexpr QPoint labelOffset(0, -10);
constexpr Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;

/// Whether a path runs through the box by lying wholly in it, with some length: then the part of it that
/// lies in the box is the whole path, as OGR would find, at a fraction of the cost.
bool LiesInside(std::span<const Coordinate> vertices, const Extent& box)
{
    const bool isInside = std::ranges::all_of(
        vertices, [&box](const Coordinate& vertex) { return box.Contains(vertex.x, vertex.y); });
    const auto differs = [](const Coordinate& a, const Coordinate& b) { return a.x != b.x || a.y != b.y; };
    return isInside && std::ranges::adjacent_find(vertices, differs) != vertices.end();
}

template <typename Path>
std::unique_ptr<GcdItem> CreatePath(QString id, GcdLabels labels, std::span<const Coordinate> vertices)
{
    auto path = std::make_unique<Path>(std::move(id), std::move(labels));
    path->AddPoints(vertices);
    return path;
}

} // namespace

std::unique_ptr<GcdItem> GcdItem::Create(GcdType type, QString id, GcdLabels labels,
                                         std::span<const Coordinate> positions)
{
    if (positions.empty()) {
        return nullptr;
    }
    switch (type) {
    case GcdType::Point: {
        auto point = std::make_unique<CPointData>(std::move(id), std::move(labels));
        point->SetPoint(positions.front());
        return point;
    }
    case GcdType::Line:
        return CreatePath<CLineData>(std::move(id), std::move(labels), positions);
    case GcdType::Plane:
        return CreatePath<CPlaneData>(std::move(id), std::move(labels), positions);
    }
    return nullptr;
}

QString GcdItem::GetLabel(int field) const
{
    return field >= 0 && field < std::ssize(labels_) ? labels_[field] : QString();
}

// Points

Extent CPointData::GetRange() const
{
    return {position_.x, position_.y, position_.x, position_.y};
}

void CPointData::DrawMark(MapPainter& map, const GcdStyle& style, int halfSize) const
{
    if (style.HasIcons()) {
        map.DrawText(map.ToPixel(position_) + iconOffset, style.IconGlyph());
    } else {
        map.DrawSquare(map.ToPixel(position_), halfSize);
    }
}

void CPointData::OnDraw(MapPainter& map, const GcdStyle& style, Fill /*fill*/) const
{
    DrawMark(map, style, markHalfSize);
}

void CPointData::OnDrawSelected(MapPainter& map, const GcdStyle& style) const
{
    DrawMark(map, style, selectedMarkHalfSize);
}

void CPointData::OnDrawText(MapPainter& map, int field) const
{
    map.DrawPointLabel(map.ToPixel(position_), GetLabel(field));
}

// Lines and planes

void GcdPath::AddPoint(const Coordinate& vertex)
{
    AddPoints({&vertex, 1});
}

void GcdPath::AddPoints(std::span<const Coordinate> vertices)
{
    if (vertices.empty()) {
        return;
    }
    if (vertices_.empty()) {
        extent_ = {};
        vertices_.reserve(vertices.size());
    }
    for (const Coordinate& vertex : vertices) {
        vertices_.push_back(vertex);
        extent_.Add(vertex.x, vertex.y);
    }
}

bool GcdPath::RemovePoint(int index)
{
    if (!GetPoint(index)) {
        return false;
    }
    vertices_.erase(vertices_.begin() + index);
    return true;
}

std::optional<Coordinate> GcdPath::GetPoint(int index) const
{
    return index >= 0 && index < GetPointNum() ? std::optional(vertices_[index]) : std::nullopt;
}

void GcdPath::DrawNumbers(MapPainter& map) const
{
    map.DrawVertexNumbers(vertices_, topCentre);
}

void GcdPath::DrawLabel(MapPainter& map, const Coordinate& centre, int field) const
{
    map.DrawText(map.ToPixel(centre) + labelOffset, GetLabel(field), topCentre);
}

// Lines

LengthAndArea CLineData::GetLengthAndArea() const
{
    return {.length = MakeCurve(Vertices()).get_Length()};
}

bool CLineData::IsSelect(const Extent& box) const
{
    return IsInRange(box) &&
           (LiesInside(Vertices(), box) || RunsThrough(MakeCurve(Vertices()), MakeBox(box)));
}

void CLineData::OnDraw(MapPainter& map, const GcdStyle& /*style*/, Fill /*fill*/) const
{
    map.DrawPolyline(Vertices());
    DrawNumbers(map);
}

void CLineData::OnDrawSelected(MapPainter& map, const GcdStyle& /*style*/) const
{
    map.DrawPolyline(Vertices());
}

void CLineData::OnDrawText(MapPainter& map, int field) const
{
    if (GetPointNum() >= 2) {
        const Coordinate& first = Vertices()[0];
        const Coordinate& second = Vertices()[1];
        DrawLabel(map, {(first.x + second.x) / 2, (first.y + second.y) / 2}, field);
    }
}

// Planes

std::optional<LengthAndArea> CPlaneData::GetLengthAndArea() const
{
    if (!HasArea()) {
        return std::nullopt;
    }
    const OGRLinearRing ring = MakeRing(Vertices());
    return LengthAndArea{ring.get_Length(), ring.get_Area()};
}

bool CPlaneData::IsSelect(const Extent& box) const
{
    if (!HasArea() || !IsInRange(box)) {
        return false;
    }
    if (LiesInside(Vertices(), box)) {
        return true;
    }
    OGRLineString outline = MakeCurve(Vertices());
    outline.addPoint(outline.getX(0), outline.getY(0));
    const Coordinate centre = CentreOf(box);
    const QuietGdal quiet;
    return RunsThrough(outline, MakeBox(box)) || RingContains(MakeRing(Vertices()), centre.x, centre.y);
}

void CPlaneData::DrawFilled(MapPainter& map, Fill fill) const
{
    if (HasArea()) {
        map.DrawPolygon(Vertices(), fill);
    } else {
        map.DrawPolyline(Vertices());
    }
}

void CPlaneData::OnDraw(MapPainter& map, const GcdStyle& style, Fill fill) const
{
    if (style.filled) {
        DrawFilled(map, fill);
        DrawNumbers(map);
    } else if (HasArea()) {
        map.DrawOutline(Vertices());
        DrawNumbers(map);
    }
}

void CPlaneData::OnDrawSelected(MapPainter& map, const GcdStyle& /*style*/) const
{
    DrawFilled(map, Fill::Blend);
}

void CPlaneData::OnDrawText(MapPainter& map, int field) const
{
    if (HasArea()) {
        DrawLabel(map, CentreOf(GetRange()), field);
    }
}

} // namespace cartoview
