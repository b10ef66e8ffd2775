#include "fieldcalc/engine/workspace.h"

#include "fieldcalc/engine/ellipsoid_file.h"
#include "platform/output_file.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;
using enum FormatItem;

using Jobs = support::Sandbox;
using Ellipsoids = support::Sandbox;
using Formats = support::Sandbox;

PointFileFormat NamedFormat(const QString& name)
{
    return {
        .name = name, .extension = "txt", .separator = '\t', .description = "", .itemList = "点名\t空间X\t"};
}

TEST_F(Jobs, ANewJobGetsAFolderAndFreshParametersButKeepsTheChoices)
{
    Workspace workspace;
    EXPECT_EQ(workspace.JobFileName(), "");
    EXPECT_FALSE(workspace.WriteJob());
    workspace.Job().nDifang = 1;
    workspace.SetSourceEllipsoid(2);

    ASSERT_TRUE(workspace.NewJob(Path("Road7")));

    EXPECT_EQ(workspace.JobFolder(), Path("Road7/"));
    EXPECT_EQ(workspace.JobFileName(), "Road7.PRJ");
    EXPECT_FALSE(workspace.UseFour());
    EXPECT_EQ(workspace.SourceEllipsoid(), 2);
    EXPECT_EQ(workspace.FormatList().size(), 2);
    EXPECT_TRUE(support::TextOf(Path("Road7/Road7.PRJ")).contains("nsCoord=3\r\n"));

    EXPECT_FALSE(workspace.NewJob(Write("taken", "a file")));
    EXPECT_EQ(workspace.JobFileName(), "taken.PRJ");
}

TEST_F(Jobs, ChoicesComeBackWithTheJob)
{
    Workspace first;
    ASSERT_TRUE(first.NewJob(Path("site")));
    first.SetSourceType(CoordinateType::Cartesian);
    first.SetTargetType(CoordinateType::Geodetic);
    first.SetSourceEllipsoid(2);
    first.SetTargetEllipsoid(36);
    first.SetTargetFormat(1);
    first.Job().nSevenPar = 1;
    ASSERT_TRUE(first.WriteJob());

    Workspace second;
    ASSERT_TRUE(second.OpenJob(first.JobPath()));
    EXPECT_EQ(second.Job(), first.Job());
    EXPECT_EQ(second.SourceType(), CoordinateType::Cartesian);
    EXPECT_EQ(second.TargetType(), CoordinateType::Geodetic);
    EXPECT_EQ(second.SourceEllipsoid(), 2);
    EXPECT_EQ(second.TargetEllipsoid(), 36);
    EXPECT_EQ(second.TargetFormat(), 1);
    EXPECT_TRUE(second.UseSeven());
}

TEST_F(Jobs, AFailedOpenKeepsTheJobAndAGoodOneInheritsNothing)
{
    Workspace workspace;
    ASSERT_TRUE(workspace.NewJob(Path("site")));
    workspace.Job().nPlanCheck = 1;

    EXPECT_FALSE(workspace.OpenJob(Write("roads.prj", "PROJCS[]")));
    EXPECT_EQ(workspace.JobFileName(), "site.PRJ");
    EXPECT_TRUE(workspace.UsePlane());

    ASSERT_TRUE(workspace.OpenJob(Write("old.prj", "[TouYin Par]\nnsCoord=37\nnTouYin=8\n[Job Par]\n"
                                                   "Ellipsoid=-1,99\nConvertType=2\nSourceFilename=2,a\n")));
    JobParameter expected;
    expected.nsCoord = 0;
    expected.settings.sourceFilename = "a";
    EXPECT_EQ(workspace.Job(), expected);
}

TEST_F(Jobs, AZoneChangeIsBetweenPlanesUntilAnotherTypeIsChosen)
{
    const QString path = Write("zone.PRJ", "[TouYin Par]\n[Job Par]\nDataType=1,0\nChange=1\n");
    Workspace workspace;
    ASSERT_TRUE(workspace.OpenJob(path));
    EXPECT_EQ(workspace.SourceType(), CoordinateType::Plane);
    EXPECT_EQ(workspace.TargetType(), CoordinateType::Plane);

    workspace.SetTargetType(CoordinateType::Geodetic);
    EXPECT_EQ(workspace.Job().settings.zoneChange, 1);
    workspace.SetTargetType(CoordinateType::Cartesian);
    EXPECT_EQ(workspace.Job().settings.zoneChange, 0);

    ASSERT_TRUE(workspace.OpenJob(path));
    workspace.SetSourceType(CoordinateType::Geodetic);
    EXPECT_EQ(workspace.Job().settings.zoneChange, 0);
}

TEST_F(Ellipsoids, TheFirstStartWritesTheFileAndLaterOnesReadIt)
{
    const std::vector<EllipsoidEntry> first = Workspace().EllipsoidTable();
    EXPECT_EQ(Workspace().EllipsoidTable(), first);
    ASSERT_EQ(first.size(), StandardEllipsoids().size());
    EXPECT_EQ(first[2], StandardEllipsoids()[2]);
    EXPECT_EQ(first[9].longName, "Naval Weapons Lab.")
        << "as the file is read, of which it is the fourth field";

    ASSERT_TRUE(platform::WriteFile(EllipsoidFilePath(), "\r\n\r\n"));
    EXPECT_EQ(Workspace().EllipsoidTable(), StandardEllipsoids());
}

