#include "cartoview/layers/gcd/gcd_tables.h"

#include "cartoview/layers/layer_database.h"
#include "platform/cp936.h"

#include <QByteArrayView>
#include <QtEndian>

#include <cmath>
#include <cstdint>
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
/// numbers by value, texts and blobs by their bytes. NULL matches nothing.
class PositionIndex {
public:
    void Add(const CSqlQuery& row, int column, const Coordinate& position)
    {
        if (KeyOf(row, column)) {
            byId_.Add(key_, position);
        }
    }

    /// Ends the adding.
    void Finish() { byId_.Finish(); }

    /// In GPSTable's order.
    [[nodiscard]] std::span<const Coordinate> MatchesOf(const CSqlQuery& row, int column)
    {
        return KeyOf(row, column) ? byId_.Of(key_) : std::span<const Coordinate>();
    }

private:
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
        // Big-endian with the sign flipped, so that ascending integers come in the order of `KeyNumbers`.
        const auto appendInteger = [&](qint64 value) {
            constexpr quint64 signBit = quint64(1) << 63;
            appendNumber('i', qToBigEndian(static_cast<quint64>(value) ^ signBit));
        };
        switch (row.fieldDataType(column)) {
        case SqlType::Integer:
            appendInteger(QByteArrayView(row.getStringField(column)).toLongLong());
            return true;
        case SqlType::Float:
            if (const double value = row.getFloatField(column); IsIntegral(value)) {
                appendInteger(static_cast<qint64>(value));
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

    Positions byId_;  ///< by the key of their GPS_ID
    std::string key_; ///< of the row at hand
};

Positions ReadPositionsByHash(const CSqlDatabase& file)
{
    PositionIndex index;
    for (CSqlQuery row = file.execQuery(
             "select GPS_ID, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y from GPSTable order by rowid;");
         !row.eof(); row.nextRow()) {
        index.Add(row, 0, {row.getFloatField(1), row.getFloatField(2)});
    }
    index.Finish();
    Positions positions;
    for (CSqlQuery row = file.execQuery("select Entity_ID, GPS_ID from RelationTable order by rowid;");
         !row.eof(); row.nextRow()) {
        const QByteArrayView entityId(row.getStringField(0));
        for (const Coordinate& position : index.MatchesOf(row, 1)) {
            positions.Add(entityId, position);
        }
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

void Positions::Add(QByteArrayView id, const Coordinate& position)
{
    if (!std::isfinite(position.x + position.y)) {
        return;
    }
    // An entity's vertices mostly follow one another.
    current_ = ids_.Add(std::string_view(id.data(), id.size()), current_);
    positions_.Add(current_, position);
}

void Positions::Finish()
{
    positions_.Finish(ids_.size());
}

std::span<const Coordinate> Positions::Of(QByteArrayView id)
{
    // Most files relate their positions in GPSTable's order, and list their entities in RelationTable's.
    const std::uint32_t found = ids_.Find(std::string_view(id.data(), id.size()), KeyNumbers::After(found_));
    if (found == KeyNumbers::none) {
        return {};
    }
    found_ = found;
    return positions_.Of(found);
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
