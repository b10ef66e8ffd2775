#include "fieldcalc/app/curve_table.h"

#include "fieldcalc/road/road_calc.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;

constexpr auto workbookFile = "tests/fieldcalc/app/data/curve_table.xls";

/// Heading rows, then the given ones, then a footer that looks like a point.
Sheet TableOf(qsizetype headingRows, const Sheet& body)
{
    const Sheet heading(headingRows, {"heading", "1", "2", "K1+000"});
    const Sheet footer{{"footer", "1", "2", "K1+000"}, {}};
    return heading + body + footer;
}

TEST(CurveTable, ReadsChainages)
{
    const std::pair<const char*, double> cases[] = {
        {"K12+345.678", 12345.678}, {"K0+050", 50},   {"AK1+200", 1200},  {"1+200", 1200}, {"345.5", 345.5},
        {"-K0+050", -50},           {"K-0+050", -50}, {"K-1+200", -1200}, {"", 0}};
    for (const auto& [text, metres] : cases) {
        EXPECT_DOUBLE_EQ(ParseChainageText(text), metres) << text;
    }
}

TEST(CurveTable, TakesEachCompletePairOfRows)
{
    const Sheet first = TableOf(6, {{"QD", "10", "20", "K0+000"},
                                    {},
                                    {"compound", "30", "40", "K0+100", "", "500", "60"},
                                    {"", "", "", "", "", "700"},
                                    {"JD1,\nleft", "3,380,000.5", "60", "K0+200", "1,2", "800", "70"},
                                    {},
                                    {},
                                    {},
                                    {"half a pair", "70", "80", "K0+300"}});
    const Sheet second = TableOf(8, {{"ZD", "90", "100", "K0+400"},
                                     {},
                                     {"end", "1", "2", "K0+000"},
                                     {},
                                     {"beyond", "1", "2", "K0+500"},
                                     {}});

    EXPECT_THAT(CurveTableLines({{"直曲表001", first}, {"直曲表002", second}, {"other", first}}),
                ElementsAre("QD,10,20,,,,0.0000", "JD1， left,3380000.5,60,70,800,70,200.0000",
                            "ZD,90,100,,,,400.0000"));
    EXPECT_EQ(CurveTableLines({{"直曲表001", first}}).size(), 2);
    EXPECT_TRUE(CurveTableLines({{"直曲表001", Sheet(1)}}).isEmpty());
}

using CurveTableFile = support::Sandbox;

TEST_F(CurveTableFile, BecomesARoadThatComputes)
{
    const QString source = CopyFromSource(workbookFile);
    const QByteArray before = support::BytesOf(source);

    ASSERT_TRUE(ImportCurveTable(source, Path("road.ip")));

    EXPECT_EQ(support::TextOf(Path("road.ip")), "CLINE FILE V1.0(Intersection)\r\n"
                                                "START CHAINAGE,0.0000\r\n"
                                                "RN,  \r\n"
                                                "起点,3380000,511000,,,,5000.0000\r\n"
                                                "JD1,3380420.1234,511560.5678,100,600,100,5700.5530\r\n"
                                                "JD2,3380350,512380,80,450.5,80,6499.5000\r\n"
                                                "JD3,3380980.000,512900.000,0,1500,0,7281.2500\r\n"
                                                "终点,3381400,513520,,,,8028.1000\r\n");
    EXPECT_EQ(support::BytesOf(source), before);
    CRoadCalc road;
    ASSERT_TRUE(road.Compute(Path("road.ip")));
    EXPECT_EQ(road.Records().curves.size(), 3);
}

TEST_F(CurveTableFile, APointWithoutCoordinatesMakesNoRoad)
{
    const Sheet table = TableOf(6, {{"QD", "10", "20", "K0+000"}, {}, {"JD1", "30", "", "K0+100"}, {}});
    const QString target = Write("road.ip", "earlier");
    EXPECT_EQ(WriteCurveTable(CurveTableLines({{"直曲表001", table}}), "table.xls", target).fault,
              ConversionFault::Malformed);
    EXPECT_EQ(support::BytesOf(target), "earlier");
}

TEST_F(CurveTableFile, ADamagedWorkbookLeavesTheEarlierRoad)
{
    const QString target = Write("road.ip", "earlier");
    EXPECT_EQ(ImportCurveTable(Write("text.xls", "no workbook"), target).fault, ConversionFault::Malformed);

    const QString source = CopyFromSource(workbookFile);
    support::ForEachDamagedFile(source, [&] {
        Write("road.ip", "earlier");
        const bool converted = static_cast<bool>(ImportCurveTable(source, target));
        EXPECT_EQ(support::BytesOf(target) != "earlier", converted);
    });
}

} // namespace
} // namespace fieldcalc
