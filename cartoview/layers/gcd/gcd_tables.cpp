#include "cartoview/layers/gcd/gcd_tables.h"

#include "cartoview/layers/layer_database.h"
#include "platform/cp936.h"

#include <QByteArrayView>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

namespace cartoview::gcd_tables {
namespace {

CSqlStatement Compile(const CSqlDatabase& file, QByteArrayView sql, const QString& parameter)
{
    CSqlStatement statement = file.compileStatement(sql);
    statement.bind(1, platform::EncodeCp936(parameter));
    return statement;
}

/// An empty name or "无" stands for no label.
bool IsLabel(const QString& column)
{
    return !column.isEmpty() && column != "无";
}

QByteArray LabelColumn(const QString& name)
{
    return IsLabel(name) ? "entity." + QuotedName(name) : QByteArray("null");
}

/// The query for the ID and the two labels of a type's entities, open for a condition.
QByteArray SelectEntities(const CSqlDatabase& file, const QString& typeName)
{
    CSqlStatement statement =
        Compile(file, "select Label1, Label2 from AttributeTable where Entity_Name = ?;", typeName);
    const CSqlQuery names = statement.execQuery();
    return "select entity.Entity_ID, " + LabelColumn(TextField(names, 0)) + ", " +
           LabelColumn(TextField(names, 1)) + " from " + QuotedName(typeName) + " as entity";
}

GcdLabels LabelsOf(const CSqlQuery& entity)
{
    return {TextField(entity, 1), TextField(entity, 2)};
}

/// SQLite's classes of column affinity, which decide how two columns compare.
enum class Affinity { Text, Numeric, None };

/// By SQLite's rules for a declared type.
Affinity AffinityOf(QByteArrayView declaredType)
{
    const QByteArray type = declaredType.toByteArray().toUpper();
    if (type.contains("INT")) {
        return Affinity::Numeric;
    }
    if (type.contains("CHAR") || type.contains("CLOB") || type.contains("TEXT")) {
        return Affinity::Text;
    }
    return type.isEmpty() || type.contains("BLOB") ? Affinity::None : Affinity::Numeric;
}

/// Whether GPSTable is an ordinary table with rowids, by which its rows can be read in the order in which
/// a join finds them. A view or a table declared WITHOUT ROWID has none.
bool GpsTableHasRowids(const CSqlDatabase& file)
{
    const CSqlQuery table = file.execQuery("select count(*) from pragma_table_list where lower(name) = "
                                           "'gpstable' and type = 'table' and wr = 0;");
    return table.getIntField(0) != 0;
}

/// Whether the two GPS_ID columns compare without conversion and by their bytes, so that a hash of
/// their values finds what a join would.
bool GpsIdsCompareAsStored(const CSqlDatabase& file)
{
    const auto declared = [&](const char* table) {
        return AffinityOf(
            file.execQuery(QByteArray("select GPS_ID from ") + table + " limit 0;").fieldDeclType(0));
    };
    const CSqlQuery collations = file.execQuery(
        "select count(*) from sqlite_master where lower(name) in ('gpstable', 'relationtable') "
        "and sql like '%collate%';");
    return declared("GPSTable") == declared("RelationTable") && collations.getIntField(0) == 0;
}

bool IsIntegral(double value)
{
    constexpr double limit = 0x1p63;
    return value == std::trunc(value) && value >= -limit && value < limit;
}

/// GPSTable's positions by GPS_ID, matched as SQLite matches two columns that compare as stored:
/// numbers by value, texts and blobs by their bytes. NULL matches nothing. It keeps the IDs in one block
/// and finds them by open addressing, since a load spends most of its time here.
class PositionIndex {
public:
    void Add(const CSqlQuery& row, int column, const Coordinate& position)
    {
        if (!KeyOf(row, column)) {
            return;
        }
        if (2 * (entries_.size() + 1) > slots_.size()) {
            Grow();
        }
        const auto entry = static_cast<std::uint32_t>(entries_.size());
        std::uint32_t& slot = SlotOf(key_);
        if (slot == emptySlot) {
            slot = entry;
            entries_.push_back({position, Stored(key_), noEntry, entry});
        } else {
            Entry& first = entries_[slot];
            entries_[first.last].next = entry;
            first.last = entry;
            entries_.push_back({position, {}, noEntry, entry});
        }
    }

    /// In GPSTable's order.
    template <typename Visit>
    void ForEachMatch(const CSqlQuery& row, int column, const Visit& visit)
    {
        if (!KeyOf(row, column) || slots_.empty()) {
            return;
        }
        for (std::uint32_t entry = SlotOf(key_); entry != noEntry; entry = entries_[entry].next) {
            visit(entries_[entry].position);
        }
    }

private:
    static constexpr std::uint32_t noEntry = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::uint32_t emptySlot = noEntry;

