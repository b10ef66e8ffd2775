#include "fieldcalc/transform/four_param_calc.h"
#include "fieldcalc/transform/height_fit_calc.h"
#include "fieldcalc/transform/height_table.h"
#include "fieldcalc/transform/seven_param_calc.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

#include "fieldcalc/engine/ellipsoid_entry.h"
#include "fieldcalc/engine/job_parameter.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;

class CommonPointFile : public support::Sandbox {};

TEST_F(CommonPointFile, HasFixedColumnsPaddedByBytesAndSurvivesLoadAndSave)
{
    const std::pair<const CommonPointFormat&, QString> cases[] = {
        {FourParamFormat(),
         "1,   控制1,         1.0000,        -2.5000,   3380000.1234,  38500000.0000,0.00000000\r\n"},
        {SevenParamFormat(), "0,LongerThan8,   30.153045678,  114.000000000,   25.0000,3380000.123400000,"
                             "500000.000000000,        -1.0000,0.00012345\r\n"},
        {HeightFitFormat(FitPosition::Geodetic), "1,        ,  30.1530456789, 114.0000000000,        25.0000,"
                                                 "        39.0000,   39.0010,-14.00100000\r\n"},
    };
    for (const auto& [format, text] : cases) {
        ASSERT_TRUE(format.Write(Path("copy"), format.Read(WriteText("points", text)).value()));
        EXPECT_EQ(support::TextOf(Path("copy")), text);
    }
}

TEST_F(CommonPointFile, ReadsLooseLinesAndKeepsACommaInACellFromShiftingTheRest)
{
    const CommonPointFormat& format = FourParamFormat();
    EXPECT_THAT(format.Read(WriteText("a.fou", "\n ,skipped,1\n7, A ,1.5m,x\r\n0,B,1,2,3,4")).value(),
                ElementsAre(CommonPoint{true, "A", format.Cells({1.5})},
                            CommonPoint{false, "B", format.Cells({1, 2, 3, 4})}));
    EXPECT_FALSE(format.Read(Path("missing.fou")));

    ASSERT_TRUE(format.Write(Path("a.fou"), {{true, "A", {"1,5", "2", "3", "4", "0"}}}));
    EXPECT_EQ(format.Read(Path("a.fou")).value().at(0).cells, format.Cells({1, 2, 3, 4}));
}

TEST_F(CommonPointFile, DamagedFilesAreSolvedOrRefused)
{
    const QString path = WriteText("points", "1,甲,30.1,114.1,20,3338000,510000,35,0\r\n"
                                             "1,乙,30.2,114.1,21,3357000,510000,36,0\r\n"
                                             "1,丙,30.1,114.2,22,3338000,526000,37,0\r\n");
    support::ForEachDamagedFile(path, [&] {
        const auto expectResultOrMessage = [&](bool solved) {
            EXPECT_EQ(solved, prompts.TakeTexts().isEmpty());
        };
        SevenParamCalc seven(StandardEllipsoids()[2], StandardEllipsoids()[0], JobParameter{});
        expectResultOrMessage(seven.Solve(SevenParamFormat().Read(path).value()).has_value());
        expectResultOrMessage(seven.WithGeodeticTargets(SevenParamFormat().Read(path).value()).has_value());
        expectResultOrMessage(CalculateFourParameters(FourParamFormat().Read(path).value()).has_value());
        expectResultOrMessage(CalculateHeightFit(FitPosition::Geodetic,
                                                 HeightFitFormat(FitPosition::Geodetic).Read(path).value())
                                  .has_value());
        EXPECT_TRUE(ReadHeightTable(path));
    });
    ASSERT_TRUE(WriteCoefficientFile({.coefficients = {-14, 1e-5, 2e-5, 3e-10}}));
    support::ForEachDamagedFile(CoefficientFilePath(), [] { std::ignore = ReadCoefficientFile(); });
}

class SevenParamTargets : public support::Sandbox {
protected:
    static CommonPoint Row(const QString& name, double first, double second, bool checked = true)
    {
        return {checked, name, SevenParamFormat().Cells({0, 0, 0, first, second})};
    }

    SevenParamCalc calc{StandardEllipsoids()[2], StandardEllipsoids()[2], JobParameter{}};
};

TEST_F(SevenParamTargets, ArePlaneFromTheFirstBeyondNinetyOn)
{
    // On the central meridian 110574.3886 m is one degree north, and 30 m are 0.9767″.
    const CommonPoints points = calc.WithGeodeticTargets({Row("pole", 90, 5), Row("far", 110574.3886, 500000),
                                                          Row("near", 30, 500000)})
                                    .value();
    EXPECT_EQ(points[0].Number(3), 90);
    EXPECT_EQ(points[0].Number(4), 5);
    EXPECT_NEAR(points[1].Number(3), 1, 1e-8);
    EXPECT_NEAR(points[2].Number(3), 0.00009767, 1e-8);
    EXPECT_EQ(calc.WithGeodeticTargets(points), points);
}

TEST_F(SevenParamTargets, ThatAreNoPositionStopTheSolutionOnlyWhenChecked)
{
    EXPECT_FALSE(calc.Solve({Row("good", 0, 0), Row("zoned", 3380000, 38500000)}));
    EXPECT_FALSE(calc.WithGeodeticTargets({Row("good", 3380000, 500000), Row("zoned", 3380000, 38500000)}));
    EXPECT_THAT(
        prompts.TakeTexts(),
        ElementsAre(testing::Truly([](const QString& text) { return text.endsWith("zoned"); }), testing::_));

    const CommonPoints points =
        calc.Solve({Row("good", 0, 0), Row("zoned", 3380000, 38500000, false)}).value().points;
    EXPECT_EQ(points[0].cells.last(), "0.00000000");
    EXPECT_EQ(points[1].cells.last(), "");
}

} // namespace
} // namespace fieldcalc
