#include "fieldcalc/transform/file_transform.h"

#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/record_layout.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/output_file.h"

namespace fieldcalc {
namespace {

using Outcome = FileTransformResult::Outcome;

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

void NoteSkipped(FileTransformResult& result, qint64 lineNumber)
{
    ++result.skippedCount;
    if (result.firstSkippedLines.size() < FileTransformResult::mostListedLines) {
        result.firstSkippedLines.push_back(lineNumber);
    }
}

FileTransformResult TransformLines(const Workspace& workspace, platform::LineReader& source,
                                   platform::OutputFile& output, const platform::PercentCallback& progress)
{
    PointTransform transform(workspace);
    RecordReader reader(SourceFormatOf(workspace), workspace.SourceType());
    RecordWriter writer(TargetFormatOf(workspace), workspace.TargetType(), SourceFormatOf(workspace));
    platform::PercentCounter counter(progress, source.Size());

    FileTransformResult result;
    bool wroteAny = false;
    qint64 lineNumber = 0;
    for (auto line = source.Next(); line && !output.Failed(); line = source.Next()) {
        ++lineNumber;
        counter.Reach(source.Position());
        if (line->isEmpty()) {
            continue;
        }
        const std::optional<Coordinates> given = reader.Read(*line);
        if (const auto point = given ? transform.TransformRecord(*given) : std::nullopt) {
            output.Write(writer.Line(*point, reader.Fields()));
            wroteAny = true;
        } else {
            NoteSkipped(result, lineNumber);
        }
    }
    if (wroteAny && !source.Failed() && output.Commit()) {
        result.outcome = Outcome::Written;
    }
    return result;
}

} // namespace

FileTransformResult TransformFile(const Workspace& workspace, const QString& sourcePath,
                                  const QString& resultPath, const platform::PercentCallback& progress)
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
    return TransformLines(workspace, source, output, progress);
}

} // namespace fieldcalc
