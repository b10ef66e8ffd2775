#include "fieldcalc/transform/file_transform.h"

#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/record_layout.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/output_file.h"

#include <algorithm>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

namespace fieldcalc {
namespace {

using Outcome = FileTransformResult::Outcome;

/// Enough lines to outweigh starting a thread many times over, few enough to keep every thread busy.
constexpr qsizetype linesPerBlock = 16384;
constexpr qsizetype bytesPerBlock = 1 << 20;
constexpr int mostThreads = 8;

const PointFileFormat& SourceFormatOf(const Workspace& workspace)
{
    return workspace.FormatList()[workspace.SourceFormat()];
}

const PointFileFormat& TargetFormatOf(const Workspace& workspace)
{
    return workspace.FormatList()[workspace.TargetFormat()];
}

std::optional<Outcome> FormatProblem(const Workspace& workspace)
{
    if (workspace.FormatList().empty()) {
        return Outcome::NoFormats;
    }
    if (!CarriesCoordinates(SourceFormatOf(workspace), workspace.SourceType())) {
        return Outcome::BadSourceFormat;
    }
    // A plane result may leave any of its coordinates out, to list heights alone, say.
    const PointFileFormat& target = TargetFormatOf(workspace);
    if (workspace.TargetType() == CoordinateType::Plane) {
        return target.ItemCodes().empty() ? std::optional(Outcome::Failed) : std::nullopt;
    }
    if (!CarriesCoordinates(target, workspace.TargetType())) {
        return Outcome::BadTargetFormat;
    }
    return std::nullopt;
}

struct SkippedLine {
    qint64 number = 0;
    LineFault fault = LineFault::NotAPoint;
};

/// Consecutive lines of the source, copied, and what became of them.
struct Block {
    qint64 firstLine = 0;                ///< the number of the first, counted from 1
    QByteArray lines;                    ///< one after another, without their line ends
    std::vector<qsizetype> lineEnds;     ///< in `lines`
    std::vector<qint64> sourcePositions; ///< of the source after each line, for the progress

    QByteArray output;
    std::vector<SkippedLine> skippedLines;
};

/// Fills a block from the source; false when the source has no line left.
bool ReadBlock(platform::LineReader& source, qint64 firstLine, Block& block)
{
    block.firstLine = firstLine;
    block.lines.truncate(0);
    block.lineEnds.clear();
    block.sourcePositions.clear();
    while (std::ssize(block.lineEnds) < linesPerBlock && block.lines.size() < bytesPerBlock) {
        const std::optional<QByteArrayView> line = source.Next();
        if (!line) {
            break;
        }
        block.lines.append(*line);
        block.lineEnds.push_back(block.lines.size());
        block.sourcePositions.push_back(source.Position());
    }
    return !block.lineEnds.empty();
}

/// The transform of the lines of one block at a time, by one thread at a time.
class BlockTransform {
public:
    explicit BlockTransform(const Workspace& workspace)
        : transform_(workspace), reader_(SourceFormatOf(workspace), workspace.SourceType()),
          writer_(TargetFormatOf(workspace), workspace.TargetType(), SourceFormatOf(workspace))
    {
    }

    void Run(Block& block)
    {
        block.output.truncate(0);
        block.skippedLines.clear();
        qsizetype start = 0;
        for (std::size_t i = 0; i < block.lineEnds.size(); ++i) {
            const QByteArrayView line(block.lines.constData() + start, block.lineEnds[i] - start);
            start = block.lineEnds[i];
            if (line.isEmpty()) {
                continue;
            }
            const qint64 number = block.firstLine + static_cast<qint64>(i);
            const std::optional<Coordinates> given = reader_.Read(line);
            if (!given) {
                block.skippedLines.push_back({number, reader_.Fault()});
            } else if (const auto point = transform_.TransformRecord(*given)) {
                block.output.append(writer_.Line(*point, reader_.Fields()));
            } else {
                const bool beyondZone = transform_.BeyondZone().has_value();
                block.skippedLines.push_back(
                    {number, beyondZone ? LineFault::BeyondZone : LineFault::NotAPoint});
            }
        }
    }

private:
    PointTransform transform_;
    RecordReader reader_;
    RecordWriter writer_;
};

int ThreadsFor(int asked)
{
    if (asked > 0) {
        return asked;
    }
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostThreads);
}

/// Which threads transform the blocks: the slots' own, or the calling thread when it waits for a block.
class BlockStarter {
public:
    explicit BlockStarter(std::size_t slotCount) : onOwnThread_(slotCount, false), alone_(slotCount == 1) {}

