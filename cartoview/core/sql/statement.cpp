#include "cartoview/core/sql/errors.h"

#include <sqlite3.h>

namespace cartoview {
namespace {

void CheckBinding(int result, const char* kind)
{
    if (result != SQLITE_OK) {
        throw CSqlException(result, QByteArray("Error binding ").append(kind).append(" param"));
    }
}

/// SQLite would bind NULL for an empty value that has no storage.
const void* NeverNull(const void* bytes)
{
    return bytes == nullptr ? "" : bytes;
}

} // namespace

void CSqlStatement::Finalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void CSqlStatement::bind(int index, QByteArrayView text)
{
    const auto* characters = static_cast<const char*>(NeverNull(text.data()));
    CheckBinding(sqlite3_bind_text64(sql::Checked(statement_.get()), index, characters, text.size(),
                                     SQLITE_TRANSIENT, SQLITE_UTF8),
                 "string");
}

void CSqlStatement::bindBorrowed(int index, QByteArrayView text)
{
    const auto* characters = static_cast<const char*>(NeverNull(text.data()));
    CheckBinding(sqlite3_bind_text64(sql::Checked(statement_.get()), index, characters, text.size(),
                                     SQLITE_STATIC, SQLITE_UTF8),
                 "string");
}

void CSqlStatement::bind(int index, int value)
{
    CheckBinding(sqlite3_bind_int(sql::Checked(statement_.get()), index, value), "int");
}

void CSqlStatement::bind(int index, double value)
{
    CheckBinding(sqlite3_bind_double(sql::Checked(statement_.get()), index, value), "double");
}

void CSqlStatement::bind(int index, const void* bytes, int length)
{
    CheckBinding(sqlite3_bind_blob64(sql::Checked(statement_.get()), index, NeverNull(bytes), length,
                                     SQLITE_TRANSIENT),
                 "blob");
}

void CSqlStatement::bindNull(int index)
{
    CheckBinding(sqlite3_bind_null(sql::Checked(statement_.get()), index), "NULL");
}

sqlite3_stmt* CSqlStatement::Executable() const
{
    if (!connected_) {
        sql::ThrowLayerError("Database not open");
    }
    return sql::Checked(statement_.get());
}

int CSqlStatement::execDML()
{
    sqlite3_stmt* statement = Executable();
    if (sqlite3_step(statement) != SQLITE_DONE) {
        throw sql::ErrorOf(statement, sqlite3_reset(statement));
    }
    const int changed = sqlite3_changes(sqlite3_db_handle(statement));
    reset();
    return changed;
}

CSqlQuery CSqlStatement::execQuery()
{
    return {Executable(), false};
}

void CSqlStatement::reset()
{
    if (const int result = sqlite3_reset(statement_.get()); result != SQLITE_OK) {
        throw sql::ErrorOf(statement_.get(), result);
    }
}

void CSqlStatement::finalize()
{
    // Resetting reports what finalizing would, while the connection is still sure to exist.
    CSqlStatement last(statement_.release());
    last.reset();
}

} // namespace cartoview
