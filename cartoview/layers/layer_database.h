#pragma once

#include "cartoview/sql.h"
#include "platform/prompts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

/// The SQLite files of layers. Their paths are UTF-8; all names and texts in them are in code page 936.
namespace cartoview {

/// SQLite's primary result codes, which stand in the low byte of the extended ones.
enum SqliteCode : int {
    sqliteError = 1,
    sqliteBusy = 5,
    sqliteLocked = 6,
    sqliteNoMemory = 7,
    sqliteIoError = 10,
    sqliteCorrupt = 11,
    sqliteFull = 13,
    sqliteCannotOpen = 14,
    sqliteNotADatabase = 26,
};

/// The primary code of the error's extended one.
[[nodiscard]] int PrimaryCode(const CSqlException& error);

/// Closes the connection and opens the file. False for a missing one, which SQLite would create.
[[nodiscard]] bool OpenExisting(CSqlDatabase& database, const QString& path);

/// The name of a table or column, whatever it holds, as it can stand in SQL. Qualify a column with its
/// table: alone, SQLite takes an unknown one for a string.
[[nodiscard]] QByteArray QuotedName(const QString& name);

[[nodiscard]] QString TextField(const CSqlQuery& row, int column);

/// How a layer tells the user of an error in one of its databases.
[[nodiscard]] platform::Message MessageFor(const CSqlException& error);

/// A table, and those of its columns that a layer reads.
struct TableNeed {
    QString table;
    QStringList columns{};
};

/// Why reading a layer's database failed, in words for the user: the first table or column in `needs`
/// that it lacks, or else what the error's code means.
[[nodiscard]] QString ReasonFor(const CSqlException& error, const CSqlDatabase& database,
                                const std::vector<TableNeed>& needs);

/// What the error's code means, in words for the user.
[[nodiscard]] QString ReasonFor(const CSqlException& error);

} // namespace cartoview
