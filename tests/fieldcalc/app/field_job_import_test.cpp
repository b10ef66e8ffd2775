#include "fieldcalc/app/field_job_import.h"

#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;
using FieldJobImport = support::Sandbox;

constexpr char parText[] = "nCoord=9\r\n[TouYin Par]\r\nnCoord=3\r\nszlTx=500000.75\r\n"
                           "[Seven Par ]\r\nszddy=2\r\n[[Seven Par]\r\nszddx=1.5\r\n"
                           "[Four Par]\r\nszConF= 乕[1].cot=b\r\nszdCk1=1\r\n"
                           "[Base Coordinate]\r\nszdBaseHgt=50\r\nszdBaseH=12\r\n"
                           "[szdSourceC]\r\nszdSy4=7\r\n[TouYin Par]\r\nnCoord=4\r\nszdTk=0.9996";

TEST_F(FieldJobImport, ReadsWholeKeysFromTheirOwnSections)
{
    FieldSoftwareJob job;
    job.parameters.szdDa = 6378137;
    job.parameters.ProjectLat = 30;
    job.system.nTimeZone = 2;
    Write("job1.INI", "[System Par]\r\nPort=5\r\nnPlaneNihe=2\r\n");

    ImportFieldJob(WriteText("JOB1.PAR", parText), job);

    FieldJobParameter expected;
    expected.szdDa = 6378137;
    expected.nCoord = 3;
    expected.szlTx = 500000;
    expected.szdTk = 0.9996;
    expected.szddx = 1.5;
    expected.szConF = " 乕[1].cot";
    expected.szdCk1 = 1;
    expected.szdBaseHgt = 50;
    expected.szdBaseH = 12;
    expected.szdSy[4] = 7;
    EXPECT_EQ(job.parameters, expected);
    EXPECT_EQ(job.system, (FieldSystemParameter{.Port = 0, .nPlaneNihe = 2}));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre());
}

TEST_F(FieldJobImport, ReportsEachFileThatCannotBeRead)
{
    FieldSoftwareJob job;
    ImportFieldJob(Path("JOB1.PAR"), job);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("Read Par file failed!", "读取参数文件错误!",
                                                 "Read Status Par file failed!", "读取配置文件错误!"));
    EXPECT_EQ(SystemParPath(job.path), Path("JOB1.ini"));
    EXPECT_FALSE(WriteSystemPar(SystemParPath({}), job.system));
}

TEST_F(FieldJobImport, WritesANewSettingsFile)
{
    const FieldSystemParameter written{.Port = 2, .szdRoverAntH = 1.85, .strLastPtCode = "路边"};
    ASSERT_TRUE(WriteSystemPar(Path("a.ini"), written));

    const QString text = support::TextOf(Path("a.ini"));
    EXPECT_TRUE(text.startsWith("\r\n\r\n[System Par]\r\nPort=2\r\nnFixLevel=0\r\n"));
    EXPECT_TRUE(text.contains("\r\nszdRoverAntH=1.8500000000\r\n"));
    EXPECT_TRUE(text.endsWith("\r\nnInputCom=7\r\nstrLastPtCode=路边\r\n"));
    EXPECT_EQ(text.count(u'='), 36);

    FieldSystemParameter read;
    ASSERT_TRUE(ReadSystemPar(Path("a.ini"), read));
    EXPECT_EQ(read, written);
}

TEST_F(FieldJobImport, KeepsWhatElseTheSettingsFileHolds)
{
    const QByteArray before = "[Radio]\r\nPort=9\r\nName=\xff\r\n[System Par]\r\n; note\r\nOwn=1\r\n";
    const QByteArray after = "\r\n[Map]\r\nnCurveNihe=5\r\n";
    const QString path = Write("a.ini", before + "nPlaneNihe=1\r\n" + after);

    ASSERT_TRUE(WriteSystemPar(path, {.nPlaneNihe = 3}));
    const QByteArray bytes = support::BytesOf(path);
    EXPECT_TRUE(bytes.startsWith(before + "nPlaneNihe=3\r\nPort=1\r\n"));
    EXPECT_TRUE(bytes.endsWith("strLastPtCode=0\r\n" + after));

    const support::FullDisk full;
    EXPECT_FALSE(WriteSystemPar(path, {}));
    EXPECT_EQ(support::BytesOf(path), bytes);
}

TEST_F(FieldJobImport, SettingsWrittenIntoADamagedFileReadBack)
{
    const QString path = WriteText("a.ini", parText);
    ASSERT_TRUE(WriteSystemPar(path, {}));
    const FieldSystemParameter written{.nPlaneNihe = 2, .nCurveNihe = 4};
    support::ForEachDamagedFile(
        path,
        [&] {
            FieldJobParameter job;
            FieldSystemParameter read;
            EXPECT_TRUE(ReadJobPar(path, job) && WriteSystemPar(path, written) && ReadSystemPar(path, read));
            EXPECT_EQ(read, written);
        },
        60);
}

} // namespace
} // namespace fieldcalc
