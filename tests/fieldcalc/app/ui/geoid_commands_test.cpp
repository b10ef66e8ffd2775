#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/app/text_grids.h"
#include "fieldcalc/engine/geodetic_engine.h"
#include "platform/cp936.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/fieldcalc/engine/geoid/grid_samples.h"
#include "tests/support/damaged_copies.h"

#include <QFileInfo>

namespace fieldcalc {
namespace {

using namespace samples;
using support::BytesOf;
using testing::ElementsAre;

// Each of these gives the same six nodes.
const QByteArray leica = "0 990000 990000 99\r\n"
                         "1 91234.5 873000 -1.5\r\n2 91234.5 873230 0\r\n3 91234.5 873500 2.25\r\n"
                         "4 91134.5 873000 3\r\n5 91134.5 873230 4\r\n6 91134.5 873500 5\r\n";
const QByteArray out = "1 7 7 18.2 117.0 -1.5\n2 7 7 18.2 117.0167 0\n3 7 7 18.2 117.0333 2.25\n"
                       "4 7 7 18.1 117.0 3\n5 7 7 18.1 117.0167 4\n6 7 7 18.1 117.0333 5\n";
const QByteArray gri = " 18.0 18.2 -1.0 -0.9 0.1 0.1\n\n -1.5 0 2.25\n 3 4\t5\nEND";
const QByteArray csv = "名,B,L,N\na,30.0166667,120,-1.5\nb,30.0166667,120.0333333,2.25\n"
                       "c,30,120,3\nd,30,120.0166667,4\ne,30,120.0333333,5\n";
const QByteArray nodes = Packed(-1.5F, 0.0F, 2.25F, 3.0F, 4.0F, 5.0F);

const GridExtent leicaExtent{33094 / 3600.0, 33154 / 3600.0, 87.5, 315300 / 3600.0,
                             60 / 3600.0,    150 / 3600.0,   2,    3};
const GridExtent outExtent{18.1, 18.2, 117, 117.0333, 18.2 - 18.1, (117.0333 - 117) / 2, 2, 3};
const GridExtent griExtent{18, 18.2, -1, -0.9, 0.1, 0.1, 3, 2};
const GridExtent csvExtent{30, 30.0166667, 120, 120.0333333, 1 / 60.0, 1 / 60.0, 2, 3};

struct Conversion {
    Command command;
    QString source;
    QByteArray input;
    QString target;
    QByteArray output;
};

QByteArray UserTgf(const GridExtent& extent)
{
    return TgfHeader(extent, platform::EncodeCp936(u"自定义水准模型"), "User define Geoid") + nodes;
}

QByteArray TgfOfGgf(const GridExtent& extent)
{
    QByteArray header = TgfHeader(extent, "User define Geoid", "User define Geoid");
    header.replace(16, 2, "\2\3")
        .replace(160, 1, "\2")
        .replace(184, 8, QByteArray::fromHex("0200080002080101"));
    return header + nodes;
}

std::vector<Conversion> EveryConversion()
{
    const QByteArray geo = QByteArray(2772, 'h') +
                           Body({.rows = 8, .cols = 421}, [](int, int col) { return col == 0 ? -1.5 : 2; });
    return {
        {Command::LeicaTextToTgf, "a.txt", leica, "a.tgf", UserTgf(leicaExtent)},
        {Command::LeicaTextToGgf, "b.TXT", leica, "b.ggf", GgfHeader(leicaExtent) + nodes},
        {Command::OutToTgf, "c.out", out, "c.tgf",
         TgfHeader(outExtent, platform::EncodeCp936(u"莱芜水准模型"), "LaiWu Geoid") + nodes},
        {Command::GriToTgf, "d.gri", gri, "d.tgf", UserTgf(griExtent)},
        {Command::GriToGgf, "e.gri", gri, "e.ggf", GgfHeader(griExtent) + nodes},
        {Command::GgfToTgf, "f.ggf", GgfHeader(leicaExtent) + nodes, "f.tgf", TgfOfGgf(leicaExtent)},
        {Command::CsvToGgf, "g.csv", csv, "g.GGF", GgfHeader(csvExtent) + nodes},
        {Command::GeoToText, "h.geo", geo, "h.GGG",
         ("-1.5000 " + QByteArray("2.0000 ").repeated(420) + "\r\n").repeated(7)},
    };
}

class GeoidCommandsTest : public MainDialogFixture {
protected:
    /// Returns the one message that the command shows.
    QString Convert(Command command, const QString& source)
    {
        prompts.WillChoose(source);
        Run(command);
        const QStringList texts = prompts.TakeTexts();
        EXPECT_EQ(texts.size(), 1);
        return texts.value(0);
    }

