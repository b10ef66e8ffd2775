#include "fieldcalc/engine/parameter_sets.h"
#include "geodesy/angles.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace fieldcalc {
namespace {

using geodesy::Radians;
using support::Child;
using support::Choose;
using support::Click;
using support::TextIn;
using support::Type;
using testing::ElementsAre;
using testing::IsEmpty;
using J = JobParameter;

constexpr int wgs84Row = 2;
constexpr int userRow = 36;
constexpr char jobFailure[] = "创建JOB文件错误,请检查错误!";
constexpr char iniFailure[] = "创建Ini文件错误,请检查错误!";

struct Field {
    const char* edit;
    const char* typed;
    double J::*member;
    double stored;
    const char* shown = typed;
};

struct ParameterSet {
    const char* name;
    Command command;
    const char* failure;
    int J::*useFlag;
    std::vector<Field> fields;
};

const std::vector<ParameterSet> parameterSets = {
    {"seven",
     Command::SevenParameters,
     jobFailure,
     &J::nSevenPar,
     {{"dx", "-12.3456", &J::szddx, -12.3456},
      {"dy", "130.5", &J::szddy, 130.5},
      {"dz", "80", &J::szddz, 80},
      {"wx", "1", &J::szdWx, 4.84813681109536e-6, "1.000000"},
      {"wy", "-2.000000", &J::szdWy, -9.69627362219072e-6},
      {"wz", "0.500000", &J::szdWz, 2.42406840554768e-6},
      {"scale", "2.4", &J::szddK, 2.4e-6}}},
    {"four",
     Command::FourParameters,
     iniFailure,
     &J::nDifang,
     {{"dx", "2558700.6075", &J::szdCx1, 2558700.6075},
      {"dy", "38435101.8301", &J::szdCy1, 38435101.8301},
      {"rotation", "1.3", &J::szdCa1, Radians(1.5), "1.3000000000"},
      {"scale", "1.000012345678", &J::szdCk1, 1.000012345678}}},
    {"shifts",
     Command::CorrectionParameters,
     iniFailure,
     &J::nUseCorr,
     {{"north", "1", &J::szdCorrX, 1}, {"east", "2", &J::szdCorrY, 2}, {"height", "3", &J::szdCorrH, 3}}},
    {"fit",
     Command::FitParameters,
     iniFailure,
     &J::nUseNihe,
     {{"a0", "1", &J::szA0, 1},
      {"a1", "2", &J::szA1, 2},
      {"a2", "3", &J::szA2, 3},
      {"a3", "4", &J::szA3, 4},
      {"a4", "5", &J::szA4, 5},
      {"a5", "6", &J::szA5, 6},
      {"x0", "7", &J::szX0, 7},
      {"y0", "8", &J::szY0, 8}}},
    {"plane",
     Command::PlaneCorrection,
     jobFailure,
     &J::nPlanCheck,
     {{"originNorth", "1", &J::szOriginNorth, 1},
      {"originEast", "2", &J::szOriginEast, 2},
      {"north", "3", &J::szOffsetNorth, 3},
      {"east", "4", &J::szOffsetEast, 4},
      {"rotation", "-1.3", &J::szRotateAngle, Radians(-1.5), "-1.3000000000"},
      {"scale", "5", &J::szPlanScale, 5}}},
    {"height",
     Command::HeightCorrection,
     jobFailure,
     &J::nHeightCheck,
     {{"originNorth", "1", &J::szHOriginNorth, 1},
      {"originEast", "2", &J::szHOriginEast, 2},
      {"northSlope", "3", &J::szHNorthSlope, 3},
      {"eastSlope", "4", &J::szHEastSlpe, 4},
      {"constant", "5", &J::szHeightConst, 5}}},
    {"projection",
     Command::Projection,
     iniFailure,
     nullptr,
     {{"meridian", "114.3", &J::szdCenter, 114.5},
      {"latitude", "-30.00360009", &J::szdProjectLat, -30.01000025, "-30.0036"},
      {"xConstant", "1", &J::szlTx, 1},
      {"yConstant", "2", &J::szlTy, 2},
      {"scale", "3", &J::szdTk, 3},
      {"height", "4", &J::szdHigh, 4}}},
    {"zone",
     Command::ZoneChange,
     jobFailure,
     nullptr,
     {{"meridian", "243", &J::szdCenter1, 243},
      {"latitude", "0.45", &J::szdProjectLat1, 0.75},
      {"xConstant", "1", &J::szlTx1, 1},
      {"yConstant", "2", &J::szlTy1, 2},
      {"scale", "3", &J::szdTk1, 3},
      {"height", "4", &J::szdHigh1, 4}}},
};

class ParameterCommands : public MainDialogFixture {
protected:
    /// Runs the command, lets `use` work its dialog and presses OK.
    void Confirm(Command command, const std::function<void(QDialog&)>& use)
    {
        RunDialog(command, [&use](QDialog& dialog) {
            use(dialog);
            Click(dialog, "ok");
        });
    }
};

class EachParameterSet : public ParameterCommands, public testing::WithParamInterface<ParameterSet> {
protected:
    static void TypeAll(QDialog& dialog)
    {
        for (const Field& field : GetParam().fields) {
            Type(dialog, field.edit, field.typed);
        }
        if (GetParam().useFlag != nullptr) {
            Click(dialog, "use");
        }
        support::Screenshot(dialog, GetParam().name);
    }
};

TEST_P(EachParameterSet, IsWrittenAtOkAndShownAgainWithoutDrifting)
{
    const ParameterSet& set = GetParam();
    NewJob();
    RunDialog(set.command, TypeAll);
    EXPECT_EQ(Job(), JobParameter{}) << "cancelled";

    Confirm(set.command, TypeAll);
    for (const Field& field : set.fields) {
        EXPECT_NEAR(Job().*field.member, field.stored, 1e-9 * std::min(1.0, std::abs(field.stored)))
            << field.edit;
        EXPECT_NEAR(StoredJob().*field.member, field.stored, 1e-9) << field.edit;
    }
    EXPECT_TRUE(set.useFlag == nullptr || StoredJob().*set.useFlag == 1);

    const JobParameter before = Job();
    const support::FullDisk full;
    Confirm(set.command, [&set](QDialog& dialog) {
        for (const Field& field : set.fields) {
            EXPECT_EQ(TextIn(dialog, field.edit), field.shown);
        }
    });
    EXPECT_EQ(Job(), before);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre(set.failure));
}

