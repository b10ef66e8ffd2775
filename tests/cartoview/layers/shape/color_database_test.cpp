#include "cartoview/layers/shape/color_database.h"
#include "platform/binary.h"
#include "platform/cp936.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/damaged_copies.h"

#include <QSet>

#include <fmt/format.h>
#include <string>
#include <thread>

namespace cartoview {
namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::Eq;

constexpr int featureCount = 60;

/// The colour of the palette's draw of that number.
ColorRef Drawn(unsigned number)
{
    return CDefine_Map([number] { return number; }).GetRandColor();
}

/// Draws 0, 1, 2 and so on.
color_database::Making Counting(int runs)
{
    return {.runs = runs, .palette = CDefine_Map([next = 0U]() mutable { return next++; })};
}

/// Values that first come in every part of the file, some only at its end, and some again in later parts.
ShapeContents Parcels()
{
    ShapeContents contents{.rows = {}, .fields = {{"名称"}, {"CODE", OFTInteger, 6}, {"RATE", OFTReal}}};
    for (int row = 0; row < featureCount; ++row) {
        const QString name = row >= 50 ? QString("末 %1").arg(row % 3) : QString("地%1").arg(row * 7 % 13);
        const int code = row % 9 == 0 ? row : row % 5;
        contents.rows.push_back(
            {BoxWkt(row, 0, row + 1, 1), {name, QString::number(code), QString::number(row / 4 * 0.25)}});
    }
    return contents;
}

/// Each field's values in text order with the number of the draw that gives their colour, for the first
/// `rows` of the parcels: they are drawn in the order in which values first come, field after field.
std::vector<QStringList> ExpectedTables(int rows)
{
    const ShapeContents contents = Parcels();
    std::vector<QStringList> tables;
    unsigned draw = 0;
    for (std::size_t field = 0; field < contents.fields.size(); ++field) {
        QList<std::pair<QString, unsigned>> values;
        QSet<QString> seen;
        for (int row = 0; row < rows; ++row) {
            QString value = contents.rows[row].values[static_cast<qsizetype>(field)];
            value.remove(u' ');
            if (!seen.contains(value)) {
                seen.insert(value);
                values.append({value, draw++});
            }
        }
        std::ranges::sort(values);
        QStringList table;
        for (const auto& [value, number] : values) {
            table.append(value + "|" + QString::number(Drawn(number)));
        }
        tables.push_back(table);
    }
    return tables;
}

class ColorDatabase : public ShapeFixture {
protected:
    ColorDatabase() : file(FeatureFile::Open(WriteShapes("a.shp", Parcels()).path)) {}

    /// Made from the parcels in so many runs; its bytes.
    QByteArray Create(int runs, const LoadProgress& progress = {})
    {
        const QString path = Path(QString("runs%1.shc").arg(runs));
        QFile::remove(path);
        EXPECT_EQ(color_database::Create(path, "colours", *file, progress, Counting(runs)), std::nullopt);
        return support::BytesOf(path);
    }

    /// Each field's rows, value and colour joined by "|".
    std::vector<QStringList> Tables(int runs) const
    {
        CSqlDatabase database;
        database.open(Path(QString("runs%1.shc").arg(runs)).toUtf8());
        std::vector<QStringList> tables;
        for (int field = 0; field < file->FieldCount(); ++field) {
            QStringList table;
            for (CSqlQuery rows = database.execQuery(QString("select * from [%1]").arg(field).toUtf8());
                 !rows.eof(); rows.nextRow()) {
                table.append(platform::DecodeCp936(rows.getStringField(0)) + "|" +
                             platform::DecodeCp936(rows.getStringField(1)));
            }
            tables.push_back(table);
        }
        return tables;
    }

