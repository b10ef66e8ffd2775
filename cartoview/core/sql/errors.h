#pragma once

#include "cartoview/sql.h"

namespace cartoview::sql {

[[noreturn]] void ThrowLayerError(const char* detail);

/// The connection's latest error, which finalizing the statement would take with it.
[[nodiscard]] CSqlException ErrorOf(sqlite3_stmt* statement, int code);

/// The statement, which must not be null.
sqlite3_stmt* Checked(sqlite3_stmt* statement);

/// The index of a field among `count` columns, whose names `nameOf(index)` gives.
template <typename NameOf>
[[nodiscard]] int ResolveField(SqlField field, int count, const NameOf& nameOf)
{
    if (const int* index = std::get_if<int>(&field)) {
        if (*index < 0 || *index >= count) {
            ThrowLayerError("Invalid field index requested");
        }
        return *index;
    }
    const char* name = std::get<const char*>(field);
    for (int index = 0; name != nullptr && index < count; ++index) {
        if (qstrcmp(name, nameOf(index)) == 0) {
            return index;
        }
    }
    ThrowLayerError("Invalid field name requested");
}

} // namespace cartoview::sql