    /// Where the system refuses a thread, as at a limit of threads or processes, the calling thread
    /// transforms that block itself when it takes its result, and the next block asks for a thread again.
    std::future<void> Start(std::size_t slot, BlockTransform& transform, Block& block)
    {
        if (!alone_) {
            try {
                auto running =
                    std::async(std::launch::async, &BlockTransform::Run, &transform, std::ref(block));
                onOwnThread_[slot] = true;
                return running;
            } catch (const std::system_error&) {
                // refused: this block waits for the calling thread
            }
        }
        callerTransforms_ = true;
        return std::async(std::launch::deferred, &BlockTransform::Run, &transform, std::ref(block));
    }

    /// That transformed blocks: the slots that had a thread of their own for one, and the calling thread.
    [[nodiscard]] int ThreadCount() const
    {
        return static_cast<int>(std::ranges::count(onOwnThread_, true)) + (callerTransforms_ ? 1 : 0);
    }

private:
    std::vector<bool> onOwnThread_;
    bool alone_;
    bool callerTransforms_ = false;
};

/// Blocks go round the threads in turn, each thread with a transform of its own, and are written in
/// their order as they come back.
FileTransformResult TransformLines(const Workspace& workspace, platform::LineReader& source,
                                   platform::OutputFile& output, const platform::PercentCallback& progress,
                                   int threadCount)
{
    std::vector<std::unique_ptr<BlockTransform>> transforms;
    for (int i = 0; i < threadCount; ++i) {
        transforms.push_back(std::make_unique<BlockTransform>(workspace));
    }
    std::vector<Block> blocks(static_cast<std::size_t>(threadCount));
    std::vector<std::future<void>> running(blocks.size());
    BlockStarter starter(blocks.size());
    platform::PercentCounter counter(progress, source.Size());

    FileTransformResult result;
    bool wroteAny = false;
    const auto finish = [&](std::size_t slot) {
        running[slot].get();
        const Block& block = blocks[slot];
        if (output.Failed()) {
            return;
        }
        for (const qint64 position : block.sourcePositions) {
            counter.Reach(position);
        }
        for (const SkippedLine line : block.skippedLines) {
            result.skipped.Note(line.number, line.fault);
        }
        output.Write(block.output);
        wroteAny = wroteAny || !block.output.isEmpty();
    };

    qint64 nextLine = 1;
    std::size_t index = 0;
    for (;; ++index) {
        const std::size_t slot = index % blocks.size();
        if (running[slot].valid()) {
            finish(slot);
        }
        if (output.Failed() || !ReadBlock(source, nextLine, blocks[slot])) {
            break;
        }
        nextLine += std::ssize(blocks[slot].lineEnds);
        running[slot] = starter.Start(slot, *transforms[slot], blocks[slot]);
    }
    // The slot after the one that stayed empty holds the oldest block still out.
    for (std::size_t offset = 1; offset < blocks.size(); ++offset) {
        const std::size_t slot = (index + offset) % blocks.size();
        if (running[slot].valid()) {
            finish(slot);
        }
    }
    result.threadCount = starter.ThreadCount();
    if (wroteAny && !source.Failed() && output.Commit()) {
        result.outcome = Outcome::Written;
    }
    return result;
}

} // namespace

FileTransformResult TransformFile(const Workspace& workspace, const QString& sourcePath,
                                  const QString& resultPath, const platform::PercentCallback& progress,
                                  int threadCount)
{
    if (const std::optional<Outcome> problem = FormatProblem(workspace)) {
        return {.outcome = *problem};
    }
    platform::LineReader source(sourcePath);
    if (source.Failed() || resultPath.isEmpty() || platform::IsSameFile(sourcePath, resultPath)) {
        return {.outcome = Outcome::Failed};
    }
    if (const std::optional<TransformRefusal> refusal = RefusalOf(workspace)) {
        return {.outcome = Outcome::Failed, .refusal = refusal};
    }
    platform::OutputFile output(resultPath);
    return TransformLines(workspace, source, output, progress, ThreadsFor(threadCount));
}

} // namespace fieldcalc