    /// Where an ID's bytes lie in `keys_`.
    struct KeySpan {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    struct Entry {
        Coordinate position;
        KeySpan key;                  ///< only in the first entry of an ID
        std::uint32_t next = noEntry; ///< the next position with the same ID
        std::uint32_t last = noEntry; ///< in the first entry of an ID, its last one
    };

    /// The value's class and its bytes, in `key_`; false for NULL.
    bool KeyOf(const CSqlQuery& row, int column)
    {
        key_.clear();
        const auto append = [this](char kind, QByteArrayView bytes) {
            key_ += kind;
            key_.append(bytes.data(), bytes.size());
        };
        const auto appendNumber = [&](char kind, auto number) {
            append(kind, {reinterpret_cast<const char*>(&number), sizeof number});
        };
        switch (row.fieldDataType(column)) {
        case SqlType::Integer:
            appendNumber('i', QByteArrayView(row.getStringField(column)).toLongLong());
            return true;
        case SqlType::Float:
            if (const double value = row.getFloatField(column); IsIntegral(value)) {
                appendNumber('i', static_cast<qint64>(value));
            } else {
                appendNumber('f', value);
            }
            return true;
        case SqlType::Text:
            append('t', row.getBlobField(column));
            return true;
        case SqlType::Blob:
            append('b', row.getBlobField(column));
            return true;
        case SqlType::Null:
            break;
        }
        return false;
    }

    KeySpan Stored(std::string_view key)
    {
        const KeySpan stored{keys_.size(), key.size()};
        keys_ += key;
        return stored;
    }

    [[nodiscard]] std::string_view KeyAt(std::uint32_t entry) const
    {
        const KeySpan& key = entries_[entry].key;
        return std::string_view(keys_).substr(key.offset, key.length);
    }

    /// The slot of that ID, or the empty one where it would go.
    std::uint32_t& SlotOf(std::string_view key)
    {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t slot = std::hash<std::string_view>()(key) & mask;; slot = (slot + 1) & mask) {
            if (slots_[slot] == emptySlot || KeyAt(slots_[slot]) == key) {
                return slots_[slot];
            }
        }
    }

    void Grow()
    {
        constexpr std::size_t fewestSlots = 1024;
        std::vector<std::uint32_t> old(std::max(fewestSlots, 2 * slots_.size()), emptySlot);
        old.swap(slots_);
        for (const std::uint32_t entry : old) {
            if (entry != emptySlot) {
                SlotOf(KeyAt(entry)) = entry;
            }
        }
    }

