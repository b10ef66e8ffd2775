#include "fieldcalc/app/dc_import.h"

#include "fieldcalc/engine/job_parameter.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

QString RecordOf(const QString& start, const QStringList& fields)
{
    QString record = start;
    for (const QString& field : fields) {
        record += field.rightJustified(16);
    }
    return record;
}

// The first field touches the flag, and the fourth its neighbour.
const QString projection = RecordOf(
    "64TM3", {"30.0000000000000", "114.5", "0", "1000.00000000000", "500000.000000000", "25", "0.9996"});
const QString plane = RecordOf("50TM", {"3376000", "538000", "1.5", "-2.5", "0.01", "1.000003"});
const QString height = RecordOf("81TM3", {"3376100", "538100", "-14.2", "0.000002", "-0.000003"});

QString Datum(const QString& flag)
{
    return RecordOf("49TM" + flag, {"6378140", "298.257", "0.001", "-0.002", "0.003", "15.8", "-154.4",
                                    "-82.3", "0.0000012"});
}

class DcImportTest : public support::Sandbox {
protected:
    DcImport Import(const QStringList& lines)
    {
        return ImportDcFile(WriteText("a.dc", lines.join("\r\n")), job);
    }

    JobParameter job;
};

TEST_F(DcImportTest, TakesTheFirstRecordOfEachKindAndNothingElse)
{
    ASSERT_EQ(
        Import({"10NM东湖工地", height, projection, Datum("2"), plane, QString(plane).replace("1.5", "9.9")}),
        DcImport::Done);

    constexpr double degree = 0.017453292519943295;
    EXPECT_DOUBLE_EQ(std::exchange(job.szdWx, 0), 0.001 * degree);
    EXPECT_DOUBLE_EQ(std::exchange(job.szdWy, 0), -0.002 * degree);
    EXPECT_DOUBLE_EQ(std::exchange(job.szdWz, 0), 0.003 * degree);
    EXPECT_DOUBLE_EQ(std::exchange(job.szRotateAngle, 0), 0.01 * degree);
    EXPECT_DOUBLE_EQ(std::exchange(job.szHNorthSlope, 0), 2);
    EXPECT_DOUBLE_EQ(std::exchange(job.szHEastSlpe, 0), -3);

    JobParameter expected;
    expected.nTouYin = 2;
    expected.szdCenter = 114.5;
    expected.szlTx = 1000;
    expected.szlTy = 500000;
    expected.szdHigh = 25;
    expected.szdTk = 0.9996;
    expected.nSevenPar = 1;
    expected.szdDa = 6378140;
    expected.szdDf = 298.257;
    expected.szddx = 15.8;
    expected.szddy = -154.4;
    expected.szddz = -82.3;
    expected.szddK = 0.0000012;
    expected.nPlanCheck = 1;
    expected.szOriginNorth = 3376000;
    expected.szOriginEast = 538000;
    expected.szOffsetNorth = 1.5;
    expected.szOffsetEast = -2.5;
    expected.szPlanScale = 1.000003;
    expected.nHeightCheck = 1;
    expected.nHeightMode = 3;
    expected.szHOriginNorth = 3376100;
    expected.szHOriginEast = 538100;
    expected.szHeightConst = -14.2;
    EXPECT_TRUE(job == expected);
}

TEST_F(DcImportTest, OnlyTheDatumFlags2And3SwitchTheSevenParametersOn)
{
    ASSERT_EQ(Import({Datum("1")}), DcImport::Done);
    EXPECT_EQ(job.szddx, 15.8);
    EXPECT_EQ(job.nSevenPar, 0);
    ASSERT_EQ(Import({Datum("3")}), DcImport::Done);
    ASSERT_EQ(Import({Datum("1")}), DcImport::Done);
    EXPECT_EQ(job.nSevenPar, 1);
}

TEST_F(DcImportTest, ARecordMayEndTheFileButMustBeComplete)
{
    for (const QString& record : {projection, Datum("2"), plane, height}) {
        job = {};
        EXPECT_EQ(Import({record.chopped(1)}), DcImport::Failed);
        EXPECT_TRUE(job == JobParameter());
        EXPECT_EQ(Import({record}), DcImport::Done);
    }
}

TEST_F(DcImportTest, ADamagedFileChangesTheJobOnlyWithSuccess)
{
    const QString path = WriteText("a.dc", QStringList{projection, Datum("2"), plane, height}.join("\r\n"));
    support::ForEachDamagedFile(path, [&] {
        job = {};
        const bool done = ImportDcFile(path, job) == DcImport::Done;
        EXPECT_EQ(job != JobParameter(), done);
    });
}

} // namespace
} // namespace fieldcalc
