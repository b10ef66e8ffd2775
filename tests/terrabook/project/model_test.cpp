#include "terrabook/project/buffer.h"
#include "terrabook/project/calc_tool.h"
#include "terrabook/project/entities.h"
#include "terrabook/project/project_format.h"
#include "tests/support/printers.h"
#include "tests/support/time_zone.h"

#include <gmock/gmock.h>

namespace terrabook {
namespace {

template <typename Info>
Info Through(std::initializer_list<CoorXyh> places)
{
    Info figure;
    for (const CoorXyh& place : places) {
        figure.vertices.emplace_back().plane = place;
    }
    return figure;
}

TEST(MeasuresTest, LengthJoinsTheVerticesThatHaveAPlanePosition)
{
    EXPECT_EQ(Through<CLineInfo>({}).GetLength(), 0);
    EXPECT_EQ(Through<CLineInfo>({{5, 5}}).GetLength(), 0);
    EXPECT_EQ(Through<CLineInfo>({{1, 1, 0}, {900, 0}, {4, 5, 70}, {0, 900}, {4, 7}}).GetLength(), 7);
    EXPECT_EQ(Through<CLineInfo>({{1, -1}, {4, -5}}).GetLength(), 5);
    EXPECT_NEAR(Through<CLineInfo>({{1, 1}, {1, 4.048}}).GetLength(LengthUnit::Feet), 10, 1e-12);
}

TEST(MeasuresTest, ASurfaceMeasuresTheSameOpenOrClosedAndEitherWayRound)
{
    const CoorXyh a{3456789.1234, 634567.8912};
    const CoorXyh b{a.x + 160, a.y + 120};
    const CoorXyh c{b.x - 60, b.y + 80};
    const CoorXyh d{a.x - 60, a.y + 80};
    for (const auto& surface :
         {Through<CSurfaceInfo>({a, b, c, d}), Through<CSurfaceInfo>({a, d, {}, c, b, a})}) {
        EXPECT_NEAR(surface.GetPerimeter(), 600, 1e-8);
        EXPECT_NEAR(surface.GetArea(), 20000, 1e-7);
        EXPECT_NEAR(surface.GetArea(AreaUnit::Hectares), 2, 1e-10);
        EXPECT_NEAR(surface.GetArea(AreaUnit::Mu), 30, 1e-9);
    }
    EXPECT_NEAR(Through<CSurfaceInfo>({a, b}).GetPerimeter(), 400, 1e-8);
    EXPECT_EQ(Through<CSurfaceInfo>({a, b}).GetArea(), 0);
    EXPECT_EQ(Through<CSurfaceInfo>({{}, {}, {}}).GetPerimeter(), 0);
    EXPECT_EQ(Through<CSurfaceInfo>({{}, {}, {}}).GetArea(), 0);
}

TEST(BufferTest, IsAQueueWhoseCapacityNeverShrinks)
{
    CBuffer buffer;
    EXPECT_EQ(buffer.Compact(1024), 1024);
    buffer.Append("abcIDX");
    EXPECT_EQ(buffer.Read(2).toByteArray(), "ab");
    EXPECT_EQ(buffer.Find("IDX"), 1);
    EXPECT_EQ(buffer.Find("ab"), -1);
    EXPECT_TRUE(buffer.Read(1025).isEmpty());

    EXPECT_EQ(buffer.Reserve(1025), 2048);
    EXPECT_EQ(buffer.Reserve(10), 0);
    EXPECT_EQ(buffer.Compact(1024), 0);
    EXPECT_EQ(buffer.Compact(2000), 2048);
    EXPECT_EQ(buffer.Read(1025).toByteArray(), "cIDX");
    EXPECT_EQ(buffer.GetSize(), 0);

    buffer.Append("x");
    buffer.Clear();
    EXPECT_EQ(buffer.GetSize(), 0);
}

TEST(FcsTest, IsTheCheckOfRfc1662AndCoversTheWholeBlock)
{
    EXPECT_EQ(tgs::ComputeFcs16("123456789"), 0x906E);

    QByteArray block(510, 'x');
    const std::uint16_t check = tgs::ComputeFcs16(block);
    block.append(static_cast<char>(check & 0xFF)).append(static_cast<char>(check >> 8));
    EXPECT_TRUE(tgs::CheckBlockFcs(block));
    EXPECT_FALSE(tgs::CheckBlockFcs(block.first(511)));
    for (qsizetype position = 0; position < block.size(); ++position) {
        QByteArray changed = block;
        changed[position] = static_cast<char>(changed.at(position) ^ 0x10);
        EXPECT_FALSE(tgs::CheckBlockFcs(changed)) << position;
    }
}

TEST(CalcToolTest, FormatsAngles)
{
    const std::tuple<double, AngleFormat, QString> cases[] = {
        {114.5, AngleFormat::Symbols, "114°30′00.0000″"},
        {114.5, AngleFormat::Colons, "114:30:00.0000"},
        {114.5, AngleFormat::DecimalDegrees, "114.5000000000"},
        {-114.5, AngleFormat{7}, "-114.5000000000"},
        {-0.5, AngleFormat::Symbols, "-000°30′00.0000″"},
        {-0.0, AngleFormat::Colons, "000:00:00.0000"},
        {22.123456789, AngleFormat::Symbols, "022°07′24.4444″"},
        {30.2, AngleFormat::Symbols, "030°11′59.9999″"},
        {1234, AngleFormat::Colons, "1234:00:00.0000"},
    };
    for (const auto& [degrees, format, text] : cases) {
        EXPECT_EQ(CCalcTool::FormatAngle(degrees, format), text);
    }
    EXPECT_EQ(CCalcTool::FormatDegrees(-22.5), "-22.50000000°");
}

TEST(CalcToolTest, FormatsTimesAndMeasuresPixels)
{
    const support::ScopedTimeZone zone(support::ScopedTimeZone::beijing);
    EXPECT_EQ(CCalcTool::FormatTime(0), "1970/01/01-08:00:00");
    EXPECT_EQ(CCalcTool::FormatTime(-1), "1970/01/01-07:59:59");
    EXPECT_EQ(CCalcTool::FormatDuration(3725), "01:02:05");
    EXPECT_EQ(CCalcTool::FormatDuration(360000), "100:00:00");
    EXPECT_EQ(CCalcTool::FormatDuration(-61), "00:-1:-1");
    EXPECT_EQ(CCalcTool::GetDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(CCalcTool::GetDistance(0, 0, 1, 1), 1);
    EXPECT_EQ(CCalcTool::GetDistance(-2000000000, 0, 2000000000, 0), std::numeric_limits<int>::max());
}

} // namespace
} // namespace terrabook
