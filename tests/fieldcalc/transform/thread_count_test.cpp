#include "fieldcalc/engine/dms.h"
#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/file_transform.h"
#include "tests/support/refused_threads.h"
#include "tests/support/sandbox.h"

#include <fmt/format.h>

#include <memory>
#include <random>

namespace fieldcalc {
namespace {

using Outcome = FileTransformResult::Outcome;

/// A file of 13 blocks of lines, from geodetic to the plane of meridian 114°.
class ThreadCount : public support::Sandbox {
protected:
    ThreadCount()
    {
        EXPECT_TRUE(workspace.NewJob(Path("Site")));
        workspace.Job().szdCenter = 114;
        workspace.SetSourceType(CoordinateType::Geodetic);
        workspace.SetTargetType(CoordinateType::Plane);
        workspace.SetSourceFormat(0);
        workspace.SetTargetFormat(1);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> longitudes(111, 117);
        std::string lines;
        for (int i = 0; i < 200'000; ++i) {
            lines += fmt::format("P{},30,{:.10f},50\n", i, DegreesToDms(longitudes(random)));
        }
        source = WriteText("points.txt", QString::fromStdString(lines));
    }

    Workspace workspace;
    QString source;
};

/// After a refused thread the later blocks go to threads again, and the count names those that worked.
TEST_F(ThreadCount, AFileTransformTellsTheThreadsThatTransformedItsBlocks)
{
    const FileTransformResult alone = TransformFile(workspace, source, Path("alone.txt"), {}, 1);
    ASSERT_EQ(alone.outcome, Outcome::Written);
    EXPECT_EQ(alone.threadCount, 1);

    const struct {
        const char* name;
        int refuseFrom; ///< percent of the file
        int refuseUntil;
        int threadCount;
        bool threadsAfterRefusal; ///< whether blocks went to threads of their own after it
    } runs[] = {
        // each slot's and the caller's, which took a refused block
        {"refused for a while", 20, 40, 4 + 1, true},
        {"refused to the end", 20, 101, 4 + 1, false},
        {"never refused", 101, 101, 4, true},
        {"refused from the start", -1, 101, 1, false},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        std::unique_ptr<support::RefusedThreads> refused;
        if (run.refuseFrom < 0) {
            refused = std::make_unique<support::RefusedThreads>();
        }
        int startedBefore = support::StartedThreads();
        const auto progress = [&](int percent) {
            if (percent >= run.refuseFrom && percent < run.refuseUntil && !refused) {
                refused = std::make_unique<support::RefusedThreads>();
                startedBefore = support::StartedThreads();
            } else if (percent >= run.refuseUntil) {
                refused.reset();
            }
        };
        const FileTransformResult result = TransformFile(workspace, source, Path("shared.txt"), progress, 4);
        refused.reset();
        ASSERT_EQ(result.outcome, Outcome::Written);
        EXPECT_EQ(result.threadCount, run.threadCount);
        EXPECT_EQ(support::StartedThreads() > startedBefore, run.threadsAfterRefusal);
        EXPECT_TRUE(support::BytesOf(Path("shared.txt")) == support::BytesOf(Path("alone.txt")));
    }
}

} // namespace
} // namespace fieldcalc
