#include "fieldcalc/app/ui/file_conversion.h"

#include "fieldcalc/transform/ui/point_prompts.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/environment.h"
#include "platform/files.h"

#include <algorithm>

namespace fieldcalc {
namespace {

ConversionResult Convert(const Converter& convert, const QString& source, const QString& target,
                         const QStringList& allSources)
{
    const auto isTarget = [&target](const QString& path) { return platform::IsSameFile(path, target); };
    if (std::ranges::any_of(allSources, isTarget)) {
        return {ConversionFault::OwnSource, target};
    }
    const platform::WaitCursor waiting;
    return convert(source, target);
}

/// Empty after a failure, which has been shown.
std::optional<SkippedLines> ConvertOrShowFailure(const Converter& convert, const QString& source,
                                                 const QString& target, const QStringList& allSources)
{
    const ConversionResult result = Convert(convert, source, target, allSources);
    if (!result) {
        platform::ShowError(result.Message());
        return std::nullopt;
    }
    return result.skipped;
}

void ShowSuccess(platform::Message message, const QString& target, const QStringList& notes)
{
    message.text.replace("%1", target);
    for (const QString& note : notes) {
        message.text += u'\n' + note;
    }
    platform::CurrentPrompts().Show(message);
}

/// Of the lines that a source left out.
void NoteSkipped(const std::optional<SkippedLines>& skipped, QStringList& notes)
{
    if (skipped && skipped->count > 0) {
        notes.append(SkippedPointsText(*skipped));
    }
}

} // namespace

TargetNamer Beside(const QString& extension)
{
    return [extension](const QString& source) { return platform::WithExtension(source, extension); };
}

void ChooseAndConvert(const FileConversion& conversion)
{
    if (const auto source = platform::ChooseFileToOpen(conversion.chooser)) {
        ConvertAll(conversion, {*source});
    }
}

void ConvertAll(const FileConversion& conversion, const QStringList& sources)
{
    bool allConverted = !sources.isEmpty();
    QString target;
    QStringList notes;
    for (const QString& source : sources) {
        target = conversion.targetOf(source);
        const std::optional<SkippedLines> skipped =
            ConvertOrShowFailure(conversion.convert, source, target, sources);
        allConverted &= skipped.has_value();
        NoteSkipped(skipped, notes);
    }
    if (allConverted) {
        ShowSuccess(conversion.success, target, notes);
    }
}

void ConvertAndReport(const Converter& convert, const QString& source, const QString& target,
                      const platform::Message& success)
{
    const std::optional<SkippedLines> skipped = ConvertOrShowFailure(convert, source, target, {source});
    if (skipped) {
        QStringList notes;
        NoteSkipped(skipped, notes);
        ShowSuccess(success, target, notes);
    }
}

} // namespace fieldcalc
