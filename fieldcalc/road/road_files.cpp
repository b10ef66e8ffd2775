#include "fieldcalc/road/road_files.h"

#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QRegularExpression>

#include <array>
#include <charconv>

namespace fieldcalc {

QStringList UserRoadLines(const QString& text)
{
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    return text.split(lineEnd);
}

QStringList UserRoadFields(const QString& line)
{
    static const QRegularExpression separators("[ \t,;]+");
    return line.split(separators, Qt::SkipEmptyParts);
}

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

RoadResult RoadFileSet::Add(const QString& path, std::string bytes, const QString& sourcePath)
{
    return Add(
        path,
        [bytes = std::move(bytes)](platform::OutputFile& file) {
            file.Write(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        },
        sourcePath);
}

RoadResult RoadFileSet::Add(const QString& path, Writer write, const QString& sourcePath)
{
    if (platform::IsSameFile(path, sourcePath)) {
        return {RoadFault::OwnSource, path};
    }
    files_.push_back({path, std::move(write)});
    return {};
}

RoadResult RoadFileSet::Add(const QString& path, const QStringList& lines, const QString& sourcePath)
{
    std::string bytes;
    for (const QString& line : lines) {
        bytes += platform::EncodeCp936(line).toStdString() + "\r\n";
    }
    return Add(path, std::move(bytes), sourcePath);
}

RoadResult RoadFileSet::Write() const
{
    for (const auto& [path, write] : files_) {
        platform::OutputFile file(path);
        write(file);
        if (!file.Commit()) {
            return {RoadFault::Unwritable, path};
        }
    }
    return {};
}

RoadResult WriteDerivedFile(const QString& path, std::string bytes, const QString& sourcePath)
{
    RoadFileSet files;
    RoadResult added = files.Add(path, std::move(bytes), sourcePath);
    return added ? files.Write() : added;
}

RoadResult WriteDerivedFile(const QString& path, const QStringList& lines, const QString& sourcePath)
{
    RoadFileSet files;
    RoadResult added = files.Add(path, lines, sourcePath);
    return added ? files.Write() : added;
}

} // namespace fieldcalc
