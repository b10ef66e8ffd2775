#include "cartoview/shape_fill_colors.h"
#include "platform/cp936.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/widgets.h"

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::Optional;

class ShapeFillColors : public ShapeFixture {
protected:
    /// The second byte of 綸 is "]".
    static constexpr const char* hostile = "綸');drop--";

    ShapeFillColors()
    {
        item = WriteShapes("地块.shp", {{{BoxWkt(0, 0, 50, 50), {"耕 地", "9", "1.50"}},
                                         {BoxWkt(100, 0, 150, 50), {hostile, "10", "2.0"}},
                                         {BoxWkt(200, 0, 250, 50), {"耕地", "9", "1.5"}}},
                                        {{"用途"}, {"CLASS", OFTInteger64, 10}, {"RATE", OFTReal}}});
        Show(item);
    }

    CShapeConfigFillColor& Colors() { return Layer().GetShapeConfigFillColor(); }

    std::vector<ColorRef> Fills()
    {
        return {ColorAt(Coordinate{25, 25}), ColorAt(Coordinate{25, 125}), ColorAt(Coordinate{25, 225})};
    }

    /// Each row's columns, joined by "|".
    QStringList Stored(QByteArrayView sql) const
    {
        CSqlDatabase database;
        database.open(Path("地块.shc").toUtf8());
        return RowsOf(database, sql);
    }

    std::optional<QString> Import(const QString& text)
    {
        captions.clear();
        return Colors().ModeifyColorConfig(
            WriteText("colors.csv", text),
            {.onCaption = [this](const QString& caption) { captions.append(caption); }});
    }

    MapConfigItem item;
};

TEST_F(ShapeFillColors, TheFirstOpenListsEveryValueInTextOrderAndChoosesNoField)
{
    EXPECT_THAT(Stored("select * from ColorConfig"), ElementsAre("-1"));
    EXPECT_THAT(Stored("select * from FiledConfig"), ElementsAre("0|用途|4|1", "1|CLASS|0|1", "2|RATE|2|1"));
    EXPECT_THAT(Stored("select Filed from [0]"), ElementsAre(hostile, "耕地"));
    EXPECT_THAT(Stored("select Filed from [1]"), ElementsAre("10", "9"));
    EXPECT_THAT(Stored("select Filed from [2]"), ElementsAre("1.5", "2"));
    EXPECT_THAT(Colors().GetFiledArray(), Optional(ElementsAre("用途", "CLASS", "RATE")));
    EXPECT_THAT(Fills(), ElementsAre(green, green, green));
}

TEST_F(ShapeFillColors, ChosenColoursAreKeptAndFillThePolygons)
{
    ASSERT_TRUE(Colors().SetConfigFiledIndex(0));
    ASSERT_EQ(Colors().GetFiledColorCount(), 2);
    EXPECT_TRUE(Colors().SetFiledColor(0, noFillColor));
    EXPECT_TRUE(Colors().SetFiledColor(1, red));
    EXPECT_FALSE(Colors().SetFiledColor(2, red));
    EXPECT_EQ(Colors().GetFiledColor(-1), FiledColor());

    ASSERT_TRUE(QFile::rename(Path("地块.shc"), Path("地块.SHC")));
    Reload(item);
    EXPECT_THAT(Fills(), ElementsAre(red, green, red));
    EXPECT_FALSE(QFile::exists(Path("地块.shc")));

    EXPECT_TRUE(Colors().SetConfigFiledIndex(7));
    EXPECT_EQ(Colors().GetConfigFiledIndex(), CShapeConfigFillColor::noField);
}

TEST_F(ShapeFillColors, ComeBackAfterAFailedOpen)
{
    Colors().SetConfigFiledIndex(1);
    MapConfigItem missing = item;
    missing.path = Path("none.shp");
    Layer().SetMapItem(missing);
    EXPECT_FALSE(Layer().Open({}));
    EXPECT_FALSE(Colors().IsValid());

    Layer().SetMapItem(item);
    EXPECT_TRUE(Layer().Open({}));
    EXPECT_EQ(Colors().GetConfigFiledIndex(), 1);
}

