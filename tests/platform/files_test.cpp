#include "platform/binary.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/output_file.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/sandbox.h"

#include <QDir>

namespace platform {
namespace {

using Files = support::Sandbox;
using support::BytesOf;

TEST_F(Files, LinesEndInEitherWayAndHaveAnyLength)
{
    const QString longLine(200'000, u'点');
    EXPECT_EQ(ReadLines(WriteText("a", "a\r\n\r\n" + longLine + "\n乗")),
              QStringList({"a", "", longLine, "乗"}));
    EXPECT_EQ(ReadLines(Write("b", "a\n")), QStringList{"a"});
    EXPECT_EQ(ReadLines(Write("c", "")), QStringList());
    EXPECT_EQ(ReadLines(Path("missing")), std::nullopt);
    EXPECT_EQ(ReadLines(Path()), std::nullopt);
}

TEST_F(Files, TheLineReaderConsumesEveryByteOfADamagedFile)
{
    const QString path = WriteText("points", QString("点1,3320113.398,500000.000\r\n").repeated(3000));
    support::ForEachDamagedFile(path, [&] {
        LineReader reader(path);
        while (reader.Next()) {
        }
        EXPECT_EQ(reader.Position(), BytesOf(path).size());
    });
}

TEST_F(Files, AFailedWriteLeavesTheEarlierFile)
{
    const QString path = Write("day.dat", "a day's work");
    for (const int size : {100, 1'000'000}) { // failing at the commit, and before it
        const support::FullDisk fullDisk(50);
        EXPECT_FALSE(WriteFile(path, QByteArray(size, 'x')));
    }
    OutputFile(path).Write("never committed");
    EXPECT_FALSE(WriteFile(Path("no/such/folder"), "x"));
    EXPECT_FALSE(WriteFile({}, "x"));

    EXPECT_EQ(BytesOf(path), "a day's work");
    EXPECT_EQ(QDir(Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"day.dat"});

    EXPECT_TRUE(WriteLines(path, {"点", "2"}));
    EXPECT_EQ(BytesOf(path), "\xB5\xE3\r\n2\r\n");
}

TEST_F(Files, ANewFileIsWrittenOnlyWhereNoneIs)
{
    const QString path = Path("parcels.shc");
    EXPECT_EQ(WriteNewFile(path, "first"), NewFile::Written);
    EXPECT_EQ(WriteNewFile(path, "second"), NewFile::Exists);
    EXPECT_EQ(BytesOf(path), "first");
    {
        const support::FullDisk fullDisk(2);
        EXPECT_EQ(WriteNewFile(Path("full"), "more than two bytes"), NewFile::Failed);
    }
    EXPECT_EQ(WriteNewFile(Path("no/such/folder"), "x"), NewFile::Failed);
    EXPECT_TRUE(CanMakeFileIn(Path()));
    {
        const support::ReadOnlyFolder readOnly(Path());
        EXPECT_FALSE(CanMakeFileIn(Path()));
        EXPECT_EQ(WriteNewFile(Path("refused"), "x"), NewFile::Refused);
    }
    EXPECT_EQ(QDir(Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"parcels.shc"});
}

TEST_F(Files, CompanionsAreFoundInAnyCase)
{
    const QString companion = Write("v1.2/SITE.Ini", "");
    EXPECT_EQ(FindCompanion(Path("v1.2/site.PAR"), u"ini"), companion);
    EXPECT_EQ(FindCompanion(Path("v1.2/site"), u"ini"), companion);
    EXPECT_EQ(FindCompanion(Path("v1.2/site.PAR"), u"prj"), std::nullopt);
    EXPECT_TRUE(HasExtension(companion, u"ini"));

    ASSERT_TRUE(QFile::link(companion, Path("link")));
    EXPECT_TRUE(IsSameFile(companion, Path("link")));
    EXPECT_FALSE(IsSameFile(companion, Write("other", "")));
}

TEST(Binary, FieldsAreLittleEndianAndBounded)
{
    BinaryWriter writer(16);
    writer.Put<std::int16_t>(1, -2);
    writer.Put<double>(3, 1.5);
    writer.PutText(11, 4, u"点点");
    EXPECT_EQ(writer.Bytes().toHex(), "00feff000000000000f83fb5e3000000");
    EXPECT_THROW(writer.Put<std::int32_t>(13, 0), std::out_of_range);

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.Get<std::int16_t>(1), -2);
    EXPECT_EQ(reader.Get<double>(3), 1.5);
    EXPECT_EQ(reader.Text(11, 5), "点");
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.Get<double>(9), 0);
    EXPECT_FALSE(reader.Ok());
}

} // namespace
} // namespace platform
