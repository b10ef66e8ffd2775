#include "cartoview/core/sql/errors.h"
#include "platform/numbers.h"

#include <cstdarg>
#include <memory>
#include <sqlite3.h>
#include <utility>

namespace cartoview {
namespace {

void Check(sqlite3* connection, int result)
{
    if (result != SQLITE_OK) {
        throw CSqlException(result, sqlite3_errmsg(connection));
    }
}

} // namespace

void CSqlDatabase::open(QByteArrayView path)
{
    close();
    const int result = sqlite3_open(path.toByteArray().constData(), &connection_);
    Check(connection_, result);
    setBusyTimeout(busyTimeoutMs_);
}

void CSqlDatabase::close() noexcept
{
    // This form lets the connection linger until its last statement is finalized.
    sqlite3_close_v2(std::exchange(connection_, nullptr));
}

sqlite3* CSqlDatabase::Connection() const
{
    if (connection_ == nullptr) {
        sql::ThrowLayerError("Database not open");
    }
    return connection_;
}

sqlite3_stmt* CSqlDatabase::Compile(QByteArrayView sql) const
{
    sqlite3_stmt* statement = nullptr;
    const int result =
        sqlite3_prepare_v2(Connection(), sql.toByteArray().constData(), -1, &statement, nullptr);
    if (result != SQLITE_OK) {
        throw CSqlException(result, "");
    }
    return statement;
}

CSqlStatement CSqlDatabase::compileStatement(QByteArrayView sql) const
{
    return CSqlStatement(Compile(sql));
}

int CSqlDatabase::execDML(QByteArrayView sql)
{
    Check(connection_, sqlite3_exec(Connection(), sql.toByteArray().constData(), nullptr, nullptr, nullptr));
    return sqlite3_changes(connection_);
}

CSqlQuery CSqlDatabase::execQuery(QByteArrayView sql) const
{
    return {Compile(sql), true};
}

int CSqlDatabase::execScalar(QByteArrayView sql) const
{
    const CSqlQuery query = execQuery(sql);
    if (query.eof() || query.numFields() < 1) {
        sql::ThrowLayerError("Invalid scalar query");
    }
    return platform::LeadingInteger(QByteArrayView(query.getStringField(0)));
}

CSqlTable CSqlDatabase::getTable(QByteArrayView sql) const
{
    CSqlTable table;
    char** cells = nullptr;
    Check(connection_, sqlite3_get_table(Connection(), sql.toByteArray().constData(), &cells, &table.rows_,
                                         &table.columns_, nullptr));
    table.cells_.reset(cells);
    return table;
}

bool CSqlDatabase::tableExists(QByteArrayView name) const
{
    CSqlStatement count =
        compileStatement("select count(*) from sqlite_master where type='table' and name=?");
    count.bind(1, name);
    return count.execQuery().getIntField(0) > 0;
}

std::int64_t CSqlDatabase::lastRowId() const
{
    return sqlite3_last_insert_rowid(Connection());
}

void CSqlDatabase::setBusyTimeout(int milliseconds)
{
    busyTimeoutMs_ = milliseconds;
    if (isopen()) {
        sqlite3_busy_timeout(connection_, milliseconds);
    }
}

void CSqlDatabase::replaceWith(const CSqlDatabase& source)
{
    sqlite3* const target = Connection();
    const auto resetting = [&](int on) {
        Check(target, sqlite3_db_config(target, SQLITE_DBCONFIG_RESET_DATABASE, on, nullptr));
    };
    resetting(1);
    try {
        execDML("vacuum;");
    } catch (const CSqlException&) {
        resetting(0);
        throw;
    }
    resetting(0);
    sqlite3_backup* const backup = sqlite3_backup_init(target, "main", source.Connection(), "main");
    if (backup == nullptr) {
        Check(target, sqlite3_errcode(target));
    }
    sqlite3_backup_step(backup, -1);
    Check(target, sqlite3_backup_finish(backup));
}

QByteArray CSqlDatabase::serialize() const
{
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
        sqlite3_serialize(Connection(), "main", &size, 0), &sqlite3_free);
    if (bytes == nullptr) {
        Check(connection_, SQLITE_NOMEM);
    }
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<qsizetype>(size)};
}

void CSqlDatabase::interrupt()
{
    sqlite3_interrupt(Connection());
}

const char* CSqlDatabase::SQLiteVersion()
{
    return SQLITE_VERSION;
}

const char* CSqlBuffer::format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::unique_ptr<char, void (*)(void*)> text(sqlite3_vmprintf(pattern, arguments), sqlite3_free);
    va_end(arguments);
    text_ = text.get();
    return *this;
}

} // namespace cartoview
