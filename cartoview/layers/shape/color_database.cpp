#include "cartoview/layers/shape/color_database.h"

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

void Fill(const QString& path, const FeatureFile& file, platform::PercentCounter& percent,
          const Making& making)
{
    const FieldValues values = FieldValues::Read(file, percent, making.runs);
    CSqlDatabase database;
    database.open(path.toUtf8());
    // Nothing needs a journal or a flush here: the file is a draft, of which a copy is committed whole.
    database.execDML(
        "pragma journal_mode = off;"
        "pragma synchronous = off;"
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

/// The draft was made without a journal or a flush; its copy replaces the file only once it is on the disk.
bool CommitCopy(const QString& draftPath, const QString& path)
{
    constexpr qint64 chunkSize = 1 << 20;
    QFile draft(draftPath);
    if (!draft.open(QIODevice::ReadOnly)) {
        return false;
    }
    platform::OutputFile copy(path);
    while (!draft.atEnd() && !copy.Failed()) {
        const QByteArray chunk = draft.read(chunkSize);
        if (chunk.isEmpty()) {
            return false;
        }
        copy.Write(chunk);
    }
    return draft.error() == QFileDevice::NoError && copy.Commit();
}

/// SQLite's words for a write that failed, which tell of reading.
QString WritingWords(const CSqlException& error)
{
    constexpr int primaryBits = 0xff;
    constexpr int sqliteIoError = 10;
    constexpr int sqliteFull = 13;
    switch (error.errorCode() & primaryBits) {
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

/// SQLite reads a cut file's missing pages as zeros, so the length is checked against that in its header.
bool HasWholeLength(const QString& path)
{
    constexpr qsizetype headerSize = 100;
    constexpr qsizetype pageSizeOffset = 16;
    constexpr qsizetype changeCountOffset = 24;
    constexpr qsizetype pageCountOffset = 28;
    constexpr qsizetype validForOffset = 92;
    constexpr int largestPageMark = 1; // stands for 65536
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return true; // not known to be cut short
    }
    const QByteArray header = file.read(headerSize);
    if (header.size() < headerSize) {
        return false;
    }
    const auto bigEndian = [&](qsizetype offset, int bytes) {
        qint64 value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = value << 8 | static_cast<unsigned char>(header[offset + i]);
        }
        return value;
    };
    const qint64 pageSize =
        bigEndian(pageSizeOffset, 2) == largestPageMark ? 65536 : bigEndian(pageSizeOffset, 2);
    const bool countIsValid = bigEndian(changeCountOffset, 4) == bigEndian(validForOffset, 4);
    return pageSize > 0 && file.size() % pageSize == 0 &&
           (!countIsValid || bigEndian(pageCountOffset, 4) * pageSize == file.size());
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
    QFile draft(path + ".part");
    draft.remove();
    if (!draft.open(QIODevice::NewOnly)) {
        return std::nullopt;
    }
    draft.close();

    progress.Begin(caption);
    const long long total = std::max(1LL, static_cast<long long>(file.FieldCount()) * file.FeatureCount());
    platform::PercentCounter percent(progress.onPercent, total);
    const QString draftPath = QFileInfo(draft).absoluteFilePath();
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(draftPath);
        percent.Reach(total);
    });
    try {
        Fill(draftPath, file, percent, making);
    } catch (const CSqlException& error) {
        return CreationFailure(path, WritingWords(error));
    }
    if (!CommitCopy(draftPath, path)) {
        return CreationFailure(path, "写入文件出错");
    }
    return std::nullopt;
}

bool NeedsMaking(const QString& path)
{
    if (!QFileInfo::exists(path) || !HasWholeLength(path)) {
        return true;
    }
    try {
        CSqlDatabase database;
        if (!OpenExisting(database, path)) {
            return false;
        }
        // Counting walks every page of a table but reads none of its rows: a page that a crash left
        // unwritten fails here, at a hundredth of the cost of checking every row.
        std::vector<QByteArray> tables;
        for (CSqlQuery rows = database.execQuery("select name from sqlite_master where type = 'table';");
             !rows.eof(); rows.nextRow()) {
            tables.emplace_back(rows.getStringField(0));
        }
        for (const QByteArray& table : tables) {
            std::ignore = database.execScalar("select count(*) from \"" +
                                              QByteArray(table).replace('"', "\"\"") + "\";");
        }
        std::ignore = ReadChosenField(database);
        std::ignore = ReadFields(database);
        return false;
    } catch (const CSqlException& error) {
        return IsDamage(error);
    }
}

bool IsDamage(const CSqlException& error)
{
    constexpr int primaryBits = 0xff;
    constexpr int sqliteError = 1; // such as a table that is not there
    constexpr int sqliteCorrupt = 11;
    constexpr int sqliteNotADatabase = 26;
    const int code = error.errorCode() & primaryBits;
    return code == sqliteError || code == sqliteCorrupt || code == sqliteNotADatabase;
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
