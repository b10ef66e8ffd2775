#include "cartoview/layers/layer_database.h"

#include "cartoview/core/load_reasons.h"
#include "platform/cp936.h"

#include <QFileInfo>

#include <optional>

namespace cartoview {
namespace {

std::optional<QString> FindMissing(const CSqlDatabase& database, const TableNeed& need)
{
    QStringList columns;
    for (CSqlQuery row = database.execQuery("pragma table_info(" + QuotedName(need.table) + ");"); !row.eof();
         row.nextRow()) {
        columns.append(TextField(row, 1));
    }
    if (columns.isEmpty()) {
        return reasons::MissingTable(need.table);
    }
    for (const QString& column : need.columns) {
        if (!columns.contains(column, Qt::CaseInsensitive)) {
            return reasons::MissingColumn(need.table, column);
        }
    }
    return std::nullopt;
}

QString WordsFor(const CSqlException& error)
{
    switch (PrimaryCode(error)) {
    case sqliteNotADatabase:
        return "不是数据库文件";
    case sqliteCorrupt:
        return "数据库文件已损坏";
    case sqliteCannotOpen:
        return reasons::unreadableFile;
    case sqliteIoError:
        return "读取文件出错";
    case sqliteBusy:
    case sqliteLocked:
        return "数据库正被其他程序使用";
    case sqliteNoMemory:
        return reasons::outOfMemory;
    case sqliteFull:
        return "磁盘已满";
    case sqliteError:
        return "数据表的结构不符";
    default:
        return "数据库错误: " + platform::DecodeCp936(error.errorMessage());
    }
}

} // namespace

int PrimaryCode(const CSqlException& error)
{
    constexpr int primaryBits = 0xff;
    return error.errorCode() & primaryBits;
}

bool OpenExisting(CSqlDatabase& database, const QString& path)
{
    database.close();
    const QFileInfo file(path);
    if (file.isFile()) {
        database.open(file.absoluteFilePath().toUtf8());
    }
    return database.isopen();
}

QByteArray QuotedName(const QString& name)
{
    return '"' + platform::EncodeCp936(name).replace('"', R"("")") + '"';
}

QString TextField(const CSqlQuery& row, int column)
{
    return platform::DecodeCp936(row.getStringField(column));
}

platform::Message MessageFor(const CSqlException& error)
{
    return {platform::DecodeCp936(error.errorMessage()), "Error", platform::Icon::Error};
}

QString ReasonFor(const CSqlException& error, const CSqlDatabase& database,
                  const std::vector<TableNeed>& needs)
{
    // A statement that names what is not there fails to compile, and SQLite's words on it are lost.
    if (PrimaryCode(error) == sqliteError && database.isopen()) {
        try {
            for (const TableNeed& need : needs) {
                if (const std::optional<QString> missing = FindMissing(database, need)) {
                    return *missing;
                }
            }
        } catch (const CSqlException&) {
            // The file itself is at fault: its code tells how.
        }
    }
    return WordsFor(error);
}

QString ReasonFor(const CSqlException& error)
{
    return WordsFor(error);
}

} // namespace cartoview