    [[nodiscard]] QString Success(const QString& name) const
    {
        return "转换完成!\r\n转换文件名: " + Path(name);
    }

    [[nodiscard]] QString Failure(ConversionFault fault, const QString& name) const
    {
        return ConversionResult(fault, Path(name)).Message();
    }

    const QString programFolder = platform::CurrentFolders().program;
};

TEST_F(GeoidCommandsTest, EveryConversionWritesItsFileBesideTheSource)
{
    for (const auto& [command, source, input, target, output] : EveryConversion()) {
        EXPECT_EQ(Convert(command, Write(source, input)), Success(target));
        EXPECT_EQ(BytesOf(Path(target)), output) << qPrintable(target);
    }
    EXPECT_EQ(BytesOf(Path("g.GGG")), nodes);
    EXPECT_EQ(BytesOf(programFolder + "abcd.csv"), "-1.5000,0.0000,2.2500,\r\n3.0000,4.0000,5.0000,\r\n");
    EXPECT_EQ(BytesOf(programFolder + "aa.txt"), " -1.500   0.000   2.250 \r\n  3.000   4.000   5.000 \r\n");

    CGeodeticEngine engine;
    ASSERT_EQ(engine.OpenGridFile(Path("e.ggf")), GridFault::None);
    EXPECT_NEAR(engine.Interpolate({DmsToRadians(18.03), DmsToRadians(-0.57)}, GridMethod::Bilinear).value,
                3.5625, 1e-6);
}

TEST_F(GeoidCommandsTest, AMissingSourceOrAFullDiskIsReportedAndDestroysNothing)
{
    for (const auto& [command, source, input, target, output] : EveryConversion()) {
        Write(target, "kept");
        EXPECT_EQ(Convert(command, Path(source)), Failure(ConversionFault::Unreadable, source));
        Write(source, input);
        const QString message = [&, command = command, source = source] {
            const support::FullDisk full;
            return Convert(command, Path(source));
        }();
        EXPECT_TRUE(message.startsWith("无法写入文件!")) << qPrintable(source);
        EXPECT_EQ(BytesOf(Path(target)), "kept");
    }
}

TEST_F(GeoidCommandsTest, AnythingButAWholeGridIsRefused)
{
    const QByteArray firstRow = leica.left(leica.indexOf("4 9"));
    const QByteArray rowAfterAGap = "7 90834 873000 1\n8 90834 873230 1\n9 90834 873500 1\n";
    const std::vector<std::pair<Command, QByteArray>> refused{
        {Command::LeicaTextToTgf, ""},
        {Command::LeicaTextToTgf, firstRow},
        {Command::LeicaTextToTgf, leica.left(leica.indexOf("6 9"))},
        {Command::LeicaTextToTgf, leica + "7 91034"},
        {Command::LeicaTextToTgf, leica + rowAfterAGap},
        {Command::LeicaTextToTgf, rowAfterAGap + firstRow},
        {Command::OutToTgf, QByteArray(out).replace("2.25", "2,25")},
        {Command::GriToTgf, "0 1 0 1 1 1  1 2 3"},
        {Command::GriToTgf, "0 1 0 1 1 1  1 2 3 4 5"},
        {Command::GriToTgf, "0 0 0 1 1 1  1 2"},
        {Command::GriToTgf, "0 1 0 1 0 1  1 2 3 4"},
        {Command::GriToTgf, "1 0 0 1 -1 1  1 2 3 4"},
        {Command::GgfToTgf, GgfHeader(leicaExtent) + nodes.chopped(1)},
        {Command::CsvToGgf, "heading\n,,,\n"},
        {Command::GeoToText, QByteArray(2772 + 7 * 421 * 4 - 1, '\0')},
    };
    for (const auto& [command, input] : refused) {
        EXPECT_EQ(Convert(command, Write("bad/grid.in", input)),
                  Failure(ConversionFault::Malformed, "bad/grid.in"))
            << input.right(40).toStdString();
    }
    EXPECT_THAT(QDir(Path("bad")).entryList(QDir::Files), ElementsAre("grid.in"));
}

TEST(LeicaGrid, SouthWesternAnglesKeepTheirSignAndHalfSecondStepsTheirCount)
{
    const std::vector<double> records{1, -93000, -630115, 1, 2, -93000, -630037.5, 2, 3, -93000, -630000, 3,
                                      4, -93100, -630115, 4, 5, -93100, -630037.5, 5, 6, -93100, -630000, 6};
    const std::optional<TextGrid> grid = ParseLeicaGrid(records);
    ASSERT_TRUE(grid);
    EXPECT_DOUBLE_EQ(grid->extent.latMax, -9.5);
    EXPECT_DOUBLE_EQ(grid->extent.lonMin, -(63 + 75.0 / 3600));
    EXPECT_DOUBLE_EQ(grid->extent.lonStep, 37.5 / 3600);
    EXPECT_EQ(grid->extent.cols, 3);
}

TEST_F(GeoidCommandsTest, ADamagedListGivesAWholeGridOrNone)
{
    for (const auto& [command, input] :
         {std::pair(Command::LeicaTextToTgf, leica), {Command::OutToTgf, out}, {Command::GriToTgf, gri}}) {
        support::ForEachDamagedFile(
            Write("grid.in", input),
            [this, command = command] {
                QFile::remove(Path("grid.tgf"));
                const bool converted = Convert(command, Path("grid.in")) == Success("grid.tgf");
                EXPECT_EQ(QFileInfo::exists(Path("grid.tgf")), converted);
                EXPECT_EQ(CGeodeticEngine::ReadTgfHeader(Path("grid.tgf")).has_value(), converted);
            },
            60);
    }
}

TEST_F(GeoidCommandsTest, WesternGgfGridsAreTurnedEastAndAFailedListingDoesNotMatter)
{
    ASSERT_TRUE(QDir().mkpath(programFolder + "abcd.csv"));
    for (const auto [west, east, newWest, newEast] :
         {std::array{-100.0, -90.0, 260.0, 270.0}, {-10, -170, -10, 190}, {-4, 4, -4, 4}}) {
        EXPECT_EQ(
            Convert(Command::GgfToTgf, Write("a.ggf", GgfHeader({0, 1, west, east, 1, 5, 2, 3}) + nodes)),
            Success("a.tgf"));
        EXPECT_EQ(BytesOf(Path("a.tgf")), TgfOfGgf({0, 1, newWest, newEast, 1, 5, 2, 3}));
    }
}

TEST_F(GeoidCommandsTest, TheDialogsOpenWithoutAJob)
{
    QStringList titles;
    for (const Command command : {Command::Egm96, Command::GeoidModel, Command::GeoidSplit}) {
        RunDialog(command, [&titles](QDialog& dialog) { titles << dialog.windowTitle(); });
    }
    EXPECT_THAT(titles, ElementsAre("EGM96模型计算器", "大地水准模型", "水准数据的分割"));
}

} // namespace
} // namespace fieldcalc
