#include "cartoview/shape_fill_colors.h"
#include "cartoview/sql.h"
#include "platform/output_file.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <utility>

namespace cartoview {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Plots with a name, an owner's number and an area, some of them alike.
ShapeContents Plots()
{
    ShapeContents contents{.rows = {}, .fields = {{"名称"}, {"户号", OFTInteger}, {"面积", OFTReal}}};
    for (int plot = 0; plot < 40; ++plot) {
        const double west = plot % 8 * 45;
        const double south = plot / 8 * 55;
        contents.rows.push_back(
            {BoxWkt(west, south, west + 40, south + 50),
             {QString("地块%1").arg(plot % 7), QString::number(plot % 5), QString::number(plot % 3 * 1.25)}});
    }
    return contents;
}

/// As a power cut leaves a page that was not yet on the disk: the file keeps its length.
void ZeroLastPage(const QString& path)
{
    constexpr qint64 pageSize = 4096;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_GT(file.size(), 2 * pageSize);
    ASSERT_TRUE(file.seek(file.size() - pageSize));
    ASSERT_EQ(file.write(QByteArray(pageSize, '\0')), pageSize);
}

/// What a colour file holds but its colours: those of two files that were made apart come from different
/// draws.
class SideFileFaults : public ShapeFixture {
protected:
    QStringList WithoutColors(const QString& path)
    {
        CSqlDatabase database;
        database.open(path.toUtf8());
        QStringList rows;
        const auto add = [&](const QByteArray& table, const char* columns) {
            for (const QString& row :
                 RowsOf(database, "select " + QByteArray(columns) + " from [" + table + "];")) {
                rows.append(QString::fromUtf8(table) + u'|' + row);
            }
        };
        add("ColorConfig", "*");
        add("FiledConfig", "*");
        for (CSqlQuery fields = database.execQuery("select FiledIndex from FiledConfig;"); !fields.eof();
             fields.nextRow()) {
            add(fields.getStringField(0), "Filed");
        }
        return rows;
    }

    /// Shows the plots as a new layer; the files that went through the committing writer meanwhile.
    QStringList Open(const MapConfigItem& item)
    {
        const platform::CommitWatch watch;
        EXPECT_TRUE(Reload(item));
        RemoveLayer();
        return watch.Paths();
    }
};

TEST_F(SideFileFaults, ADamagedColourOrCacheFileIsMadeAnewAsAtTheFirstOpen)
{
    const MapConfigItem item = WriteShapes("data/plots.shp", Plots());
    const QString colors = Path("data/plots.shc");
    const QString cache = Path("data/plots.shpinf");
    const QStringList committed = Open(item);
    EXPECT_THAT(committed, Contains(colors));
    EXPECT_THAT(committed, Contains(cache));
    const QStringList firstColors = WithoutColors(colors);
    const QByteArray firstCache = support::BytesOf(cache);
    const QStringList files = QDir(Path("data")).entryList(QDir::Files);

    struct Damage {
        const char* name;
        std::function<void(const QString&)> apply;
        bool alsoOfTheCache = true; ///< whose writer leaves no draft of that name
        bool told = false;          ///< the user's choices in it are lost, so the user is told
    };
    const std::vector<Damage> damages{
        {"cut to half", [](const QString& path) { QFile::resize(path, QFileInfo(path).size() / 2); }, true,
         true},
        {"emptied", [](const QString& path) { QFile::resize(path, 0); }},
        {"left as a draft", [](const QString& path) { QFile::rename(path, path + ".part"); }, false},
        {"with a page never written", ZeroLastPage, false, true},
    };
    const QString notice =
        "已重新建立损坏的颜色配置文件 " + QDir::toNativeSeparators(colors) + ": 数据库文件已损坏";
    for (const auto& [damage, apply, alsoOfTheCache, isTold] : damages) {
        SCOPED_TRACE(damage);
        apply(colors);
        std::ignore = Open(item);
        EXPECT_EQ(WithoutColors(colors), firstColors);
        EXPECT_EQ(prompts.TakeTexts(), isTold ? QStringList{notice} : QStringList{});

        if (alsoOfTheCache) {
            apply(cache);
            EXPECT_THAT(Open(item), Contains(cache));
            EXPECT_EQ(support::BytesOf(cache), firstCache);
        }
        EXPECT_EQ(QDir(Path("data")).entryList(QDir::Files), files);
    }
}

TEST_F(SideFileFaults, AColourFileWithoutTheChosenFieldsRowsIsMadeAnew)
{
    const MapConfigItem item = WriteShapes("plots.shp", Plots());
    const QString colors = Path("plots.shc");
    Open(item);
    const QStringList firstColors = WithoutColors(colors);
    ASSERT_TRUE(Reload(item));
    ASSERT_TRUE(Layer().GetShapeConfigFillColor().SetConfigFiledIndex(1));
    RemoveLayer();
    {
        CSqlDatabase database;
        database.open(colors.toUtf8());
        database.execDML("drop table [1];");
    }

    std::ignore = Open(item);
    EXPECT_EQ(WithoutColors(colors), firstColors);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(SideFileFaults, AWholeColourFileKeepsItsChoicesAndColours)
{
    const MapConfigItem item = WriteShapes("plots.shp", Plots());
    ASSERT_TRUE(Reload(item));
    ASSERT_TRUE(Layer().GetShapeConfigFillColor().SetConfigFiledIndex(1));
    ASSERT_TRUE(Layer().GetShapeConfigFillColor().SetFiledColor(0, 0x123456));
    RemoveLayer();
    const QByteArray chosen = support::BytesOf(Path("plots.shc"));

    EXPECT_THAT(Open(item), testing::Not(Contains(Path("plots.shc"))));
    EXPECT_EQ(support::BytesOf(Path("plots.shc")), chosen);
}

} // namespace
} // namespace cartoview
