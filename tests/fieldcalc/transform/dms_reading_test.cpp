#include "fieldcalc/engine/dms.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/file_transform.h"
#include "platform/numbers.h"
#include "platform/typed_number.h"
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fieldcalc {
namespace {

/// Latitudes and longitudes in a BLH file, as earth-centred XYZ on the same ellipsoid.
class DmsReading : public support::Sandbox {
protected:
    DmsReading()
    {
        EXPECT_TRUE(workspace.NewJob(Path("Site")));
        workspace.SetSourceType(CoordinateType::Geodetic);
        workspace.SetTargetType(CoordinateType::Cartesian);
        EXPECT_TRUE(workspace.AddFormat({"大地", "txt", ',', {}, "点名,纬度,经度,椭球高,"}));
        workspace.SetSourceFormat(static_cast<int>(workspace.FormatList().size()) - 1);
        EXPECT_TRUE(workspace.AddFormat({"空间", "txt", ',', {}, "点名,空间X,空间Y,空间Z,"}));
        workspace.SetTargetFormat(static_cast<int>(workspace.FormatList().size()) - 1);
    }

    QByteArray Transformed(const QString& latitude, const QString& longitude)
    {
        const QString source = WriteText("source.txt", "P," + latitude + ',' + longitude + ",45\n");
        const FileTransformResult result = TransformFile(workspace, source, Path("result.txt"));
        EXPECT_EQ(result.outcome, FileTransformResult::Outcome::Written);
        return support::BytesOf(Path("result.txt"));
    }

    Workspace workspace;
};

TEST_F(DmsReading, ATextReadsAsTheAngleThatItPrintsAsOnEveryPath)
{
    constexpr double minute = 1.0 / 60;
    constexpr double second = minute / 60;
    const struct {
        const char* text;
        const char* printed; ///< with ten decimals
        double degrees;      ///< that the print says
    } cases[] = {
        {"30.3036", "30.3036000000", 30 + 30 * minute + 36 * second},
        {"30.59599999994", "30.5959999999", 30 + 59 * minute + 59.999999 * second},
        {"30.99999999996", "31.0000000000", 31},
        {"30.999999999999996", "31.0000000000", 31},
        {"-114.99999999999", "-115.0000000000", -115},
    };
    for (const auto& [text, printed, degrees] : cases) {
        SCOPED_TRACE(text);
        const double value = platform::ParseNumber(QString(text)).value();
        EXPECT_EQ(platform::FixedText(value, mostDecimals), printed);
        EXPECT_DOUBLE_EQ(DmsToDegrees(value), degrees);
        // A file that holds the text and one that holds its print give the same point.
        if (std::abs(degrees) <= 90) {
            EXPECT_EQ(Transformed(text, "114.2418"), Transformed(printed, "114.2418"));
        }
        EXPECT_EQ(Transformed("30.3036", text), Transformed("30.3036", printed));
    }
    // Seconds past 60 are no angle in a file either: the line is skipped for them.
    const QString source = WriteText("source.txt", "P,30.1499999999,114.2418,45\n");
    EXPECT_EQ(TransformFile(workspace, source, Path("result.txt")).skipped.For(LineFault::BadDms), 1);

    // What the rule for typed angles refuses: the print's minutes or seconds are 60 or more.
    for (const char* typed : {"30.3036", "30.59599999994", "30.99999999996", "30.999999999999996",
                              "-114.99999999999", "0.0000000010"}) {
        EXPECT_EQ(platform::NumberComplaint(typed, platform::dmsRule), "") << typed;
    }
    for (const char* typed : {"30.1499999999", "30.59599999996", "30.6000", "-30.0060"}) {
        EXPECT_EQ(platform::NumberComplaint(typed, platform::dmsRule), "度分秒格式错误!") << typed;
    }
}

} // namespace
} // namespace fieldcalc
