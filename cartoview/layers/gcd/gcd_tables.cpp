#include "cartoview/layers/gcd/gcd_tables.h"

#include "cartoview/layers/layer_database.h"
#include "platform/cp936.h"

#include <cmath>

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

void ForEachEntity(const CSqlDatabase& file, const QString& typeName,
                   const std::function<void(const QString& id, const GcdLabels& labels)>& visit)
{
    for (CSqlQuery row = file.execQuery(SelectEntities(file, typeName)); !row.eof(); row.nextRow()) {
        visit(TextField(row, 0), LabelsOf(row));
    }
}

GcdLabels ReadLabels(const CSqlDatabase& file, const QString& typeName, const QString& id)
{
    CSqlStatement statement =
        Compile(file, SelectEntities(file, typeName) + " where entity.Entity_ID = ?", id);
    const CSqlQuery row = statement.execQuery();
    return row.eof() ? GcdLabels() : LabelsOf(row);
}

Positions ReadPositions(const CSqlDatabase& file)
{
    constexpr const char* sql =
        "select RelationTable.Entity_ID, GPSTable.LocalPlaneCoordinate_x, GPSTable.LocalPlaneCoordinate_y "
        "from RelationTable join GPSTable on GPSTable.GPS_ID = RelationTable.GPS_ID "
        "order by RelationTable.rowid;";
    Positions positions;
    for (CSqlQuery row = file.execQuery(sql); !row.eof(); row.nextRow()) {
        const Coordinate position{row.getFloatField(1), row.getFloatField(2)};
        if (std::isfinite(position.x + position.y)) {
            positions[TextField(row, 0)].push_back(position);
        }
    }
    return positions;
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