TEST_F(Ellipsoids, TheLastRowIsTheJobsOwn)
{
    ASSERT_TRUE(platform::WriteLines(EllipsoidFilePath(),
                                     {"甲,6378140,298.257,甲椭球,x", "", "bare", "mine,1,2,Mine"}));
    Workspace workspace;
    workspace.Job().szdDa = 6378000;

    EXPECT_THAT(workspace.EllipsoidLongNames(), ElementsAre("甲椭球", "", "Mine"));
    EXPECT_EQ(workspace.EllipsoidAt(2), (EllipsoidEntry{"mine", "Mine", 6378000, 298.3}));
    EXPECT_EQ(workspace.EllipsoidAt(3), (EllipsoidEntry{"甲", "甲椭球", 6378140, 298.257}));
}

TEST_F(Formats, LinesAreReadLeniently)
{
    ASSERT_EQ(ReadFormatFile().size(), 2);
    EXPECT_EQ(ReadFormatFile()[1].Title(), "成果数据(*.dat)");
    EXPECT_THAT(ReadFormatFile()[1].ItemCodes(), ElementsAre(Name, North, East, LevelledHeight, Other));

    ASSERT_TRUE(platform::WriteLines(FormatFilePath(), {"a:x:09:note:{点名\t空间X\t空间Y\t空间Z\t}", "",
                                                        "b:x:2c::{坐标,纬度,,高,经度,}:more",
                                                        "c:x:no::{纬度}", "d:x:2C::{点名,"}));
    const std::vector<PointFileFormat> formats = ReadFormatFile();
    ASSERT_EQ(formats.size(), 4);
    EXPECT_EQ(formats[0].description, "note");
    EXPECT_THAT(formats[0].ItemCodes(), ElementsAre(Name, CartesianX, CartesianY, CartesianZ));
    EXPECT_THAT(formats[1].ItemCodes(), ElementsAre(Name, Latitude, Other, Longitude));
    EXPECT_THAT(formats[2].ItemCodes(), ElementsAre(Latitude));
    EXPECT_THAT(formats[3].ItemCodes(), ElementsAre());
}

TEST_F(Formats, EditsReachTheFileAndTheChosenIndexesFollow)
{
    Workspace workspace;
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(workspace.AddFormat(NamedFormat(name)));
    }
    workspace.SetSourceFormat(2);
    workspace.SetTargetFormat(4);

    ASSERT_TRUE(workspace.ReplaceFormat(3, NamedFormat("乙")));
    ASSERT_TRUE(workspace.DeleteFormat(2));

    EXPECT_EQ(support::TextOf(FormatFilePath()), "原始数据:org:2C::{点名,纬度,经度,椭球高,其它,}\r\n"
                                                 "成果数据:dat:2C::{点名,北方向X,东方向Y,水准高,其它,}\r\n"
                                                 "乙:txt:09::{点名\t空间X\t}\r\n"
                                                 "c:txt:09::{点名\t空间X\t}\r\n");
    EXPECT_EQ(workspace.SourceFormat(), 0);
    EXPECT_EQ(workspace.TargetFormat(), 3);
    EXPECT_EQ(workspace.Job().settings.targetFormat, 3);
}

TEST_F(Formats, ARefusedEditChangesNothing)
{
    ASSERT_TRUE(platform::WriteFile(FormatFilePath(), "a:x:2C::{}\nb:x:2C::{}"));
    Workspace workspace;
    ASSERT_TRUE(workspace.AddFormat(NamedFormat("c")));
    const std::vector<PointFileFormat> before = workspace.FormatList();
    ASSERT_EQ(before.size(), 3);

    EXPECT_FALSE(workspace.DeleteFormat(1));
    EXPECT_FALSE(workspace.DeleteFormat(3));
    EXPECT_FALSE(workspace.AddFormat(NamedFormat("1:500")));
    EXPECT_FALSE(workspace.ReplaceFormat(2, NamedFormat("two\nlines")));
    const support::FullDisk full;
    EXPECT_FALSE(workspace.DeleteFormat(2));
    EXPECT_FALSE(workspace.AddFormat(NamedFormat("d")));

    EXPECT_EQ(workspace.FormatList(), before);
    EXPECT_EQ(ReadFormatFile(), before);
}

TEST_F(Formats, DamagedSideFilesLeaveAUsableWorkspace)
{
    ASSERT_TRUE(Workspace().NewJob(Path("site")));
    for (const QString& path : {EllipsoidFilePath(), FormatFilePath()}) {
        support::ForEachDamagedFile(path, [] {
            Workspace workspace;
            workspace.LoadFormats();
            EXPECT_FALSE(workspace.EllipsoidTable().empty());
            for (const PointFileFormat& format : workspace.FormatList()) {
                EXPECT_LE(std::ssize(format.ItemCodes()), format.itemList.size());
            }
        });
    }
}

} // namespace
} // namespace fieldcalc
