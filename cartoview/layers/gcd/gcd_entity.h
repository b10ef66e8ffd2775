#pragma once

#include "cartoview/core/cancel_token.h"
#include "cartoview/layers/gcd/gcd_items.h"
#include "cartoview/map_config.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace cartoview {

/// One entity type of a GCD file, such as "wells" or "roads": its style, its items and those selected.
/// IDs are compared ignoring case.
class CMap_GCDEntity {
public:
    CMap_GCDEntity(GcdType type, QString name);

    [[nodiscard]] GcdType GetType() const { return type_; }
    [[nodiscard]] const QString& GetEntityName() const { return name_; }
    [[nodiscard]] GcdStyle& Style() { return style_; }

    /// Null is ignored.
    void AddData(std::unique_ptr<GcdItem> item);

    /// To be called when an item has grown.
    void UpdateData(const GcdItem& item) { extent_.Add(item.GetRange()); }

    /// Null when there is none.
    [[nodiscard]] GcdItem* GetEntityData(const QString& id) const;

    /// Empties the selection, whether or not the item is found.
    bool RemoveEntity(const QString& id);

    /// Empty without items. It does not shrink when one is removed.
    [[nodiscard]] Extent GetRange() const { return items_.empty() ? Extent() : extent_; }

    /// Of the layer's item it uses the label field, the label colour and `blendFill`. False when it stopped
    /// for `cancel`, which it asks before each item. The vertex numbers come from the glyphs, when given.
    bool OnDraw(QPainter& painter, const CMapConvert& view, const MapConfigItem& layer,
                const CancelToken& cancel, platform::GlyphCache* glyphs = nullptr) const;

    /// Replaces the selection, and returns its IDs. A click reaches as far as a mark or a line is wide.
    QStringList SelectEntity(QPoint press, QPoint release, const CMapConvert& view);
    void ClearSelection() { selection_.clear(); }
    void DrawSelected(QPainter& painter, const CMapConvert& view) const;

private:
    using Items = std::vector<std::unique_ptr<GcdItem>>;

    [[nodiscard]] Items::const_iterator Find(const QString& id) const;
    void ApplyStyle(MapPainter& map) const;

    GcdType type_;
    QString name_;
    GcdStyle style_;
    Items items_;
    Extent extent_;
    std::vector<const GcdItem*> selection_;
};

} // namespace cartoview
