#include "cartoview/line_reader.h"

#include "tests/support/sandbox.h"

namespace cartoview {
namespace {

using testing::ElementsAre;

class LineReaderTest : public support::Sandbox {
protected:
    QByteArrayList LinesOf(const QByteArray& contents)
    {
        EXPECT_TRUE(reader.Open(' ' + Write("lines.txt", contents) + ' '));
        QByteArrayList lines;
        while (const auto line = reader.GetLine()) {
            lines.append(line->toByteArray());
            percents.push_back(reader.GetPercent());
        }
        EXPECT_FALSE(reader.IsOpen());
        return lines;
    }

    CLineReader reader;
    std::vector<int> percents;
};

TEST_F(LineReaderTest, TrimsLinesAndCountsWhatItHandedOut)
{
    EXPECT_THAT(LinesOf("\t a b \r\n\n\rc\t\r\r\nlast!"), ElementsAre("a b", "", "\rc", "last!"));
    EXPECT_THAT(percents, ElementsAre(40, 45, 75, 100));
    EXPECT_FALSE(reader.GetLine());
}

TEST_F(LineReaderTest, NulEndsOnlyItsOwnLine)
{
    EXPECT_THAT(LinesOf(QByteArray("ab \0cd\nef\n", 10)), ElementsAre("ab", "ef"));
}

TEST_F(LineReaderTest, LongLineComesInPiecesOrWhole)
{
    const QByteArray line(1100, 'x');
    EXPECT_THAT(LinesOf(line + "\r\nnext"), ElementsAre(line.first(1023), line.first(77), "next"));

    ASSERT_TRUE(reader.Open(Path("lines.txt")));
    EXPECT_EQ(reader.GetFileLength(), 1);
    EXPECT_EQ(reader.GetFilePosition(), 0);
    EXPECT_EQ(reader.GetWholeLine()->toByteArray(), line);
    EXPECT_EQ(reader.GetFilePosition(), 1);
    reader.Close();
    EXPECT_FALSE(reader.GetLine());
}

TEST_F(LineReaderTest, EmptyFileOpensButMissingOneDoesNot)
{
    EXPECT_THAT(LinesOf(""), testing::IsEmpty());
    EXPECT_EQ(reader.GetPercent(), 0);
    for (const QString& path : {QString(), Path("missing.txt"), Path()}) {
        EXPECT_FALSE(reader.Open(path));
        EXPECT_FALSE(reader.GetLine());
    }
}

} // namespace
} // namespace cartoview
