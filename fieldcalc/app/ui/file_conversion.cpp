#include "fieldcalc/app/ui/file_conversion.h"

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

bool ConvertOrShowFailure(const Converter& convert, const QString& source, const QString& target,
                          const QStringList& allSources)
{
    const ConversionResult result = Convert(convert, source, target, allSources);
    if (!result) {
        platform::ShowError(result.Message());
    }
    return static_cast<bool>(result);
}

void ShowSuccess(platform::Message message, const QString& target)
{
    message.text.replace("%1", target);
    platform::CurrentPrompts().Show(message);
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
    for (const QString& source : sources) {
        target = conversion.targetOf(source);
        allConverted &= ConvertOrShowFailure(conversion.convert, source, target, sources);
    }
    if (allConverted) {
        ShowSuccess(conversion.success, target);
    }
}

void ConvertAndReport(const Converter& convert, const QString& source, const QString& target,
                      const platform::Message& success)
{
    if (ConvertOrShowFailure(convert, source, target, {source})) {
        ShowSuccess(success, target);
    }
}

} // namespace fieldcalc
