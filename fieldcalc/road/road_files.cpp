#include "fieldcalc/road/road_files.h"

#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QRegularExpression>

#include <algorithm>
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

namespace {

const std::array<std::pair<QStringView, ElementKind>, 4> elementKeys{{{u"PT", ElementKind::Point},
                                                                      {u"R.", ElementKind::Straight},
                                                                      {u"CC", ElementKind::Arc},
                                                                      {u"CL", ElementKind::Spiral}}};

/// A key that a blank, a tab or a semicolon follows, as in a user road file: the line is not split at
/// commas. A number must come next, but for the road name, which is text; a line of free text, such as a
/// title that begins with a key and a word, is no slip.
bool IsSlippedKey(QStringView field)
{
    constexpr QStringView slipped = u" \t;";
    const auto isSlippedAfter = [&](QStringView key, bool numberFollows) {
        if (field.size() <= key.size() || !field.startsWith(key) || !slipped.contains(field[key.size()])) {
            return false;
        }
        const QStringView rest = field.sliced(key.size());
        const auto next = std::ranges::find_if(rest, [&](QChar c) { return !slipped.contains(c); });
        return !numberFollows || (next != rest.end() && QStringView(u"0123456789+-.").contains(*next));
    };
    return isSlippedAfter(startChainageKey, true) || isSlippedAfter(roadNameKey, false) ||
           std::ranges::any_of(elementKeys, [&](const auto& key) { return isSlippedAfter(key.first, true); });
}

} // namespace

std::optional<ElementKind> ElementKindOf(QStringView key)
{
    const auto* found = std::ranges::find(elementKeys, key, &std::pair<QStringView, ElementKind>::first);
    return found == elementKeys.end() ? std::nullopt : std::optional(found->second);
}

std::optional<ElementFileLine> ReadElementFileLine(const QString& line)
{
    const platform::Fields fields(line);
    const QString key = fields.Text(0).trimmed();
    ElementFileLine read;
    if (key == roadNameKey) {
        return ElementFileLine{.key = RoadLineKey::RoadName};
    }
    if (key == startChainageKey) {
        read.key = RoadLineKey::StartChainage;
    } else if (const std::optional<ElementKind> kind = ElementKindOf(key)) {
        read = {.key = RoadLineKey::Element, .kind = *kind};
    } else if (IsSlippedKey(key)) {
        return std::nullopt;
    } else {
        return read;
    }
    // A start chainage has one number, and a straight's "<CAL>" azimuth reads as 0.
    const bool continuesAzimuth = read.kind == ElementKind::Straight && fields.Text(2).trimmed() == u"<CAL>";
    const bool hasSecondNumber = read.key == RoadLineKey::Element && !continuesAzimuth;
    const std::optional<double> first = platform::ParseFieldNumber(fields.Text(1));
    const std::optional<double> second = hasSecondNumber ? platform::ParseFieldNumber(fields.Text(2)) : 0.0;
    if (!first || !second) {
        return std::nullopt;
    }
    read.first = *first;
    read.second = *second;
    return read;
}

double StartChainageOf(const QStringList& lines)
{
    double startChainage = 0;
    for (const QString& line : lines) {
        if (const auto read = ReadElementFileLine(line); read && read->key == RoadLineKey::StartChainage) {
            startChainage = read->first;
        }
    }
    return startChainage;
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