    std::unique_ptr<FeatureFile> file;
};

TEST_F(ColorDatabase, ColoursAreDrawnAsValuesFirstComeInTheFileHoweverManyRunsReadIt)
{
    ASSERT_TRUE(file && file->CanStartAnywhere());
    const QByteArray alone = Create(1);
    EXPECT_EQ(Tables(1), ExpectedTables(featureCount));
    for (const int runs : {2, 3, 7, featureCount, 2 * featureCount}) {
        EXPECT_EQ(Create(runs), alone) << runs << " runs";
    }
}

TEST_F(ColorDatabase, ADamagedTableGivesWhatOnePassGivesHoweverManyRunsReadIt)
{
    support::ForEachDamagedFile(
        Path("a.dbf"),
        [&] {
            file = FeatureFile::Open(Path("a.shp"));
            if (file) {
                EXPECT_EQ(Create(3), Create(1));
            }
        },
        40);

    // One that is cut off midway gives the values before.
    constexpr int completeRows = 37;
    QByteArray table = support::BytesOf(Path("a.dbf"));
    platform::BinaryReader header(table);
    const int rowSize = header.Get<std::uint16_t>(10);
    table.truncate(header.Get<std::uint16_t>(8) + completeRows * rowSize + rowSize / 2);
    Write("a.dbf", table);
    file = FeatureFile::Open(Path("a.shp"));
    ASSERT_TRUE(file && file->CanStartAnywhere());

    const QByteArray alone = Create(1);
    EXPECT_EQ(Tables(1), ExpectedTables(completeRows));
    for (const int runs : {2, 4, 6}) {
        EXPECT_EQ(Create(runs), alone) << runs << " runs";
    }
}

TEST_F(ColorDatabase, RowsThatAreDeletedMissingOrExtraGiveWhatOnePassGives)
{
    const QByteArray good = support::BytesOf(Path("a.dbf"));
    platform::BinaryReader header(good);
    const int rowsStart = header.Get<std::uint16_t>(8);
    const int rowSize = header.Get<std::uint16_t>(10);
    const auto withRowCount = [&](QByteArray rows, std::uint32_t count) {
        platform::BinaryWriter table(good.first(rowsStart) + rows + '\x1a');
        table.Put<std::uint32_t>(4, count);
        return table.Bytes();
    };
    const QByteArray rows = good.mid(rowsStart, featureCount * rowSize);
    std::vector<std::pair<std::string, QByteArray>> tables;
    // The first and last rows, and those on either side of where two, three or four runs meet.
    for (const int row : {0, 14, 15, 19, 20, 29, 30, 44, 45, 59}) {
        QByteArray table = good;
        table[rowsStart + row * rowSize] = '*';
        tables.emplace_back(fmt::format("row {} deleted", row), table);
    }
    tables.emplace_back("more rows than shapes",
                        withRowCount(rows + rows.first(5 * rowSize), featureCount + 5));
    tables.emplace_back("fewer rows than shapes", withRowCount(rows.first(40 * rowSize), 40));

    for (const auto& [name, table] : tables) {
        Write("a.dbf", table);
        file = FeatureFile::Open(Path("a.shp"));
        ASSERT_TRUE(file && file->CanStartAnywhere()) << name;
        const QByteArray alone = Create(1);
        for (const int runs : {2, 3, 4, 7, featureCount}) {
            EXPECT_EQ(Create(runs), alone) << name << ", " << runs << " runs";
        }
    }
}

TEST_F(ColorDatabase, ProgressIsToldOnTheCallingThreadOnlyAndAsOnePassTellsIt)
{
    std::vector<std::thread::id> tellers;
    const auto told = [&](int runs) {
        std::vector<int> percentages;
        Create(runs, {.onCaption =
                          [&](const QString& /*caption*/) { tellers.push_back(std::this_thread::get_id()); },
                      .onPercent =
                          [&](int percent) {
                              tellers.push_back(std::this_thread::get_id());
                              percentages.push_back(percent);
                          }});
        return percentages;
    };
    const std::vector<int> alone = told(1);
    ASSERT_GT(alone.size(), 3U) << "it moves";
    EXPECT_EQ(alone.front(), 0);
    EXPECT_EQ(alone.back(), 100);
    for (const int runs : {2, 4, 7}) {
        EXPECT_EQ(told(runs), alone) << runs << " runs";
    }
    EXPECT_THAT(tellers, Each(Eq(std::this_thread::get_id())));
}

} // namespace
} // namespace cartoview
