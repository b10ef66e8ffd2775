#pragma once

#include "cartoview/layers/gcd/gcd_entity.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/sql.h"

#include <QHash>

#include <functional>
#include <optional>
#include <vector>

/// Reads the tables of a GCD file (docs/formats/layer-files.md). Every failure throws `CSqlException`.
namespace cartoview::gcd_tables {

/// The vertices of each entity, by its ID.
using Positions = QHash<QString, std::vector<Coordinate>>;

/// In the file's order, and still without items.
[[nodiscard]] std::vector<CMap_GCDEntity> ReadEntityTypes(const CSqlDatabase& file);
[[nodiscard]] bool HasEntityType(const CSqlDatabase& file, const QString& name);
[[nodiscard]] std::optional<QString> FindEntityTypeOf(const CSqlDatabase& file, const QString& id);

[[nodiscard]] int CountEntities(const CSqlDatabase& file, const QString& typeName);
void ForEachEntity(const CSqlDatabase& file, const QString& typeName,
                   const std::function<void(const QString& id, const GcdLabels& labels)>& visit);

/// Empty texts for an entity that its type's table lacks.
[[nodiscard]] GcdLabels ReadLabels(const CSqlDatabase& file, const QString& typeName, const QString& id);

/// Of the whole file at once: it need have no indexes, so a query for each entity takes quadratic time.
[[nodiscard]] Positions ReadPositions(const CSqlDatabase& file);

/// What a load reads, to name what a file lacks: the tables that all types share, then each type's own
/// as far as the file tells them. Throws nothing.
[[nodiscard]] std::vector<TableNeed> TablesRead(const CSqlDatabase& file);

/// The ID and the label columns of a type's table, as far as the file tells them. Throws nothing.
[[nodiscard]] TableNeed TableOf(const CSqlDatabase& file, const QString& typeName);

} // namespace cartoview::gcd_tables
