#include "fieldcalc/engine/job_file.h"

#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

/// No two parameters are alike. In code page 936 the title's first characters end in a backslash and a
/// bracket.
QString WholeJob()
{
    return QString(R"(
[Version Information]
Version=Oct 15 2009

[TouYin Par]
nsCoord=1
nCoord=2
nTouYin=3
nDifang=4
nSevenPar=5
szdDa=6.1250000000
szdDf=7.1250000000
szdDa1=8.1250000000
szdDf1=9.1250000000
szdCenter=10.12500000
szlTx=11.125
szlTy=12.125
szdTk=13.12500000
szdHigh=14.12500000
szdProjectLat=15.12500000
szdParallel1=16.1250000000
szdParallel2=17.1250000000
szdCenter1=18.12500000
szlTx1=19.125
szlTy1=20.125
szdTk1=21.12500000
szdHigh1=22.12500000
szdProjectLat1=23.12500000

[Seven Par]
szddx=24.125000000000
szddy=25.125000000000
szddz=26.125000000000
szdWx=27.125000000000
szdWy=28.125000000000
szdWz=29.125000000000
szddK=-0.00000240000000000000

[Four Par]
szdCx1=30.125000000000
szdCy1=31.125000000000
szdCa1=32.125000000000
szdCk1=33.125000000000
szdCx2=34.125000000000
szdCy2=35.125000000000
szdCa2=36.125000000000
szdCk2=37.125000000000
szdRx0=38.125000000000
szdRy0=39.125000000000

[Base Coordinate]
szdBaseX=40.12500000
szdBaseY=41.12500000
szdBaseH=42.12500000
nBLH=43
nRadioFormat=44
szdBaseAntH=45.12500000
nRadioRate=46
nUseCorr=47
szdCorrX=48.125000000000
szdCorrY=49.125000000000
szdCorrH=50.125000000000

[PlaneCheck Par]
nPlanCheck=51
szOffsetNorth=52.125000000000
szOffsetEast=53.125000000000
szOriginNorth=54.125000000000
szOriginEast=55.125000000000
szRotateAngle=56.125000000000
szPlanScale=57.125000000000

[HeightCheck Par]
nHeightCheck=58
szHeightConst=59.125000000000
szHOriginNorth=60.125000000000
szHOriginEast=61.125000000000
szHNorthSlope=62.125000000000
szHEastSlpe=63.125000000000
nHeightMode=64
szGeoidFile=/grids/[2009]/a=b.ggf

[Nihe Par]
nUseNihe=65
szA0=66.125000000000
szA1=67.125000000000
szA2=68.125000000000
szA3=69.125000000000
szA4=70.125000000000
szA5=71.125000000000
szX0=72.125000000000
szY0=73.125000000000
szB0=74.125000000000
szL0=75.125000000000
nNiheType=76

[Job Par]
Ellipsoid=2,36
AngleType=3
ConvertType=1
DataType=2,0
Change=1,117.00000000,120.50000000
SourcePoint=23.12345678,113.00000000,12.50000000
TargetPoint=2558700.60750000,435101.83010000,-45.00000000
SourceFilename=4,/测区/一号,二号.org
TargetFilename=1,
OutputFormat=1
OutputTitle=昞乕, 成果表
nLanguageID=2052
)")
        .replace("\n", "\r\n");
}

class JobFile : public support::Sandbox {
protected:
    JobParameter Read(const QString& text)
    {
        JobParameter job;
        EXPECT_TRUE(CJobFile::ReadJob(WriteText("read.PRJ", text), job));
        return job;
    }
};

TEST_F(JobFile, SurvivesARoundTripByteForByte)
{
    const JobParameter job = Read(WholeJob());
    EXPECT_EQ(job.nsCoord, 1);
    EXPECT_EQ(job.szdCenter, 10.125);
    EXPECT_EQ(job.szddK, -2.4e-6);
    EXPECT_EQ(job.szGeoidFile, "/grids/[2009]/a=b.ggf");
    EXPECT_EQ(job.settings.targetEllipsoid, 36);
    EXPECT_EQ(job.settings.sourceType, CoordinateType::Plane);
    EXPECT_EQ(job.settings.sourceFormat, 4);
    EXPECT_EQ(job.settings.sourceFilename, "/测区/一号,二号.org");
    EXPECT_EQ(job.settings.targetPoint[1], 435101.8301);

    ASSERT_TRUE(CJobFile::WriteJob(Path("written.PRJ"), job));
    EXPECT_EQ(support::BytesOf(Path("written.PRJ")), support::BytesOf(Path("read.PRJ")));
}

TEST_F(JobFile, ReadsFilesOfOtherHandsAndKeepsWhatTheyLack)
{
    const JobParameter job = Read("[Version Information]\nVersion=other\nnTouYin=5\n"
                                  "[TouYin Par]\nszdDa = 6378137.0 \nm_szdDf=298.25\n[x]szdHigh=9\n"
                                  "old_szlTy=1\nszlTy=2\nszdCenter1=117\nszdTk1=0.5\n"
                                  "[Job Par]\nszlTx=7m\nDataType=9\nSourcePoint=1,,x");
    JobParameter expected;
    expected.szdDa = 6378137;
    expected.szdDf = 298.25;
    expected.szlTy = 2;
    expected.szdCenter1 = 117;
    expected.szdTk1 = 0.5;
    expected.szlTx = 7;
    expected.settings.sourceType = CoordinateType::Cartesian;
    expected.settings.targetType = CoordinateType::Cartesian;
    expected.settings.sourcePoint = {1, 0, 0};
    EXPECT_EQ(job, expected);
}

TEST_F(JobFile, RefusesWhatIsNoJob)
{
    JobParameter job;
    EXPECT_FALSE(CJobFile::ReadJob(Path("missing.PRJ"), job));
    EXPECT_FALSE(CJobFile::ReadJob(Write("roads.prj", R"(GEOGCS["GCS_WGS_1984"])"), job));
    EXPECT_FALSE(CJobFile::ReadJob(Write("part.PRJ", "[Seven Par]\nszddx=1\n"), job));
    EXPECT_EQ(job, JobParameter());
}

TEST_F(JobFile, AFailedWriteKeepsTheEarlierFile)
{
    const QString path = WriteText("job.PRJ", WholeJob());
    const support::FullDisk full(100);
    EXPECT_FALSE(CJobFile::WriteJob(path, {}));
    EXPECT_EQ(support::TextOf(path), WholeJob());
}

TEST_F(JobFile, ALineBreakInATextStartsNoKey)
{
    JobParameter job;
    job.settings.outputTitle = "a\nnLanguageID=7";
    ASSERT_TRUE(CJobFile::WriteJob(Path("job.PRJ"), job));
    ASSERT_TRUE(CJobFile::ReadJob(Path("job.PRJ"), job));
    EXPECT_EQ(job.nLanguageID, 1033);
}

TEST_F(JobFile, DamagedCopiesAreReadOrChangeNothing)
{
    const QString path = WriteText("job.PRJ", WholeJob());
    support::ForEachDamagedFile(path, [&] {
        JobParameter job;
        EXPECT_TRUE(CJobFile::ReadJob(path, job) || job == JobParameter());
    });
}

} // namespace
} // namespace fieldcalc
