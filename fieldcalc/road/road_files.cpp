#include "fieldcalc/road/road_files.h"

#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <array>
#include <charconv>

namespace fieldcalc {

std::optional<ElementKind> ElementKindOf(QStringView key)
{
    if (key == u"PT") {
        return ElementKind::Point;
    }
    if (key == u"R.") {
        return ElementKind::Straight;
    }
    if (key == u"CC") {
        return ElementKind::Arc;
    }
    if (key == u"CL") {
        return ElementKind::Spiral;
    }
    return std::nullopt;
}

QString ExactText(double value, int decimals)
{
    const QString fixed = platform::FixedText(value, decimals);
    if (platform::LeadingNumber(fixed) == value) {
        return fixed;
    }
    std::array<char, 512> text; // the largest double has 309 digits
    const auto written = std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed);
    return QString::fromLatin1(text.data(), written.ptr - text.data()); // the fewest digits that hold it
}

QString ExactText(const QString& text, int decimals)
{
    const double value = platform::LeadingNumber(text);
    const QString fixed = platform::FixedText(value, decimals);
    return platform::LeadingNumber(fixed) == value ? fixed : text.trimmed();
}

QString PathStem(const QString& path)
{
    const qsizetype dot = path.indexOf(u'.', path.lastIndexOf(u'/') + 1);
    return dot < 0 ? path : path.left(dot);
}

RoadResult WriteDerivedFile(const QString& path, const QStringList& lines, const QString& sourcePath)
{
    if (platform::IsSameFile(path, sourcePath)) {
        return {RoadFault::OwnSource, path};
    }
    if (!platform::WriteLines(path, lines)) {
        return {RoadFault::Unwritable, path};
    }
    return {};
}

RoadResult WriteDerivedFile(const QString& path, const std::function<void(platform::OutputFile&)>& write,
                            const QString& sourcePath)
{
    if (platform::IsSameFile(path, sourcePath)) {
        return {RoadFault::OwnSource, path};
    }
    platform::OutputFile file(path);
    write(file);
    if (!file.Commit()) {
        return {RoadFault::Unwritable, path};
    }
    return {};
}

} // namespace fieldcalc
