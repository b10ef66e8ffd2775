#include "fieldcalc/app/conversion_result.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

#include <QFileInfo>
#include <QListWidget>

namespace fieldcalc {
namespace {

using support::BytesOf;
using support::Child;
using support::Click;
using support::TextIn;
using support::Type;
using testing::ElementsAre;
using testing::IsEmpty;

using ImportCommands = MainDialogFixture;

QString Complaint(ConversionFault fault, const QString& path)
{
    return ConversionResult{fault, path}.Message();
}

TEST_F(ImportCommands, KmlAndRoadFilesAreWrittenBesideTheirSourcesWithoutAJob)
{
    prompts.WillChoose(Write("day.1.RTK", "P1,30.3,114.15,12\r\n"));
    Run(Command::ExportKml);
    prompts.WillChoose(CopyFromSource("tests/fieldcalc/app/data/curve_table.xls"));
    Run(Command::ExcelRoadTable);

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据转换成功!\n请查看:" + Path("day.1.kml"),
                                                 "文件转换完毕，请检查文件 " + Path("curve_table.ip")));
    EXPECT_TRUE(BytesOf(Path("day.1.kml")).contains("<name>P1</name>"));
    EXPECT_TRUE(BytesOf(Path("curve_table.ip")).contains("JD3"));
}

TEST_F(ImportCommands, ADcFileChangesTheJobButNotItsFile)
{
    NewJob();
    const QByteArray record = "50TM" + QByteArray("1.5").rightJustified(16).repeated(6);
    for (const QString& path : {Path("missing.dc"), Write("other.dc", "10NM"), Write("site.dc", record)}) {
        prompts.WillChoose(path);
        Run(Command::ImportDc);
    }

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("The .DC File is not exist!", "Open .DC File Failed!",
                                                 "Read DC File Successful!"));
    EXPECT_EQ(Job().szOffsetNorth, 1.5);
    EXPECT_EQ(StoredJob().szOffsetNorth, 0);
}

TEST_F(ImportCommands, ARawFileWithoutRecordsDoesNotEndTheBatch)
{
    const QStringList files{Write("a.org", "header\n"), Write("b.ORG", "header\nP1\nP2\n")};
    for (const Command command : {Command::WaterDepth, Command::MergeRawData}) {
        prompts.WillCancelChooser();
        Run(command);
        EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
        prompts.WillChooseSeveral(files);
        Run(command);
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据转换成功!"));
    }
    EXPECT_EQ(BytesOf(Path("aX.org")), "");
    EXPECT_EQ(BytesOf(Path("bX.org")).count('\n'), 1);
    EXPECT_EQ(BytesOf(Path("bn.org")).count('\n'), 2);
}

TEST_F(ImportCommands, NoResultReplacesAnotherChosenRawFile)
{
    prompts.WillChooseSeveral({Write("da.org", "header\nP1\n"), Write("dan.org", "header\nP2\n")});
    Run(Command::MergeRawData);

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(Complaint(ConversionFault::OwnSource, Path("dan.org"))));
    EXPECT_EQ(BytesOf(Path("dan.org")), "header\nP2\n");
    EXPECT_TRUE(BytesOf(Path("dann.org")).startsWith("P2,"));
}

TEST_F(ImportCommands, TheRtkDialogStaysOpenAfterFailureAndSuccess)
{
    const QString source = Write("old.rtk", "P1,30.5,114.25,12.3,a,b,c");
    RunDialog(Command::RtkFormatConvert, [&](QDialog& dialog) {
        Click(dialog, "ok");
        prompts.WillChoose(source);
        Click(dialog, "sourceBrowse");
        Click(dialog, "ok");
        Type(dialog, "target", source);
        Click(dialog, "ok");
        Type(dialog, "target", Path("new.rtk"));
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        support::Screenshot(dialog, "rtk_upgrade");
    });

    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(Complaint(ConversionFault::Unreadable, {}),
                            Complaint(ConversionFault::Unwritable, {}),
                            Complaint(ConversionFault::OwnSource, source), "数据转换成功!"));
    EXPECT_EQ(BytesOf(Path("new.rtk")), "P1,30.30000000,114.15000000,12.3,a,b,c\r\n");
}

TEST_F(ImportCommands, TheColumnDialogTouchesItsTargetOnlyToConvert)
{
    const QString target = Write("out.txt", "earlier");
    RunDialog(Command::FileConvert, [&](QDialog& dialog) {
        EXPECT_EQ(TextIn(dialog, "caption"), "点名,编码,Y坐标,X坐标,H坐标");
        prompts.WillChoose(target);
        Click(dialog, "targetBrowse");
        EXPECT_EQ(BytesOf(target), "earlier");

        Child<QListWidget>(dialog, "layouts").setCurrentRow(5);
        EXPECT_EQ(TextIn(dialog, "caption"), "点名 X坐标 Y坐标 H坐标 编码");
        Type(dialog, "source", Write("a.dat", "K1,3000.1,500.2,12.3,KZD\nK2,1\n"));
        Click(dialog, "ok");
        EXPECT_TRUE(dialog.isVisible());
        support::Screenshot(dialog, "column_layout");
    });

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据转换完毕!"));
    EXPECT_EQ(BytesOf(target), "K1 3000.1 500.2 12.3 KZD\r\nK2 1   \r\n");
}

TEST_F(ImportCommands, TheCustomFormatDialogListsTheJobsFormats)
{
    NewJob();
    RunDialog(Command::FileConvert, [&](QDialog& dialog) {
        for (const int count : {0, 1}) {
            support::WithDialog([&] { Click(dialog, "custom"); },
                                [&](QDialog& custom) {
                                    EXPECT_EQ(Child<QListWidget>(custom, "formats").count(), count);
                                    support::Screenshot(custom, "custom_format");
                                });
        }
    });
    EXPECT_TRUE(QFileInfo::exists(Path("Site/Site.fot")));
}

} // namespace
} // namespace fieldcalc
