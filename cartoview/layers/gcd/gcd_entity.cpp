#include "cartoview/layers/gcd/gcd_entity.h"

#include "cartoview/layers/view_extent.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace cartoview {
namespace {

constexpr int vertexNumberHeight = 13;
constexpr ColorRef selectedIconColor = MakeColorRef(255, 0, 0);

/// Along an axis on which a drag is shorter than `shortestDrag`, it picks this far about the press.
struct ClickReach {
    int shortestDrag = 0;
    int before = 0;
    int after = 0;

    [[nodiscard]] std::pair<int, int> Widen(int press, int release) const
    {
        return std::abs(press - release) < shortestDrag ? std::pair(press - before, press + after)
                                                        : std::pair(press, release);
    }
};

ClickReach ReachOf(GcdType type, const GcdStyle& style)
{
    constexpr ClickReach icon{.shortestDrag = 6, .before = 5, .after = 15};
    constexpr ClickReach square{.shortestDrag = 6, .before = 3, .after = 3};
    constexpr ClickReach line{.shortestDrag = 3, .before = 2, .after = 2};
    if (type == GcdType::Point) {
        return style.HasIcons() ? icon : square;
    }
    return type == GcdType::Line ? line : ClickReach();
}

} // namespace

CMap_GCDEntity::CMap_GCDEntity(GcdType type, QString name)
    : type_(type), name_(std::move(name)), style_(GcdStyle::Default(type))
{
}

void CMap_GCDEntity::AddData(std::unique_ptr<GcdItem> item)
{
    if (item) {
        extent_ = GetRange();
        UpdateData(*item);
        items_.push_back(std::move(item));
    }
}

CMap_GCDEntity::Items::const_iterator CMap_GCDEntity::Find(const QString& id) const
{
    return std::ranges::find_if(
        items_, [&](const auto& item) { return item->GetEntityID().compare(id, Qt::CaseInsensitive) == 0; });
}

GcdItem* CMap_GCDEntity::GetEntityData(const QString& id) const
{
    const auto found = Find(id);
    return found == items_.end() ? nullptr : found->get();
}

bool CMap_GCDEntity::RemoveEntity(const QString& id)
{
    ClearSelection();
    const auto found = Find(id);
    if (found == items_.end()) {
        return false;
    }
    items_.erase(found);
    return true;
}

void CMap_GCDEntity::ApplyStyle(MapPainter& map) const
{
    map.SetTextColor(style_.color);
    if (type_ != GcdType::Point) {
        map.SetPen(style_.color, style_.size, style_.penStyle);
        map.SetBrush(style_.fillColor);
        map.SetFont(MapFont(vertexNumberHeight, QFont::Light));
    } else if (style_.HasIcons()) {
        map.SetFont(style_.IconFont());
    } else {
        map.SetBrush(style_.color);
    }
}

bool CMap_GCDEntity::OnDraw(QPainter& painter, const CMapConvert& view, const MapConfigItem& layer,
                            const CancelToken& cancel, platform::GlyphCache* glyphs) const
{
    const Extent window = VisibleExtent(view);
    std::vector<const GcdItem*> visible;
    for (const auto& item : items_) {
        if (item->IsInRange(window)) {
            visible.push_back(item.get());
        }
    }
    {
        MapPainter shapes(painter, view);
        shapes.SetCancellation(cancel);
        shapes.SetGlyphs(glyphs);
        ApplyStyle(shapes);
        for (const GcdItem* item : visible) {
            if (cancel.IsCancelled()) {
                return false;
            }
            item->OnDraw(shapes, style_, layer.blendFill ? Fill::Blend : Fill::Opaque);
        }
    }
    MapPainter labels(painter, view);
    labels.SetTextColor(layer.labelColor);
    for (const GcdItem* item : visible) {
        if (cancel.IsCancelled()) {
            return false;
        }
        item->OnDrawText(labels, layer.labelField);
    }
    return true;
}

QStringList CMap_GCDEntity::SelectEntity(QPoint press, QPoint release, const CMapConvert& view)
{
    const ClickReach reach = ReachOf(type_, style_);
    const auto [left, right] = reach.Widen(press.x(), release.x());
    const auto [top, bottom] = reach.Widen(press.y(), release.y());
    const Extent box = ExtentBetween(view, {left, top}, {right, bottom});

    ClearSelection();
    QStringList ids;
    for (const auto& item : items_) {
        if (item->IsSelect(box)) {
            selection_.push_back(item.get());
            ids.append(item->GetEntityID());
        }
    }
    return ids;
}

void CMap_GCDEntity::DrawSelected(QPainter& painter, const CMapConvert& view) const
{
    if (selection_.empty()) {
        return;
    }
    MapPainter map(painter, view);
    map.SetHighlight();
    if (style_.HasIcons()) {
        map.SetFont(style_.IconFont());
        map.SetTextColor(selectedIconColor);
    }
    for (const GcdItem* item : selection_) {
        item->OnDrawSelected(map, style_);
    }
}

} // namespace cartoview
