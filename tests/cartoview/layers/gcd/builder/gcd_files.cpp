#include "tests/cartoview/layers/gcd/builder/gcd_files.h"

#include "cartoview/sql.h"

#include <fmt/format.h>
#include <string_view>

namespace cartoview {
namespace {

/// A file of one plane type: `positions` selects GPS_ID, x and y from a table `Number(n)` of `count`
/// rows, and `entity` gives the entity of the position `GPS_ID`.
MapConfigItem WriteOneType(const QString& path, std::string_view type, long long count,
                           std::string_view positions, std::string_view entity)
{
    CSqlDatabase file;
    file.open(path.toUtf8());
    file.execDML(fmt::format(R"(
        create table AttributeTable(Entity_Name, Entity_Type, Label1, Label2);
        create table {0}(Entity_ID text);
        create table GPSTable(GPS_ID integer, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y);
        create table RelationTable(GPS_ID integer, Entity_ID text);
        insert into AttributeTable values('{0}', 2, '', '');
        with recursive Number(n) as (select 0 union all select n + 1 from Number limit {1})
            insert into GPSTable {2} from Number;
        insert into RelationTable select GPS_ID, {3} from GPSTable;
        insert into {0} select distinct Entity_ID from RelationTable;)",
                             type, count, positions, entity)
                     .c_str());
    return {.path = path, .kind = LayerKind::Gcd, .visible = true, .selectable = true};
}

} // namespace

MapConfigItem WriteSquares(const QString& path, const SquareGrid& grid)
{
    // Corners 0 to 3 go round from the south-west corner: east, then north-east, then north.
    const std::string positions = fmt::format(
        "select n, {0} + (n / 4 / {2} % {3}) * {4} + (case when n % 4 in (2, 3) then {6} else 0 end), "
        "{1} + (n / 4 % {2}) * {5} + (case when n % 4 in (1, 2) then {6} else 0 end)",
        grid.north, grid.east, grid.columns, grid.rows, grid.rowStep, grid.columnStep, grid.side);
    return WriteOneType(path, "Parcel", 4LL * grid.count, positions, "'P' || (GPS_ID / 4)");
}

MapConfigItem WriteRing(const QString& path, int count, double north, double east, double radius)
{
    const std::string positions =
        fmt::format("select n, {0} + {2} * sin(n * 2 * pi() / {3}), {1} + {2} * cos(n * 2 * pi() / {3})",
                    north, east, radius, count);
    return WriteOneType(path, "Field", count, positions, "'F'");
}

} // namespace cartoview
