#pragma once

#include "cartoview/layers/gcd/gcd_entity.h"
#include "cartoview/layers/gcd/key_numbers.h"
#include "cartoview/layers/gcd/numbered_groups.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/sql.h"

#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

/// Reads the tables of a GCD file (docs/formats/layer-files.md). Every failure throws `CSqlException`.
namespace cartoview::gcd_tables {

/// Positions by the bytes of an ID, each ID's in the order in which they came: the vertices of each
/// entity by its ID as the file holds them.
class Positions {
public:
    /// Appends the ID's next position; one that is not finite is left out.
    void Add(QByteArrayView id, const Coordinate& position);

    /// Ends the adding.
    void Finish();

    /// Empty for an ID without positions. Fastest when asked in the order in which the IDs came.
    [[nodiscard]] std::span<const Coordinate> Of(QByteArrayView id);

private:
    KeyNumbers ids_;                           ///< in the order in which they come
    std::uint32_t current_ = KeyNumbers::none; ///< that of the last position added
    NumberedGroups<Coordinate> positions_;     ///< by ID
    std::uint32_t found_ = KeyNumbers::none;   ///< the ID found last, a guess for the next
};

/// In the file's order, and still without items.
[[nodiscard]] std::vector<CMap_GCDEntity> ReadEntityTypes(const CSqlDatabase& file);
[[nodiscard]] bool HasEntityType(const CSqlDatabase& file, const QString& name);
[[nodiscard]] std::optional<QString> FindEntityTypeOf(const CSqlDatabase& file, const QString& id);

[[nodiscard]] int CountEntities(const CSqlDatabase& file, const QString& typeName);
/// `storedId` is the ID's bytes as the file holds them, by which `ReadPositions` finds its vertices.
void ForEachEntity(
    const CSqlDatabase& file, const QString& typeName,
    const std::function<void(QByteArrayView storedId, const QString& id, const GcdLabels& labels)>& visit);

/// Empty texts for an entity that its type's table lacks.
[[nodiscard]] GcdLabels ReadLabels(const CSqlDatabase& file, const QString& typeName, const QString& id);

/// Of the whole file at once, in the order of RelationTable's rows: the file need have no indexes, so a
/// query for each entity would take quadratic time, and a join would build an index at every load.
[[nodiscard]] Positions ReadPositions(const CSqlDatabase& file);

/// What a load reads, to name what a file lacks: the tables that all types share, then each type's own
/// as far as the file tells them. Throws nothing.
[[nodiscard]] std::vector<TableNeed> TablesRead(const CSqlDatabase& file);

/// The ID and the label columns of a type's table, as far as the file tells them. Throws nothing.
[[nodiscard]] TableNeed TableOf(const CSqlDatabase& file, const QString& typeName);

} // namespace cartoview::gcd_tables
