#include "cartoview/core/sql/errors.h"

#include <array>
#include <sqlite3.h>

namespace cartoview {

CSqlException::CSqlException(int code, QByteArrayView detail)
    : code_(code),
      message_(errorCodeAsString(code) + ('[' + QByteArray::number(code)) + "]: " + detail.toByteArray())
{
}

const char* CSqlException::errorCodeAsString(int code)
{
    static constexpr std::array names{
        "SQLITE_OK",       "SQLITE_ERROR",   "SQLITE_INTERNAL", "SQLITE_PERM",     "SQLITE_ABORT",
        "SQLITE_BUSY",     "SQLITE_LOCKED",  "SQLITE_NOMEM",    "SQLITE_READONLY", "SQLITE_INTERRUPT",
        "SQLITE_IOERR",    "SQLITE_CORRUPT", "SQLITE_NOTFOUND", "SQLITE_FULL",     "SQLITE_CANTOPEN",
        "SQLITE_PROTOCOL", "SQLITE_EMPTY",   "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
        "SQLITE_MISMATCH", "SQLITE_MISUSE",  "SQLITE_NOLFS",    "SQLITE_AUTH",     "SQLITE_FORMAT",
        "SQLITE_RANGE"};

    switch (code) {
    case SQLITE_ROW:
        return "SQLITE_ROW";
    case SQLITE_DONE:
        return "SQLITE_DONE";
    case layerError:
        return "SQL_LAYER_ERROR";
    default:
        return code >= 0 && code < std::ssize(names) ? names[code] : "UNKNOWN_ERROR";
    }
}

void sql::ThrowLayerError(const char* detail)
{
    throw CSqlException(CSqlException::layerError, detail);
}

CSqlException sql::ErrorOf(sqlite3_stmt* statement, int code)
{
    return {code, sqlite3_errmsg(sqlite3_db_handle(statement))};
}

sqlite3_stmt* sql::Checked(sqlite3_stmt* statement)
{
    if (statement == nullptr) {
        ThrowLayerError("Null Virtual Machine pointer");
    }
    return statement;
}

} // namespace cartoview