TEST_F(ShapeFillColors, AFieldThatTheTableHasLostColoursNothing)
{
    Colors().SetConfigFiledIndex(2);
    RemoveLayer();
    Show(WriteShapes("地块.shp", {{{BoxWkt(0, 0, 50, 50)}}, {{"用途"}}}));
    EXPECT_EQ(ColorAt(Coordinate{25, 25}), green);
}

TEST_F(ShapeFillColors, AnImportGoesColumnByColumnUntilOneIsNoField)
{
    const QStringList rates = Stored("select Color from [2]");
    EXPECT_EQ(Import(QString("用途, class,Other,RATE,R,G,B\r\n"
                             "耕地,9,,1.5,255,0,0\r\n"
                             "%1,10,,2,256,0,255\r\n"
                             "short,9,0,0,0\r\n"
                             "耕地,9,,1.5,1,1,1")
                         .arg(hostile)),
              "CLASS");
    EXPECT_THAT(captions, ElementsAre("Configure field[用途]...", "Configure field[class]..."));
    EXPECT_THAT(Stored("select Color from [1]"), ElementsAre("16711680", "255"));
    EXPECT_EQ(Stored("select Color from [2]"), rates);

    Colors().SetConfigFiledIndex(0);
    Reload(item);
    EXPECT_THAT(Fills(), ElementsAre(red, blue, red));

    EXPECT_FALSE(Import("R,G,B\n1,2,3"));
    EXPECT_FALSE(Colors().ModeifyColorConfig(Path("none.csv"), {}));
}

TEST_F(ShapeFillColors, AnImportThatFailsStoresNothingAndSaysWhy)
{
    Stored("drop table [1]");
    const QStringList before = Stored("select * from [0]");
    EXPECT_FALSE(Import("用途,CLASS,R,G,B\n耕地,9,1,2,3"));
    EXPECT_EQ(Stored("select * from [0]"), before);
    ASSERT_TRUE(support::WaitUntil([this] { return !prompts.messages.empty(); }));
    EXPECT_EQ(prompts.messages[0].caption, "Error");
    EXPECT_TRUE(prompts.TakeTexts().join(u'|').startsWith("SQLITE_ERROR[1]"));
}

TEST_F(ShapeFillColors, DamagedImportFilesDoNoHarm)
{
    const QString path = WriteText("colors.csv", "用途,CLASS,R,G,B\r\n耕地,9,1,2,3\r\n林地,10,4,5,6\r\n");
    support::ForEachDamagedFile(
        path, [&] { Colors().ModeifyColorConfig(path, {}); }, 60);
    EXPECT_THAT(Stored("select Filed from [0]"), ElementsAre(hostile, "耕地"));
}

TEST_F(ShapeFillColors, ValuesAreListedInCodeUnitOrderPastTheirFirstEightUnits)
{
    const QStringList values = {"abcdefghZ", "abc", "", "abcdefgh", "！", "中", "abcdefghA", "~", "abcd"};
    std::vector<ShapeContents::Row> shapes;
    for (qsizetype index = 0; index < values.size(); ++index) {
        shapes.push_back({BoxWkt(300.0 * index, 400, 300.0 * index + 50, 450), {values[index]}});
    }
    Show(WriteShapes("次序.shp", {shapes, {{"名称"}}}));
    CSqlDatabase database;
    database.open(Path("次序.shc").toUtf8());
    QStringList stored;
    for (CSqlQuery query = database.execQuery("select Filed from [0]"); !query.eof(); query.nextRow()) {
        stored.append(platform::DecodeCp936(query.getStringField(0)));
    }
    EXPECT_THAT(stored,
                ElementsAre("", "abc", "abcd", "abcdefgh", "abcdefghA", "abcdefghZ", "~", "中", "！"));
}

} // namespace
} // namespace cartoview
