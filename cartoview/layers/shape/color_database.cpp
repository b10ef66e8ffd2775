#include "cartoview/layers/shape/color_database.h"

#include "cartoview/core/load_reasons.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/layers/shape/field_values.h"
#include "platform/cp936.h"
#include "platform/output_file.h"
#include "platform/progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace cartoview::color_database {
namespace {

using platform::DecodeCp936;
using platform::EncodeCp936;

void AddField(CSqlDatabase& database, const FeatureFile& file, int field, const FieldValues& values,
              const CDefine_Map& palette)
{
    CSqlStatement addField = database.compileStatement("insert into [FiledConfig] values(?, ?, ?, 1);");
    addField.bind(1, field);
    addField.bind(2, EncodeCp936(file.FieldName(field)));
    addField.bind(3, static_cast<int>(file.TypeOf(field)));
    addField.execDML();

    database.execDML(fmt::format("create table [{}](Filed CHAR, Color INT64);", field));
    // Their texts are bound without a copy, since they are those of `values`, which outlive the statements.
    const std::vector<ValueColor> rows = values.Colored(field, palette);
    // Many rows to a statement, since running one costs as much as filling in a row.
    constexpr std::size_t rowsPerStatement = 256;
    const auto compileFor = [&](std::size_t rowCount) {
        std::string sql = fmt::format("insert into [{}] values(?, ?)", field);
        for (std::size_t row = 1; row < rowCount; ++row) {
            sql += ", (?, ?)";
        }
        return database.compileStatement(QByteArrayView(sql.data(), std::ssize(sql)));
    };
    CSqlStatement addValues = compileFor(rowsPerStatement);
    for (std::size_t first = 0; first < rows.size(); first += rowsPerStatement) {
        const std::size_t rowCount = std::min(rowsPerStatement, rows.size() - first);
        if (rowCount < rowsPerStatement) {
            addValues = compileFor(rowCount);
        }
        for (std::size_t row = 0; row < rowCount; ++row) {
            const auto& [text, color] = rows[first + row];
            addValues.bindBorrowed(static_cast<int>(2 * row + 1), text);
            addValues.bind(static_cast<int>(2 * row + 2), color);
        }
        addValues.execDML();
    }
}

/// In memory, so that no draft lies beside the file for a kill to leave.
void Fill(CSqlDatabase& database, const FeatureFile& file, platform::PercentCounter& percent,
          const Making& making)
{
    const FieldValues values = FieldValues::Read(file, percent, making.runs);
    database.open(":memory:");
    database.execDML(
        "pragma journal_mode = off;"
        "begin transaction;"
        "create table [ColorConfig](ColorFiledIndex INT);"
        "create table [FiledConfig](FiledIndex INT, FiledName CHAR, FiledType INT, ColorValid INT);"
        "insert into [ColorConfig] values(-1);");
    for (int field = 0; field < file.FieldCount(); ++field) {
        AddField(database, file, field, values, making.palette);
    }
    database.execDML("commit transaction;");
}

/// By row, since the values have no index and a search for each would take quadratic time.
void Recolor(CSqlDatabase& database, int field, const QHash<QString, FillColor>& colors)
{
    CSqlStatement update =
        database.compileStatement(fmt::format("update [{}] set [Color] = ? where rowid = ?;", field));
    for (CSqlQuery rows = database.execQuery(fmt::format("select rowid, [Filed] from [{}];", field));
         !rows.eof(); rows.nextRow()) {
        if (const auto color = colors.find(TextField(rows, 1)); color != colors.end()) {
            update.bind(1, *color);
            update.bind(2, rows.getIntField(0));
            update.execDML();
        }
    }
}

/// SQLite's words for a write that failed, which tell of reading.
QString WritingWords(const CSqlException& error)
{
    switch (PrimaryCode(error)) {
    case sqliteFull:
        return "磁盘已满";
    case sqliteIoError:
        return "写入文件出错";
    default:
        return ReasonFor(error);
    }
}

QString CreationFailure(const QString& path, const QString& reason)
{
    return "无法建立颜色配置文件 " + QDir::toNativeSeparators(path) + ": " + reason;
}

/// Whether SQLite finds every page, cell and free page in order, and every record whole: all that it can see
/// of damage. A few damaged records pass its quick check and fail when they are read, so a count of each
/// table's last column reads every record to its end.
bool ReadsWhole(const CSqlDatabase& database)
{
    if (std::string_view(database.execQuery("pragma quick_check;").getStringField(0)) != "ok") {
        return false;
    }
    std::vector<QByteArray> tables;
    for (CSqlQuery rows = database.execQuery("select name from sqlite_master where type = 'table';");
         !rows.eof(); rows.nextRow()) {
        tables.emplace_back(rows.getStringField(0));
    }
    for (const QByteArray& table : tables) {
        const QByteArray quoted = '"' + QByteArray(table).replace('"', "\"\"") + '"';
        QByteArray lastColumn;
        for (CSqlQuery columns = database.execQuery("pragma table_info(" + quoted + ");"); !columns.eof();
             columns.nextRow()) {
            lastColumn = columns.getStringField(1);
        }
        std::ignore = database.execScalar("select count(\"" + lastColumn.replace('"', "\"\"") + "\") from " +
                                          quoted + ";");
    }
    return true;
}

/// Whether the tables of a colour file, and the rows of its chosen field, are there.
bool IsComplete(const CSqlDatabase& database)
{
    const int chosen = ReadChosenField(database);
    std::ignore = ReadFields(database);
    return chosen == CShapeConfigFillColor::noField || database.tableExists(QByteArray::number(chosen));
}

/// Earlier versions drafted the file under this name, and a kill left it. One that a live process of theirs
/// still fills is held by SQLite's lock, and one that is no database at all is not theirs: both are kept.
void RemoveStaleDraft(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        return;
    }
    try {
        CSqlDatabase draft;
        draft.setBusyTimeout(0);
        draft.open(QFileInfo(path).absoluteFilePath().toUtf8());
        draft.execDML("begin immediate transaction;");
    } catch (const CSqlException& error) {
        const int code = PrimaryCode(error);
        if (code == sqliteBusy || code == sqliteNotADatabase) {
            return;
        }
    }
    QFile::remove(path);
}

