#include "cartoview/layers/gcd/gcd_tables.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

namespace cartoview {
namespace {

using Vertices = std::vector<std::pair<double, double>>;

struct Schema {
    const char* name;
    const char* gpsTable;
    const char* relationTable;
    /// Of GPSTable's rows that match the same RelationTable row, as a join finds them.
    const char* tieOrder = "GPSTable.rowid";
};

/// A join of the two tables is the judge: the positions of an entity are the GPSTable rows whose GPS_ID
/// SQLite finds equal to those of its RelationTable rows, in the order of the latter.
std::map<std::string, Vertices> Joined(const CSqlDatabase& file, const char* tieOrder)
{
    std::map<std::string, Vertices> joined;
    for (CSqlQuery row = file.execQuery(QByteArray("select RelationTable.Entity_ID, LocalPlaneCoordinate_x, "
                                                   "LocalPlaneCoordinate_y from RelationTable "
                                                   "join GPSTable on GPSTable.GPS_ID = RelationTable.GPS_ID "
                                                   "order by RelationTable.rowid, ") +
                                        tieOrder + ";");
         !row.eof(); row.nextRow()) {
        joined[row.getStringField(0)].emplace_back(row.getFloatField(1), row.getFloatField(2));
    }
    return joined;
}

Vertices Read(gcd_tables::Positions& positions, const std::string& id)
{
    Vertices read;
    for (const Coordinate& position : positions.Of(QByteArrayView(id.data(), std::ssize(id)))) {
        read.emplace_back(position.x, position.y);
    }
    return read;
}

class GcdPositions : public support::Sandbox, public testing::WithParamInterface<Schema> {
protected:
    /// The two tables of the schema, with those rows.
    void Write(const char* rows)
    {
        file_.open(Path("field.gcd").toUtf8());
        file_.execDML(QByteArray("create table GPSTable") + GetParam().gpsTable + ";" +
                      "create table RelationTable" + GetParam().relationTable + ";" + rows);
    }

    /// Of entities E1 to E11.
    void ExpectWhatAJoinMatches()
    {
        gcd_tables::Positions positions = gcd_tables::ReadPositions(file_);
        const std::map<std::string, Vertices> joined = Joined(file_, GetParam().tieOrder);
        for (int entity = 1; entity <= 11; ++entity) {
            const std::string id = "E" + std::to_string(entity);
            const auto judged = joined.find(id);
            EXPECT_EQ(Read(positions, id), judged == joined.end() ? Vertices() : judged->second) << id;
        }
    }

    CSqlDatabase file_;
};

// GPS IDs of every storage class, some twice in GPSTable, some NULL, and an entity whose rows are apart.
TEST_P(GcdPositions, MatchWhatAJoinMatches)
{
    Write(R"(
        insert into GPSTable values(1, 10, 11), ('1', 12, 13), (1.0, 14, 15), (2.5, 16, 17), ('2.5', 18, 19),
            ('a', 20, 21), ('A', 22, 23), ('a', 24, 25), (null, 26, 27), (x'61', 28, 29), (' 3', 30, 31), (3, 32, 33),
            (9007199254740993, 34, 35);
        insert into RelationTable values('a', 'E1'), (1, 'E2'), ('1', 'E3'), (2.5, 'E4'), ('A', 'E1'),
            (null, 'E5'), (x'61', 'E6'), (3, 'E7'), ('3', 'E8'), (9007199254740993, 'E9'), ('missing', 'E10'),
            ('1.0', 'E11'), ('a', 'E1');)");
    ExpectWhatAJoinMatches();
    gcd_tables::Positions positions = gcd_tables::ReadPositions(file_);
    EXPECT_THAT(Read(positions, "E1"), testing::SizeIs(testing::Ge(5)));
}

// IDs that ascend in GPSTable and among the entities, related partly in their order and partly not.
TEST_P(GcdPositions, MatchWhatAJoinMatchesWhereIdsAscend)
{
    Write(R"(
        insert into GPSTable values(0, 8, 9), (1, 10, 11), (2, 12, 13), (3, 14, 15), (4, 16, 17), (5, 18, 19),
            (6, 20, 21), (7, 22, 23), (8, 24, 25), (9, 26, 27), (10, 28, 29), (11, 30, 31), (12, 32, 33);
        insert into RelationTable values(1, 'E1'), (2, 'E1'), (3, 'E1'), (9, 'E2'), (4, 'E2'), (12, 'E3'),
            (13, 'E4'), (5, 'E5'), (5, 'E5'), (6, 'E6'), (0, 'E6'), (7, 'E7'), (11, 'E8'), (10, 'E9'), ('8', 'E9'),
            (1, 'E11');)");
    ExpectWhatAJoinMatches();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfColumn, GcdPositions,
    testing::Values(
        Schema{"Text", "(GPS_ID text, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y)",
               "(GPS_ID text, Entity_ID text)"},
        Schema{"Integer", "(GPS_ID integer, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y)",
               "(GPS_ID int, Entity_ID text)"},
        Schema{"Untyped", "(GPS_ID, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y)", "(GPS_ID, Entity_ID)"},
        Schema{"TextAndInteger", "(GPS_ID text, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y)",
               "(GPS_ID integer, Entity_ID)"},
        Schema{"TextAndUntyped", "(GPS_ID varchar(20), LocalPlaneCoordinate_x, LocalPlaneCoordinate_y)",
               "(GPS_ID, Entity_ID)"},
        Schema{"Real", "(GPS_ID real, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y)",
               "(GPS_ID numeric, Entity_ID)"},
        Schema{"IgnoringCase", "(GPS_ID text collate nocase, LocalPlaneCoordinate_x, LocalPlaneCoordinate_y)",
               "(GPS_ID text, Entity_ID)"},
        Schema{"WithoutRowid",
               "(GPS_ID text, LocalPlaneCoordinate_x primary key, LocalPlaneCoordinate_y) without rowid",
               "(GPS_ID text, Entity_ID)", "GPSTable.LocalPlaneCoordinate_x"}),
    [](const testing::TestParamInfo<Schema>& schema) { return std::string(schema.param.name); });

} // namespace
} // namespace cartoview
