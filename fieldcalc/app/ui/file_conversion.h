#pragma once

#include "fieldcalc/app/conversion_result.h"
#include "platform/prompts.h"

#include <QStringList>

#include <functional>

/// The choosing, naming and reporting around the converters, which know no window.
namespace fieldcalc {

using Converter = std::function<ConversionResult(const QString& source, const QString& target)>;
using TargetNamer = std::function<QString(const QString& source)>;

/// Names the file beside the source that has this extension.
[[nodiscard]] TargetNamer Beside(const QString& extension);

/// A command that converts a file of the user's choice.
struct FileConversion {
    platform::FileRequest chooser;
    TargetNamer targetOf;
    Converter convert;
    platform::Message success; ///< a "%1" in its text stands for the target's path
};

/// Asks for the source, converts it and tells the user how that ended.
void ChooseAndConvert(const FileConversion& conversion);

/// The same for sources that are chosen already. Each failure is shown and the next file taken;
/// success is shown once, when every file was converted. No target may replace any of the sources.
void ConvertAll(const FileConversion& conversion, const QStringList& sources);

/// The same for a dialog in which the user has named both files. A target that is the source is refused.
void ConvertAndReport(const Converter& convert, const QString& source, const QString& target,
                      const platform::Message& success);

} // namespace fieldcalc