void RollBack(CSqlDatabase& database)
{
    try {
        database.execDML("rollback transaction;");
    } catch (const CSqlException&) {
        // After some errors SQLite has rolled back by itself.
    }
}

} // namespace

QString StoredValue(const FeatureFile& file, const OGRFeature& feature, int field)
{
    QString value = file.ValueText(feature, field);
    const bool isAscii =
        std::ranges::all_of(value, [](QChar character) { return character.unicode() < 0x80; });
    return isAscii ? value : DecodeCp936(EncodeCp936(value));
}

std::optional<QString> Create(const QString& path, const QString& caption, const FeatureFile& file,
                              const LoadProgress& progress, const Making& making)
{
    const bool isNew = !QFileInfo::exists(path) && !QFileInfo::exists(path + "-journal");
    if (isNew && !platform::CanMakeFileIn(QFileInfo(path).absolutePath())) {
        return std::nullopt;
    }
    RemoveStaleDraft(path + ".part");
    progress.Begin(caption);
    const long long total = std::max(1LL, static_cast<long long>(file.FieldCount()) * file.FeatureCount());
    platform::PercentCounter percent(progress.onPercent, total);
    const auto done = qScopeGuard([&] { percent.Reach(total); });
    try {
        CSqlDatabase made;
        Fill(made, file, percent, making);
        if (isNew) {
            // One that another process made meanwhile is as good, and is kept.
            const platform::NewFile written = platform::WriteNewFile(path, made.serialize());
            if (written == platform::NewFile::Failed) {
                return CreationFailure(path, "写入文件出错");
            }
            return std::nullopt;
        }
        // SQLite takes its locks and rolls back a hot journal first, and removes one that no file of this
        // name owns; another process's connection to the file stays good.
        CSqlDatabase target;
        target.open(QFileInfo(path).absoluteFilePath().toUtf8());
        target.replaceWith(made);
    } catch (const CSqlException& error) {
        return CreationFailure(path, WritingWords(error));
    }
    return std::nullopt;
}

Verdict Judge(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        return {Condition::Missing};
    }
    CSqlDatabase database;
    try {
        if (!OpenExisting(database, path)) {
            return {Condition::Unreadable, reasons::unreadableFile + (": " + QDir::toNativeSeparators(path))};
        }
        // One read transaction, under whose lock SQLite first rolls back a hot journal, and which a writer
        // holds off until it has committed.
        database.execDML("begin transaction;");
        if (!ReadsWhole(database)) {
            return {Condition::Damaged, ReasonFor(CSqlException(sqliteCorrupt, "quick_check"))};
        }
        const bool complete = IsComplete(database);
        database.execDML("commit transaction;");
        return {complete ? Condition::Whole : Condition::Incomplete};
    } catch (const CSqlException& error) {
        const int code = PrimaryCode(error);
        if (code == sqliteCorrupt || code == sqliteNotADatabase) {
            return {Condition::Damaged, ReasonFor(error)};
        }
        // Such as a table that is not there.
        if (code == sqliteError) {
            return {Condition::Incomplete};
        }
        return {Condition::Unreadable, MessageFor(error).text};
    }
}

QList<Field> ReadFields(const CSqlDatabase& database)
{
    QList<Field> fields;
    for (CSqlQuery rows = database.execQuery("select [FiledIndex], [FiledName] from [FiledConfig];");
         !rows.eof(); rows.nextRow()) {
        fields.append({rows.getIntField(0), TextField(rows, 1)});
    }
    return fields;
}

int ReadChosenField(const CSqlDatabase& database)
{
    const CSqlQuery row = database.execQuery(
        "select [ColorFiledIndex] from [ColorConfig], [FiledConfig] where [ColorFiledIndex] = [FiledIndex];");
    return row.eof() ? CShapeConfigFillColor::noField : row.getIntField(0);
}

void WriteChosenField(CSqlDatabase& database, int field)
{
    database.execDML(fmt::format("update [ColorConfig] set [ColorFiledIndex] = {};", field));
}

QList<FiledColor> ReadColors(const CSqlDatabase& database, int field)
{
    QList<FiledColor> colors;
    for (CSqlQuery rows = database.execQuery(fmt::format("select * from [{}];", field)); !rows.eof();
         rows.nextRow()) {
        colors.append({TextField(rows, 0), rows.getIntField(1)});
    }
    return colors;
}

void WriteColors(CSqlDatabase& database, const NewColors& fields)
{
    database.execDML("begin transaction;");
    try {
        for (const auto& [field, colors] : fields) {
            Recolor(database, field, colors);
        }
        database.execDML("commit transaction;");
    } catch (const CSqlException&) {
        RollBack(database);
        throw;
    }
}

} // namespace cartoview::color_database
