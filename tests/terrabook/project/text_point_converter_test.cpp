#include "terrabook/project/text_point_converter.h"

#include "platform/binary.h"
#include "platform/format.h"
#include "platform/output_file.h"
#include "terrabook/project/calc_tool.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/source_tree.h"
#include "tests/support/time_zone.h"
#include "tests/terrabook/project/project_fixture.h"

namespace terrabook {
namespace {

using namespace support;
using testing::ElementsAre;

constexpr std::nullopt_t success = std::nullopt;

class TextPointConverterTest : public ProjectFixture {
protected:
    TextPointConverterTest() { EXPECT_TRUE(platform::WriteFile(templatePath, featureTemplate)); }

    TextPointConverter::Failure Read(const QString& text)
    {
        return converter.ReadTextPointFile(WriteText("points.txt", text));
    }

    static QString NumberedLines(int count)
    {
        QString text;
        for (int number = 1; number <= count; ++number) {
            text += platform::Format("22.5,113.5,1,8,1,1,,1,,{:04}\r\n", number);
        }
        return text;
    }

    /// Writes the project, opens it, and returns its bytes.
    QByteArray Convert()
    {
        EXPECT_EQ(converter.WriteProjectFile(output), success);
        EXPECT_TRUE(project.OpenProject(output));
        return BytesOf(output);
    }

