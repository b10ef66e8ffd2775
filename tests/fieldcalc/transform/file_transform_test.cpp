#include "fieldcalc/transform/file_transform.h"

#include "fieldcalc/engine/workspace.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QFile>

namespace fieldcalc {
namespace {

using Outcome = FileTransformResult::Outcome;
using support::BytesOf;
using testing::ElementsAre;

/// Plane to plane with 100 m added to x, so that every result can be read off its source.
class FileTransformTest : public support::Sandbox {
protected:
    FileTransformTest()
    {
        EXPECT_TRUE(workspace.NewJob(Path("Site")));
        workspace.SetSourceType(CoordinateType::Plane);
        workspace.Job().nDifang = 1;
        workspace.Job().szdCk1 = 1;
        workspace.Job().szdCx1 = 100;
        workspace.SetSourceFormat(1);
        workspace.SetTargetFormat(1);
    }

    /// `items` are separated by commas, whatever the format's separator.
    int NewFormat(char separator, QString items)
    {
        items.replace(u',', QChar::fromLatin1(separator));
        EXPECT_TRUE(workspace.AddFormat({"格式", "txt", separator, {}, items}));
        return static_cast<int>(workspace.FormatList().size()) - 1;
    }

    FileTransformResult Run(const QByteArray& lines)
    {
        return TransformFile(workspace, Write("source.txt", lines), result);
    }

    Workspace workspace;
    const QString result = Write("result.txt", "earlier");
};

TEST_F(FileTransformTest, FieldsGoWhereTheTargetFormatPutsThemWithTheirBytesAndBlanks)
{
    workspace.SetSourceFormat(NewFormat('|', "点名,其它,东方向Y,北方向X,其它,北方向X,"));
    workspace.SetTargetFormat(NewFormat(';', "北方向X,北方向X,水准高,纬度,其它,点名,东方向Y,"));
    const QByteArray longCode(100'000, 'c');

    // The second byte of the first name is '|', and no character begins with the second name's 0xFF.
    const FileTransformResult outcome =
        Run("\x96| 1| code | 2.5|7|second|1.25 |surplus\r\n\r\n\xFF||2|||1\n17|" + longCode + "|-2|||1e3");

    EXPECT_EQ(outcome.outcome, Outcome::Written);
    EXPECT_EQ(outcome.skipped.count, 0);
    EXPECT_EQ(BytesOf(result), "7;101.2500;0.0000;; code ;\x96| 1;2.5000\r\n"
                               ";101.0000;0.0000;;;\xFF;2.0000\r\n"
                               ";1100.0000;0.0000;;" +
                                   longCode + ";17;-2.0000\r\n");
}

TEST_F(FileTransformTest, LinesThatAreNoPointsAreSkippedAndNamed)
{
    const FileTransformResult outcome = Run("name,x,y,h\nA,1,2,3,a\n\nB,1\nC,,2,3\nD,1,2\nE,nan,2,3\n");

    EXPECT_EQ(outcome.outcome, Outcome::Written);
    EXPECT_THAT(outcome.skipped.first, ElementsAre(1, 4, 5, 7));
    EXPECT_EQ(BytesOf(result), "A,101.0000,2.0000,3.0000,a\r\nD,101.0000,2.0000,0.0000,\r\n");

    const FileTransformResult many = Run(QByteArray("text\n").repeated(500));
    EXPECT_EQ(many.skipped.count, 500);
    EXPECT_EQ(many.skipped.first.size(), SkippedLines::mostListed);
}

TEST_F(FileTransformTest, AFailureLeavesTheSourceAndTheEarlierResultAlone)
{
    const QByteArray lines = QByteArray("A,1,2,3,\r\n").repeated(5000);
    const QString source = Write("points.dat", lines);
    ASSERT_TRUE(QFile::link(source, Path("link.dat")));
    const QString empty = Write("empty.dat", "");
    const QString noPoints = Write("words.dat", "a,b,c\n");
    const QStringList files = QDir(Path()).entryList();

    const auto expectFailure = [&](const QString& from, const QString& to) {
        SCOPED_TRACE((from + " to " + to).toStdString());
        EXPECT_EQ(TransformFile(workspace, from, to).outcome, Outcome::Failed);
        EXPECT_EQ(BytesOf(source), lines);
        EXPECT_EQ(BytesOf(result), "earlier");
        EXPECT_EQ(QDir(Path()).entryList(), files);
    };
    for (const QString& from : {Path("missing.dat"), Path(), QString(), empty, noPoints}) {
        expectFailure(from, result);
    }
    for (const QString& to : {source, Path("link.dat"), Path("missing/result.dat"), Path(), QString()}) {
        expectFailure(source, to);
    }
    {
        const support::FullDisk disk(1000);
        expectFailure(source, result);
    }
    workspace.SetTargetFormat(NewFormat(',', ""));
    expectFailure(source, result);

    workspace.SetTargetFormat(1);
    workspace.Job().nDifang = 0;
    expectFailure(source, result);
}

TEST_F(FileTransformTest, ReportsItsProgress)
{
    std::vector<int> percents;
    const QString source = Write("points.dat", QByteArray("A,1,2,3,\n").repeated(4));
    std::ignore = TransformFile(workspace, source, result, [&](int percent) { percents.push_back(percent); });
    EXPECT_THAT(percents, ElementsAre(25, 50, 75, 100));
}

TEST_F(FileTransformTest, ADamagedSourceYieldsOnlyRealNumbers)
{
    workspace.SetSourceType(CoordinateType::Geodetic);
    workspace.SetSourceFormat(0);
    workspace.SetTargetFormat(NewFormat(',', "北方向X,东方向Y,水准高,"));
    const QString source = WriteText("points.org", "控制点1,30.3036,0.2418,45,墙角\r\nB,-3.1,1.5,1e2,\r\n");
    support::ForEachDamagedFile(source, [&] {
        std::ignore = TransformFile(workspace, source, result);
        EXPECT_FALSE(BytesOf(result).contains("nan") || BytesOf(result).contains("inf"));
    });
}

} // namespace
} // namespace fieldcalc
