#include "fieldcalc/engine/geoid/csv_grid_converter.h"

#include "tests/fieldcalc/engine/geoid/grid_samples.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using CsvGridConverterTest = support::Sandbox;

const QByteArray points = "0,1,2,3\r\n"
                          "a,30.0,120.0,9\r\n"
                          "b,30.0,120.0166667,-12.3456\r\n"
                          "\r\n"
                          ",,,\n"
                          "swapped,120,30,1\n"
                          "far,30,361,1\n"
                          "c,29.9666667,120.0,3\n"
                          "again,29.999,120.001,1.5";

TEST_F(CsvGridConverterTest, PutsTheLastPointOfEachNodeOnAOneMinuteGrid)
{
    CCsvGridConverter converter;
    ASSERT_TRUE(converter.ReadCsv(Write("a.csv", points)));
    ASSERT_TRUE(converter.BuildGrid());
    ASSERT_TRUE(converter.WriteText(Path("a.txt")));
    ASSERT_TRUE(converter.WriteBinary(Path("a.raw")));

    EXPECT_EQ(converter.GetExtent(), GridExtent(29.9666667, 30, 120, 120.0166667, 1 / 60.0, 1 / 60.0, 3, 2));
    EXPECT_EQ(support::BytesOf(Path("a.txt")),
              "  1.500 -12.346 \r\n  0.000   0.000 \r\n  3.000   0.000 \r\n");
    EXPECT_EQ(support::BytesOf(Path("a.raw")), samples::Packed(1.5F, -12.3456F, 0.0F, 0.0F, 3.0F, 0.0F));

    const support::FullDisk full;
    EXPECT_FALSE(converter.WriteText(Path("a.txt")));
    EXPECT_FALSE(converter.WriteBinary(Path("a.raw")));
}

TEST_F(CsvGridConverterTest, AnExactHalfGoesDown)
{
    CCsvGridConverter converter;
    ASSERT_TRUE(converter.ReadCsv(Write("a.csv", "heading\na,30,120,1\nb,29.875,120.126,2\n")));
    EXPECT_EQ(converter.GetExtent().value().rows, 8);
    EXPECT_EQ(converter.GetExtent().value().cols, 9);
}

TEST_F(CsvGridConverterTest, BuildsNothingWithoutPoints)
{
    CCsvGridConverter converter;
    EXPECT_FALSE(converter.ReadCsv(Path("missing.csv")));
    EXPECT_TRUE(converter.ReadCsv(Write("a.csv", "heading\n")));
    EXPECT_FALSE(converter.GetExtent());
    EXPECT_FALSE(converter.BuildGrid());

    support::ForEachDamagedFile(Write("a.csv", points), [&] {
        CCsvGridConverter damaged;
        ASSERT_TRUE(damaged.ReadCsv(Path("a.csv")));
        EXPECT_EQ(damaged.BuildGrid(), damaged.GetExtent().value_or(GridExtent{}).IsValid());
    });
}

} // namespace
} // namespace fieldcalc