INSTANTIATE_TEST_SUITE_P(ParameterCommands, EachParameterSet, testing::ValuesIn(parameterSets),
                         [](const auto& test) { return test.param.name; });

TEST_F(ParameterCommands, NeedAJobExceptForTheTwoCorrections)
{
    for (const Command command : {Command::SourceEllipsoid, Command::TargetEllipsoid, Command::Projection,
                                  Command::FourParameters, Command::CorrectionParameters,
                                  Command::FitParameters, Command::SevenParameters, Command::ZoneChange}) {
        Run(command);
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请新建或打开工程文件!"));
    }
    for (const Command command : {Command::PlaneCorrection, Command::HeightCorrection}) {
        Confirm(command, [](QDialog& dialog) { Click(dialog, "use"); });
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(jobFailure));
    }
    EXPECT_TRUE(Child<QAbstractButton>(Window(), "useHeight").isChecked());
}

TEST_F(ParameterCommands, ARotationMustBeANumberToo)
{
    NewJob();
    Job().szdWx = 1e-5;
    Confirm(Command::SevenParameters, [this](QDialog& dialog) {
        for (const char* slip : {"", "abc", "1x4"}) {
            Type(dialog, "wx", slip);
            Click(dialog, "ok");
            EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请输入一个数字!")) << slip;
            EXPECT_EQ(dialog.focusWidget(), &Child<QLineEdit>(dialog, "wx"));
        }
        Type(dialog, "wx", "0");
        Type(dialog, "dx", "1,5");
        Click(dialog, "ok");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请输入一个数字!"));
        Type(dialog, "dx", "1.5");
    });
    EXPECT_EQ(Job().szdWx, 0);
    EXPECT_EQ(Job().szddx, 1.5);
}

TEST_F(ParameterCommands, InvertedFourParametersLeadBack)
{
    NewJob();
    const auto invert = [](QDialog& dialog) { Click(dialog, "invert"); };
    Confirm(Command::FourParameters, invert);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("比例K为0,不能求反!"));

    for (const auto& [rotation, inverse] : {std::pair{0.0, 0.0}, {-0.5, 0.5}, {1.5, 358.5}}) {
        Job().szdCx1 = 120.5;
        Job().szdCy1 = -75.25;
        Job().szdCa1 = Radians(rotation);
        Job().szdCk1 = 1.00002;
        const JobParameter forward = Job();
        RunDialog(Command::FourParameters, invert);
        EXPECT_EQ(Job(), forward) << "cancelled";

        Confirm(Command::FourParameters, invert);
        const geodesy::NorthEast point{2558700, 38435101};
        const geodesy::NorthEast back = FourParametersOf(Job()).Apply(FourParametersOf(forward).Apply(point));
        EXPECT_NEAR(back.north, point.north, 1e-6);
        EXPECT_NEAR(back.east, point.east, 1e-6);
        EXPECT_NEAR(Job().szdCa1, Radians(inverse), 1e-14);
    }
}

