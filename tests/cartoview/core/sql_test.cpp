#include "cartoview/sql.h"
#include "tests/support/sandbox.h"

#include <cmath>
#include <numeric>
#include <vector>

namespace cartoview {
namespace {

/// The message of the exception that the action throws.
template <typename Action>
std::string ErrorOf(const Action& action)
{
    try {
        static_cast<void>(action());
    } catch (const CSqlException& error) {
        return error.errorMessage();
    }
    return "no error";
}

std::string LayerError(const std::string& detail)
{
    return "SQL_LAYER_ERROR[1000]: " + detail;
}

class Sql : public support::Sandbox {
protected:
    Sql()
    {
        database.open(Path("测量.db").toUtf8());
        database.execDML("create table point(id integer primary key, name text, north real, photo blob);"
                         "insert into point values(1, '桩1', 3320000.125, x'00ff27'), (2, null, null, null)");
    }

    CSqlDatabase database;
};

TEST_F(Sql, AQueryReadsEveryTypeByIndexAndName)
{
    CSqlQuery query;
    query = database.execQuery("select * from point order by id");
    ASSERT_EQ(query.numFields(), 4);
    EXPECT_STREQ(query.fieldName(2), "north");
    EXPECT_STRCASEEQ(query.fieldDeclType(2), "real");
    EXPECT_EQ(query.fieldDataType(3), SqlType::Blob);
    EXPECT_EQ(query.getIntField(0), 1);
    EXPECT_STREQ(query.getStringField("name"), "桩1");
    EXPECT_EQ(query.getFloatField("north"), 3320000.125);
    EXPECT_EQ(query.getBlobField("photo").toByteArray().toHex(), "00ff27");

    query.nextRow();
    EXPECT_EQ(query.fieldValue(1), nullptr);
    EXPECT_STREQ(query.getStringField(1, "-"), "-");
    EXPECT_EQ(query.getIntField(2, -1), -1);
    EXPECT_EQ(query.getFloatField(2, 0.5), 0.5);
    EXPECT_TRUE(query.getBlobField(3).isEmpty());

    query.nextRow();
    query.nextRow();
    EXPECT_TRUE(query.eof());
}

// Every storage class, and NULL read with a default of +0, -0 and another number.
TEST_F(Sql, AFloatFieldConvertsEveryStorageClass)
{
    const CSqlQuery query =
        database.execQuery("select null, -7, 2.5, '12.5 m', 'north', x'3132', 9007199254740993;");
    for (const double nullValue : {0.0, -0.0, 0.5}) {
        const double read = query.getFloatField(0, nullValue);
        EXPECT_EQ(read, nullValue);
        EXPECT_EQ(std::signbit(read), std::signbit(nullValue)) << nullValue;
    }
    const std::vector<double> expected{-7, 2.5, 12.5, 0, 12, 9007199254740992.0};
    for (int column = 1; column <= std::ssize(expected); ++column) {
        EXPECT_EQ(query.getFloatField(column), expected[column - 1]) << column;
        EXPECT_EQ(query.getFloatField(column, 0.5), expected[column - 1]) << column;
    }
}

TEST_F(Sql, ATableHoldsTheWholeResultAsText)
{
    CSqlTable table = database.getTable("select id, north from point order by id");
    EXPECT_EQ(table.numRows(), 2);
    EXPECT_STREQ(table.fieldName(1), "north");
    EXPECT_EQ(table.getFloatField("north"), 3320000.125);
    table.setRow(1);
    EXPECT_EQ(table.getIntField(0), 2);
    EXPECT_TRUE(table.fieldIsNull(1));
    EXPECT_EQ(ErrorOf([&] { table.setRow(2); }), LayerError("Invalid row index requested"));
    table.finalize();
    EXPECT_EQ(ErrorOf([&] { return table.numRows(); }), LayerError("Null Results pointer"));
}

TEST_F(Sql, AStatementRunsAgainAfterAFailureAndASchemaChange)
{
    CSqlStatement insert =
        database.compileStatement("insert into point(id, name, north, photo) values(?,?,?,?)");
    insert.bind(1, 1);
    insert.bind(2, QByteArray());
    insert.bind(3, 1.5);
    insert.bind(4, "\0a", 2);
    EXPECT_EQ(ErrorOf([&] { return insert.execDML(); }),
              "SQLITE_CONSTRAINT[19]: UNIQUE constraint failed: point.id");

    database.execDML("alter table point add column code");
    insert.bindNull(1);
    EXPECT_EQ(insert.execDML(), 1);
    EXPECT_EQ(database.lastRowId(), 3);
    EXPECT_EQ(database.execScalar("select id from point where name='' and north=1.5 and photo=x'0061'"), 3);
    EXPECT_EQ(ErrorOf([&] { insert.bind(5, 0); }), "SQLITE_RANGE[25]: Error binding int param");
}

TEST_F(Sql, ErrorsSayWhatWentWrong)
{
    const CSqlQuery query = database.execQuery("select id from point");
    EXPECT_EQ(ErrorOf([&] { return query.getIntField(1); }), LayerError("Invalid field index requested"));
    EXPECT_EQ(ErrorOf([&] { return query.getIntField("ID"); }), LayerError("Invalid field name requested"));
    EXPECT_EQ(ErrorOf([&] { return database.execScalar("select 1 where 0"); }),
              LayerError("Invalid scalar query"));
    EXPECT_EQ(ErrorOf([&] { return database.execQuery("select * from none"); }), "SQLITE_ERROR[1]: ");
    EXPECT_EQ(ErrorOf([&] { return database.execDML("drop table x"); }), "SQLITE_ERROR[1]: no such table: x");
    EXPECT_THAT(ErrorOf([&] { return database.compileStatement("select 1").execDML(); }),
                testing::StartsWith("SQLITE_OK[0]"));
    EXPECT_EQ(ErrorOf([] { return CSqlDatabase().execDML("select 1"); }), LayerError("Database not open"));
    EXPECT_EQ(ErrorOf([] { return CSqlStatement().execDML(); }), LayerError("Database not open"));

    CSqlDatabase other;
    EXPECT_THAT(ErrorOf([&] { other.open(Path("no/folder.db").toUtf8()); }),
                testing::StartsWith("SQLITE_CANTOPEN[14]"));
    other.open(Write("text.db", QByteArray(200, 'a')).toUtf8());
    EXPECT_EQ(ErrorOf([&] { return other.tableExists("point"); }), "UNKNOWN_ERROR[26]: ");
}

TEST_F(Sql, AFailedStepLeavesTheQueryWithoutAStatement)
{
    CSqlQuery query = database.execQuery("select abs(-9223372036854775806 - id) from point order by id");
    EXPECT_EQ(ErrorOf([&] { query.nextRow(); }), "SQLITE_ERROR[1]: integer overflow");
    EXPECT_EQ(ErrorOf([&] { return query.eof(); }), LayerError("Null Virtual Machine pointer"));
}

TEST_F(Sql, ClosingUnderALiveQueryReleasesTheFileWithTheQuery)
{
    CSqlQuery query = database.execQuery("select id from point");
    database.close();
    CSqlDatabase writer;
    writer.setBusyTimeout(0);
    writer.open(Path("测量.db").toUtf8());
    EXPECT_EQ(ErrorOf([&] { return writer.execDML("delete from point"); }),
              "SQLITE_BUSY[5]: database is locked");

    query.finalize();
    EXPECT_EQ(writer.execDML("delete from point"), 2);
}

TEST_F(Sql, AnyFileIsReplacedByACopyAndADatabaseSerializedAsItsFile)
{
    for (const QByteArray& before : {QByteArray(9000, 'a'), QByteArray()}) {
        SCOPED_TRACE(before.size());
        CSqlDatabase target;
        target.open(Write("target.db", before).toUtf8());
        target.replaceWith(database);
        EXPECT_EQ(target.execScalar("select count(*) from point"), 2);
        EXPECT_EQ(target.execQuery("pragma integrity_check").getStringField(0), std::string("ok"));
    }

    CSqlDatabase writer;
    writer.open(Path("测量.db").toUtf8());
    writer.execDML("begin exclusive transaction;");
    database.setBusyTimeout(0);
    CSqlDatabase target;
    target.open(Path("held.db").toUtf8());
    EXPECT_EQ(ErrorOf([&] {
                  target.replaceWith(database);
                  return 0;
              }),
              "SQLITE_BUSY[5]: database is locked")
        << "a copy that cannot read its source fails";
    writer.execDML("rollback transaction;");

    const QString copy = Write("copy.db", database.serialize());
    CSqlDatabase read;
    read.open(copy.toUtf8());
    EXPECT_EQ(read.execQuery("select name from point where id = 1").getStringField(0), std::string("桩1"));
}

TEST_F(Sql, NamesAreQuoted)
{
    const QByteArray name = "it's " + QByteArray(200, 'x');
    CSqlBuffer sql;
    sql.format("create table %Q(a default %.1f)", name.constData(), 1.5);
    database.execDML(sql);
    EXPECT_TRUE(database.tableExists(name));
    EXPECT_FALSE(database.tableExists("x' or name='point"));
}

TEST(SqlBinary, EncodesWithoutZeroOrQuoteAndDecodesBack)
{
    QByteArray everyByte(256, 0);
    std::iota(everyByte.begin(), everyByte.end(), 0);
    CSqlBinary codec;
    for (const QByteArray& bytes : {QByteArray(), QByteArray(1, 0), everyByte, everyByte.repeated(9)}) {
        codec.setBinary(bytes);
        const QByteArray text = codec.getEncoded();
        EXPECT_FALSE(text.contains('\''));
        codec.setEncoded(text.constData());
        EXPECT_EQ(codec.getBinary().toByteArray(), bytes);
    }

    *codec.allocBuffer(1) = 0;
    EXPECT_STREQ(codec.getEncoded(), "\x01\xff");
    codec.clear();
    EXPECT_STREQ(codec.getEncoded(), "x");
    for (const char* damaged : {"", "x\x01", "x\x01\x04"}) {
        codec.setEncoded(damaged);
        EXPECT_EQ(ErrorOf([&] { return codec.getBinary(); }), LayerError("Cannot decode binary"));
    }
}

} // namespace
} // namespace cartoview
