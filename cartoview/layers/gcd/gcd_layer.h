#pragma once

#include "cartoview/core/layer_source.h"
#include "cartoview/layers/gcd/gcd_entity.h"
#include "cartoview/sql.h"

#include <QStringList>

#include <vector>

namespace cartoview {

/// A field collector's database of points, lines and planes. It is read once and never written; the
/// operations that add and remove change only what is shown.
///
/// Colours and widths come from the item's style database or from `GcdStyle::Default`, not from the item.
class CMap_GCD final : public LayerSource {
public:
    explicit CMap_GCD(LayerContext context);

    /// A new style database for the same file takes effect at once. One that is missing, unreadable or
    /// made for other entity types is dropped from the item.
    void SetMapItem(const MapConfigItem& item) override;

    /// Fails when the file is no GCD database; a type whose entities cannot be read is reported and left
    /// out.
    [[nodiscard]] bool Load(const LoadProgress& progress) override;

    [[nodiscard]] bool OpenFile();

    /// An error in one entity type's table is reported, and the other types are still read.
    bool LoadEntityData(const LoadProgress& progress = {});

    /// Null unless the file is open.
    [[nodiscard]] CSqlDatabase* GetDB_GCD() { return file_.isopen() ? &file_ : nullptr; }

    /// Null when there is none. Names and IDs are compared ignoring case.
    [[nodiscard]] GcdItem* GetEntityData(const QString& typeName, const QString& id);

    /// Shows a position that has been added to the file since it was loaded: a new entity's first, or the
    /// next vertex of a line or plane. False for an ID that the file lacks, and for a point's second
    /// position.
    bool AddLoadEntity(const QString& id, const Coordinate& position, bool isNew);
    void RemoveEntity(const QString& id);
    void RemoveEntityCoor(const QString& id, int index);

    [[nodiscard]] Extent GetExtent() const override;
    void Draw(QPainter& painter) override;

    void SelectEntity(QPoint press, QPoint release) override;
    void DrawSelectEntity(QPainter& painter) override;
    void ClearSelectEntity() override;
    [[nodiscard]] const QStringList& GetSetlectEntityIDArray() const { return selectedIds_; }

private:
    /// False, once the user has been told, when the work meets an SQLite error.
    template <typename Work>
    bool Reporting(const Work& work) const;

    /// Throws `CSqlException` when the file is no GCD database.
    void ReadEntities(const LoadProgress& progress);

    void AddLayer(CMap_GCDEntity entity);
    [[nodiscard]] CMap_GCDEntity* GetEntityLayer(const QString& name);
    void LoadItems(long long rowCount, const LoadProgress& progress);
    bool AddPosition(const QString& id, const Coordinate& position, bool isNew);

    void UpdateDrawStyle();
    [[nodiscard]] bool OpenStyles(CSqlDatabase& styles) const;
    void DropIcons();

    CSqlDatabase file_;
    std::vector<CMap_GCDEntity> entities_; ///< in drawing order
    QStringList selectedIds_;
};

} // namespace cartoview
