#include "cartoview/layers/shape/color_database.h"

#include "cartoview/layers/layer_database.h"
#include "cartoview/palette.h"
#include "platform/cp936.h"
#include "platform/progress.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <QSet>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace cartoview::color_database {
namespace {

using platform::DecodeCp936;
using platform::EncodeCp936;

/// Each field's distinct values, in the order in which they first come, from one pass over the file.
std::vector<QStringList> ReadDistinctValues(const FeatureFile& file, platform::PercentCounter& percent)
{
    const int fieldCount = file.FieldCount();
    std::vector<QSet<QString>> seen(fieldCount);
    std::vector<QStringList> values(fieldCount);
    long long handled = 0;
    file.ForEachFeature({.geometry = false, .field = FeatureFile::Wanted::everyField},
                        [&](const OGRFeature& feature) {
                            for (int field = 0; field < fieldCount; ++field) {
                                QString value = StoredValue(file, feature, field);
                                const qsizetype known = seen[field].size();
                                seen[field].insert(value);
                                if (seen[field].size() != known) {
                                    values[field].append(std::move(value));
                                }
                            }
                            handled += fieldCount;
                            percent.Reach(handled);
                            return true;
                        });
    return values;
}

/// A value's text, with its first eight code units packed so that most comparisons need only them.
struct SortedValue {
    std::array<std::uint64_t, 2> head;
    std::u16string_view text;
    FillColor color;
};

/// Padded with code unit 0, the smallest, so that heads which differ are ordered as their texts are.
std::array<std::uint64_t, 2> HeadOf(std::u16string_view text)
{
    std::array<std::uint64_t, 2> head{};
    for (std::size_t unit = 0; unit < 8; ++unit) {
        head[unit / 4] = head[unit / 4] << 16 | (unit < text.size() ? text[unit] : 0U);
    }
    return head;
}

/// A colour for each value, drawn in the order in which the values came, and the values then in the
/// order of the table, which is that of their UTF-16 code units. The views borrow the values' texts.
std::vector<SortedValue> DrawColors(const QStringList& values)
{
    const CDefine_Map palette;
    std::vector<SortedValue> colors;
    colors.reserve(values.size());
    for (const QString& value : values) {
        const std::u16string_view text(reinterpret_cast<const char16_t*>(value.utf16()), value.size());
        colors.push_back({HeadOf(text), text, static_cast<FillColor>(palette.GetRandColor())});
    }
    std::ranges::sort(colors, [](const SortedValue& a, const SortedValue& b) {
        if (a.head != b.head) {
            return a.head < b.head;
        }
        // A plain loop over the code units sorts twice as fast as the character traits.
        const auto [first, second] = std::ranges::mismatch(a.text, b.text);
        return first == a.text.end() ? second != b.text.end() : second != b.text.end() && *first < *second;
    });
    return colors;
}

void AddField(CSqlDatabase& database, const FeatureFile& file, int field, const QStringList& values)
{
    CSqlStatement addField = database.compileStatement("insert into [FiledConfig] values(?, ?, ?, 1);");
    addField.bind(1, field);
    addField.bind(2, EncodeCp936(file.FieldName(field)));
    addField.bind(3, static_cast<int>(file.TypeOf(field)));
    addField.execDML();

    database.execDML(fmt::format("create table [{}](Filed CHAR, Color INT64);", field));
    const auto colors = DrawColors(values);
    // Many rows to a statement, since running one costs as much as filling in a row.
    constexpr std::size_t rowsPerStatement = 256;
    const auto compileFor = [&](std::size_t rows) {
        std::string sql = fmt::format("insert into [{}] values(?, ?)", field);
        for (std::size_t row = 1; row < rows; ++row) {
            sql += ", (?, ?)";
        }
        return database.compileStatement(QByteArrayView(sql.data(), std::ssize(sql)));
    };
    // Bound without a copy, so made before the statement and so outliving it.
    std::array<QByteArray, rowsPerStatement> texts;
    CSqlStatement addValues = compileFor(rowsPerStatement);
    for (std::size_t first = 0; first < colors.size(); first += rowsPerStatement) {
        const std::size_t rows = std::min(rowsPerStatement, colors.size() - first);
        if (rows < rowsPerStatement) {
            addValues = compileFor(rows);
        }
        for (std::size_t row = 0; row < rows; ++row) {
            const auto& [head, value, color] = colors[first + row];
            texts[row] = EncodeCp936(QStringView(value.data(), std::ssize(value)));
            addValues.bindBorrowed(static_cast<int>(2 * row + 1), texts[row]);
            addValues.bind(static_cast<int>(2 * row + 2), color);
        }
        addValues.execDML();
    }
}

void Fill(const QString& path, const FeatureFile& file, platform::PercentCounter& percent)
{
    const std::vector<QStringList> values = ReadDistinctValues(file, percent);
    CSqlDatabase database;
    database.open(path.toUtf8());
    // Nothing needs a journal or a flush here: the file is a draft until it is renamed into place whole.
    database.execDML(
        "pragma journal_mode = off;"
        "pragma synchronous = off;"
        "begin transaction;"
        "create table [ColorConfig](ColorFiledIndex INT);"
        "create table [FiledConfig](FiledIndex INT, FiledName CHAR, FiledType INT, ColorValid INT);"
        "insert into [ColorConfig] values(-1);");
    for (int field = 0; field < file.FieldCount(); ++field) {
        AddField(database, file, field, values[field]);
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

void Create(const QString& path, const QString& caption, const FeatureFile& file,
            const LoadProgress& progress)
{
    QFile draft(path + ".part");
    draft.remove();
    if (!draft.open(QIODevice::NewOnly)) {
        return;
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
    Fill(draftPath, file, percent);
    QFile::rename(draftPath, path);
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
