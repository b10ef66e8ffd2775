#include "fieldcalc/transform/file_transform.h"

#include "fieldcalc/engine/workspace.h"
#include "platform/output_file.h"
#include "tests/fieldcalc/transform/site_job.h"
#include "tests/support/sandbox.h"

#include <fmt/format.h>

#include <random>

namespace fieldcalc {
namespace {

using Outcome = FileTransformResult::Outcome;
using support::BytesOf;

/// A million WGS 84 points to the grid through seven parameters, with a line now and then that is no
/// point or is empty, so that some blocks end in lines to skip.
class FileTransformBulkTest : public support::Sandbox {
protected:
    FileTransformBulkTest()
    {
        EXPECT_TRUE(workspace.NewJob(Path("Site")));
        site::EnterParameters(workspace.Job());
        workspace.Job().nSevenPar = 1;
        workspace.SetSourceEllipsoid(site::wgs84Row);
        workspace.SetTargetFormat(1);

        std::mt19937 random(7);
        std::uniform_real_distribution<double> latitudes(20, 50);
        std::uniform_real_distribution<double> longitudes(108, 121); // some beyond the zone of 114°
        std::uniform_real_distribution<double> heights(0, 3000);
        platform::OutputFile file(source);
        for (int i = 0; i < lineCount; ++i) {
            file.Write(fmt::format("P{},{:.10f},{:.10f},{:.4f},\r\n", i, DegreesToDms(latitudes(random)),
                                   DegreesToDms(longitudes(random)), heights(random)));
            if (i % 9973 == 0) {
                file.Write(i % 2 == 0 ? "\r\n" : "no point\r\n");
            }
        }
        EXPECT_TRUE(file.Commit());
    }

    static constexpr int lineCount = 1'000'000;

    Workspace workspace;
    const QString source = Path("points.org");
};

TEST_F(FileTransformBulkTest, AMillionLinesOnSeveralThreadsAreWrittenAsOnOne)
{
    std::vector<int> percents;
    const FileTransformResult alone = TransformFile(
        workspace, source, Path("alone.dat"), [&](int percent) { percents.push_back(percent); }, 1);
    const QByteArray written = BytesOf(Path("alone.dat"));
    ASSERT_EQ(alone.outcome, Outcome::Written);
    ASSERT_EQ(alone.threadCount, 1);
    EXPECT_GT(alone.skipped.count, 1000) << "points beyond the zone and lines that are none";

    for (const int threads : {2, 5, 0}) {
        SCOPED_TRACE(threads);
        std::vector<int> shared;
        const FileTransformResult together = TransformFile(
            workspace, source, Path("together.dat"), [&](int percent) { shared.push_back(percent); },
            threads);
        ASSERT_EQ(together.outcome, Outcome::Written);
        EXPECT_GE(together.threadCount, 1);
        EXPECT_EQ(together.skipped.count, alone.skipped.count);
        EXPECT_EQ(together.skipped.first, alone.skipped.first);
        EXPECT_EQ(shared, percents);
        EXPECT_TRUE(BytesOf(Path("together.dat")) == written) << "the bytes differ";
    }
}

} // namespace
} // namespace fieldcalc