TEST_F(ParameterCommands, ProjectionTypeSetsTheScaleAndWhatCanBeTyped)
{
    struct Case {
        int type;
        const char* scale;
        bool hasLatitude;
    };
    NewJob();
    Confirm(Command::Projection, [](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "parallel1").isEnabled());
        for (const Case& each : {Case{1, "0.9996", false},
                                 {2, "0.9996", true},
                                 {5, "1.000", true},
                                 {1, "0.9996", false},
                                 {0, "1.000", false},
                                 {6, "1.000", true}}) {
            Choose(dialog, "type", each.type);
            EXPECT_EQ(TextIn(dialog, "scale"), each.scale);
            EXPECT_EQ(Child(dialog, "latitude").isEnabled(), each.hasLatitude);
            EXPECT_EQ(Child(dialog, "parallel2").isEnabled(), each.type == LambertTwoParallelProjection);
        }
        Type(dialog, "parallel1", "25.3");
        Type(dialog, "parallel2", "47");
    });
    EXPECT_EQ(Job().nTouYin, LambertTwoParallelProjection);
    EXPECT_NEAR(Job().szdParallel1, 25.5, 1e-9);
    EXPECT_NEAR(Job().szdParallel2, 47, 1e-9);
}

TEST_F(ParameterCommands, ZoneChangeMakesBothSidesPlaneUntilAnotherSourceIsChosen)
{
    NewJob();
    Confirm(Command::ZoneChange, [](QDialog&) {});
    EXPECT_EQ(GetWorkspace().SourceType(), CoordinateType::Geodetic);

    Click(Window(), "targetType0");
    Confirm(Command::ZoneChange, [](QDialog& dialog) { Click(dialog, "use"); });
    EXPECT_EQ(StoredJob().settings.zoneChange, 1);
    EXPECT_TRUE(Child<QAbstractButton>(Window(), "sourceType2").isChecked());
    EXPECT_TRUE(Child<QAbstractButton>(Window(), "targetType2").isChecked());

    Click(Window(), "sourceType1");
    EXPECT_EQ(Job().settings.zoneChange, 0);
}

TEST_F(ParameterCommands, FitTypeChoosesWhichOriginCanBeTyped)
{
    NewJob();
    Job().szX0 = 7;
    Confirm(Command::FitParameters, [](QDialog& dialog) {
        EXPECT_FALSE(Child(dialog, "b0").isEnabled());
        Click(dialog, "originKind1");
        Type(dialog, "b0", "0.5");
        Type(dialog, "l0", "2");
    });
    const JobParameter job = StoredJob();
    EXPECT_EQ(job.nNiheType, geodeticHeightFit);
    EXPECT_THAT((std::array{job.szX0, job.szB0, job.szL0}), ElementsAre(7, 0.5, 2));
    RunDialog(Command::FitParameters, [](QDialog& dialog) { EXPECT_FALSE(Child(dialog, "y0").isEnabled()); });
}

TEST_F(ParameterCommands, AnEllipsoidCommandChangesItsOwnSideOnly)
{
    NewJob();
    Confirm(Command::SourceEllipsoid, [](QDialog& dialog) { Choose(dialog, "ellipsoid", wgs84Row); });
    EXPECT_EQ(TextIn(Window(), "sourceEllipsoid"), "WGS 84");
    EXPECT_EQ(TextIn(Window(), "targetEllipsoid"), "北京54(krass)");
    EXPECT_EQ(StoredJob().szdDa1, 6378137);
    EXPECT_EQ(StoredJob().szdDa, 6378245);

    Confirm(Command::TargetEllipsoid, [](QDialog& dialog) {
        EXPECT_EQ(TextIn(dialog, "ellipsoid"), "北京54(krass)");
        EXPECT_TRUE(Child<QLineEdit>(dialog, "axis").isReadOnly());
        Choose(dialog, "ellipsoid", 1);
        support::Screenshot(dialog, "ellipsoid");
    });
    const JobParameter job = StoredJob();
    EXPECT_THAT((std::array{job.nCoord, job.nsCoord}), ElementsAre(wgs84Row, 1));
    EXPECT_THAT((std::array{job.szdDa1, job.szdDa, job.szdDf}), ElementsAre(6378137, 6378140, 298.257));

    OpenJob(GetWorkspace().JobPath());
    EXPECT_EQ(TextIn(Window(), "sourceAxis"), "6378137");
    EXPECT_EQ(TextIn(Window(), "targetAxis"), "6378140");
}

TEST_F(ParameterCommands, ATypedEllipsoidServesEitherSideOrBoth)
{
    NewJob();
    Confirm(Command::SourceEllipsoid, [](QDialog& dialog) {
        Choose(dialog, "ellipsoid", userRow);
        EXPECT_EQ(TextIn(dialog, "axis"), "6378245");
        Type(dialog, "axis", "6379000");
    });
    EXPECT_EQ(TextIn(Window(), "sourceAxis"), "6379000");
    EXPECT_EQ(TextIn(Window(), "targetAxis"), "6378245");

    for (const auto& [command, row] :
         {std::pair{Command::TargetEllipsoid, wgs84Row}, {Command::SourceEllipsoid, 1}}) {
        Confirm(command, [row](QDialog& dialog) {
            Choose(dialog, "ellipsoid", row);
            Click(dialog, "bothSides");
        });
        EXPECT_EQ(GetWorkspace().SourceEllipsoid(), row);
        EXPECT_EQ(GetWorkspace().TargetEllipsoid(), row);
        EXPECT_EQ(Job().szdDa1, Job().szdDa);
    }
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

} // namespace
} // namespace fieldcalc