    const QByteArray featureTemplate = BytesOf(SourcePath("terrabook/project/PROP_EN.tgd"));
    const QString templatePath = platform::CurrentFolders().program + "PROP_EN.tgd";
    const QString output = Path("out.tgs");
    TextPointConverter converter;
};

TEST_F(TextPointConverterTest, EveryFieldOfEveryLineComesBack)
{
    const ScopedTimeZone zone(ScopedTimeZone::berlin);
    ASSERT_EQ(Read("22.123456789,113.987654321,31.5,9.7,1.25,0.5,2013-07-30 08:15:00,61.9,x,井盖\n"
                   "\r\n"
                   "23,114,,,,,2013:12:30:08:15:00:99,,,B\r\n"),
              success);
    ASSERT_EQ(Read("24,115,0,0,0,0,,0,0,last"), success);
    Convert();

    ASSERT_EQ(NamesOf(data.points), (QStringList{"井盖", "B", "last"}));
    const CPointInfo& p = data.points[0];
    EXPECT_THAT(std::tuple(p.latitude, p.longitude, p.height, p.satellites, p.pdop, p.accuracy, p.duration),
                testing::FieldsAre(22.123456789, 113.987654321, 31.5, 9, 1.25, 0.5, 61));
    EXPECT_EQ(CCalcTool::FormatTime(p.time), "2013/07/30-08:15:00");
    EXPECT_EQ(CCalcTool::FormatTime(data.points[1].time), "2013/12/30-08:15:00");
    EXPECT_EQ(data.points[2].time, -1);
    EXPECT_EQ(ParseTimeText("2013/7/30 8:15"), p.time) << "as a spreadsheet saves it";
    EXPECT_EQ(ParseTimeText("noon"), -1);
    EXPECT_EQ(project.CreationTime(), clock.Now().toSecsSinceEpoch());
}

TEST_F(TextPointConverterTest, BlocksAreLaidOutAsACollectorExpects)
{
    ASSERT_EQ(Read(NumberedLines(130)), success);
    const QByteArray bytes = Convert();
    ASSERT_EQ(data.points.size(), 130);
    const auto shorts = [&](qsizetype offset, int count) {
        std::vector<int> values;
        for (int index = 0; index < count; ++index) {
            values.push_back(platform::BinaryReader(bytes).Get<std::int16_t>(offset + 2 * index));
        }
        return values;
    };
    // The id, the flags, and the block and offset of the record, in the index record of a name.
    const auto indexOf = [&](const char* name) {
        return shorts(bytes.indexOf(QByteArray(name).leftJustified(60, '\0')) - 8, 4);
    };

    EXPECT_THAT(shorts(36, 10), ElementsAre(4, 1, 0, 0, 0, 22, 1, 5, 3, 4));
    EXPECT_EQ(
        bytes.mid(512, 1024),
        (QByteArray("LIB\0\1\0\0\0\0\0\x52\x02\xC5\x57", 14) + featureTemplate).leftJustified(1024, '\0'));

    // Number, previous, next and fill value.
    EXPECT_THAT(shorts(3 * 512 + 4, 4), ElementsAre(3, 0, 0, 31 * 16));
    EXPECT_THAT(shorts(4 * 512 + 4, 4), ElementsAre(4, 0, 6, 472));
    EXPECT_THAT(shorts(5 * 512 + 4, 4), ElementsAre(5, 0, 7, 6));
    EXPECT_THAT(shorts(6 * 512 + 4, 4), ElementsAre(6, 4, 8, 80 + 4 * 92));
    EXPECT_THAT(shorts(7 * 512 + 4, 4), ElementsAre(7, 5, 9, 6));

    EXPECT_THAT(indexOf("0006"), ElementsAre(6, 0x100, 4, 472));
    EXPECT_THAT(indexOf("0007"), ElementsAre(7, 0x100, 6, 80));
    EXPECT_EQ(indexOf("0122")[3], 496);
    EXPECT_EQ(indexOf("0122")[2], indexOf("0121")[2]);

    const qsizetype second = 4 * 512 + 12 + 92;
    EXPECT_THAT(shorts(second + 16, 4), ElementsAre(3, 16, 3, 24));
    EXPECT_EQ(bytes.mid(3 * 512 + 12 + 16, 16), QByteArray("0002\0\0\0\0Point\0\0\0", 16));
    platform::BinaryReader file(bytes);
    EXPECT_EQ(file.Get<std::uint16_t>(second + 88), BitwiseFcs16(bytes.mid(second, 88)));
    for (qsizetype block = 3 * 512; block < bytes.size(); block += 512) {
        EXPECT_EQ(file.Get<std::uint16_t>(block + 510), BitwiseFcs16(bytes.mid(block, 510)));
    }
}

TEST_F(TextPointConverterTest, AFileThatCannotBeTakenWholeAddsNothing)
{
    ASSERT_EQ(Read(NumberedLines(32766)), success);
    EXPECT_EQ(Read(NumberedLines(2)), "一个工程文件最多只能保存32767个点！");
    EXPECT_THAT(Read("\n1,2,,,,,,,," + QString(60, u'n')).value().toStdString(),
                testing::StartsWith("第2行"));
    EXPECT_EQ(converter.ReadTextPointFile(Path("missing.txt")), "文件读取失败！");
    ASSERT_EQ(Read("1,2,,,,,,,," + QString(59, u'n')), success);
    Convert();
    ASSERT_EQ(data.points.size(), 32767);
    EXPECT_EQ(data.points.back().name, QString(59, u'n'));
}

TEST_F(TextPointConverterTest, AFailedWriteKeepsTheEarlierProject)
{
    Write("out.tgs", "earlier");
    EXPECT_EQ(converter.WriteProjectFile(output), "数据不能为空!");
    ASSERT_EQ(Read(NumberedLines(1)), success);
    {
        const FullDisk fullDisk(1000);
        EXPECT_EQ(converter.WriteProjectFile(output), "文件写入失败！");
    }
    for (const QByteArray& unusable : {featureTemplate.sliced(1), featureTemplate.leftJustified(1011)}) {
        ASSERT_TRUE(platform::WriteFile(templatePath, unusable));
        EXPECT_NE(converter.WriteProjectFile(output), success);
    }
    ASSERT_TRUE(QFile::remove(templatePath));
    EXPECT_NE(converter.WriteProjectFile(output), success);
    EXPECT_EQ(BytesOf(output), "earlier");
}

TEST_F(TextPointConverterTest, WhateverIsReadFromDamagedTextMakesAProjectThatOpens)
{
    const QString path =
        WriteText("points.txt", "22.5,113.5,31.5,9,1.2,0.5,2013-07-30 08:15:00,61,,井盖\r\n");
    ForEachDamagedFile(path, [&] { static_cast<void>(converter.ReadTextPointFile(path)); });
    Convert();
    EXPECT_FALSE(data.points.empty());
}

} // namespace
} // namespace terrabook