    std::vector<Entry> entries_;
    std::string keys_;
    std::vector<std::uint32_t> slots_; ///< the first entry of each ID, by the hash of its key
    std::string key_;                  ///< of the row at hand
};

Positions ReadPositionsByHash(const CSqlDatabase& file)
{
    PositionIndex index;
    for (CSqlQuery row = file.execQuery(
             "select GPS_ID, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y from GPSTable order by rowid;");
         !row.eof(); row.nextRow()) {
        index.Add(row, 0, {row.getFloatField(1), row.getFloatField(2)});
    }
    Positions positions;
    for (CSqlQuery row = file.execQuery("select Entity_ID, GPS_ID from RelationTable order by rowid;");
         !row.eof(); row.nextRow()) {
        const QByteArrayView entityId(row.getStringField(0));
        index.ForEachMatch(row, 1, [&](const Coordinate& position) { positions.Add(entityId, position); });
    }
    positions.Finish();
    return positions;
}

/// The same by a join, for columns that SQLite compares after a conversion or by a collation, and for a
/// GPSTable without rowids.
Positions ReadPositionsByJoin(const CSqlDatabase& file)
{
    constexpr const char* sql =
        "select RelationTable.Entity_ID, GPSTable.LocalPlaneCoordinate_x, GPSTable.LocalPlaneCoordinate_y "
        "from RelationTable join GPSTable on GPSTable.GPS_ID = RelationTable.GPS_ID "
        "order by RelationTable.rowid;";
    Positions positions;
    for (CSqlQuery row = file.execQuery(sql); !row.eof(); row.nextRow()) {
        positions.Add(row.getStringField(0), {row.getFloatField(1), row.getFloatField(2)});
    }
    positions.Finish();
    return positions;
}

} // namespace

std::vector<CMap_GCDEntity> ReadEntityTypes(const CSqlDatabase& file)
{
    std::vector<CMap_GCDEntity> types;
    for (CSqlQuery row = file.execQuery("select Entity_Name, Entity_Type from AttributeTable;"); !row.eof();
         row.nextRow()) {
        types.emplace_back(static_cast<GcdType>(row.getIntField(1)), TextField(row, 0));
    }
    return types;
}

bool HasEntityType(const CSqlDatabase& file, const QString& name)
{
    return !Compile(file, "select 1 from AttributeTable where Entity_Name = ?;", name).execQuery().eof();
}

std::optional<QString> FindEntityTypeOf(const CSqlDatabase& file, const QString& id)
{
    CSqlStatement statement = Compile(file, "select Entity_Name from EntityTable where Entity_ID = ?;", id);
    const CSqlQuery row = statement.execQuery();
    return row.eof() ? std::nullopt : std::optional(TextField(row, 0));
}

int CountEntities(const CSqlDatabase& file, const QString& typeName)
{
    return file.execScalar("select count(*) from " + QuotedName(typeName));
}

void ForEachEntity(
    const CSqlDatabase& file, const QString& typeName,
    const std::function<void(QByteArrayView storedId, const QString& id, const GcdLabels& labels)>& visit)
{
    for (CSqlQuery row = file.execQuery(SelectEntities(file, typeName)); !row.eof(); row.nextRow()) {
        const char* id = row.getStringField(0);
        visit(id, platform::DecodeCp936(id), LabelsOf(row));
    }
}

GcdLabels ReadLabels(const CSqlDatabase& file, const QString& typeName, const QString& id)
{
    CSqlStatement statement =
        Compile(file, SelectEntities(file, typeName) + " where entity.Entity_ID = ?", id);
    const CSqlQuery row = statement.execQuery();
    return row.eof() ? GcdLabels() : LabelsOf(row);
}

void Positions::Add(QByteArrayView entityId, const Coordinate& position)
{
    if (!std::isfinite(position.x + position.y)) {
        return;
    }
    // Most vertices continue the entity of the one before.
    if (added_.empty() || entityId != currentId_) {
        currentId_ = entityId.toByteArray();
        auto number = numbers_.constFind(currentId_);
        if (number == numbers_.cend()) {
            number = numbers_.insert(currentId_, static_cast<std::uint32_t>(numbers_.size()));
        }
        current_ = *number;
    }
    added_.emplace_back(current_, position);
}

void Positions::Finish()
{
    starts_.assign(numbers_.size() + 1, 0);
    for (const auto& [entity, position] : added_) {
        ++starts_[entity + 1];
    }
    std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    vertices_.resize(added_.size());
    for (const auto& [entity, position] : added_) {
        vertices_[next[entity]++] = position;
    }
    added_ = {};
}

std::span<const Coordinate> Positions::Of(QByteArrayView entityId) const
{
    const auto found = numbers_.constFind(QByteArray::fromRawData(entityId.data(), entityId.size()));
    if (found == numbers_.cend()) {
        return {};
    }
    return std::span(vertices_).subspan(starts_[*found], starts_[*found + 1] - starts_[*found]);
}

Positions ReadPositions(const CSqlDatabase& file)
{
    return GpsTableHasRowids(file) && GpsIdsCompareAsStored(file) ? ReadPositionsByHash(file)
                                                                  : ReadPositionsByJoin(file);
}

std::vector<TableNeed> TablesRead(const CSqlDatabase& file)
{
    std::vector<TableNeed> tables{
        {"AttributeTable", {"Entity_Name", "Entity_Type", "Label1", "Label2"}},
        {"GPSTable", {"GPS_ID", "LocalPlaneCoordinate_x", "LocalPlaneCoordinate_y"}},
        {"RelationTable", {"GPS_ID", "Entity_ID"}},
    };
    try {
        for (const CMap_GCDEntity& type : ReadEntityTypes(file)) {
            tables.push_back(TableOf(file, type.GetEntityName()));
        }
    } catch (const CSqlException&) {
        // Then the shared tables hold the fault.
    }
    return tables;
}

TableNeed TableOf(const CSqlDatabase& file, const QString& typeName)
{
    TableNeed table{typeName, {"Entity_ID"}};
    try {
        CSqlStatement statement =
            Compile(file, "select Label1, Label2 from AttributeTable where Entity_Name = ?;", typeName);
        const CSqlQuery names = statement.execQuery();
        for (const int column : {0, 1}) {
            if (!names.eof() && IsLabel(TextField(names, column))) {
                table.columns.append(TextField(names, column));
            }
        }
    } catch (const CSqlException&) {
        // The labels are not known, but the ID is needed all the same.
    }
    return table;
}

} // namespace cartoview::gcd_tables
