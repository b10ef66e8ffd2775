#include "fieldcalc/road/road_file_check.h"

#include "fieldcalc/road/road_files.h"
#include "platform/lines.h"
#include "platform/numbers.h"

#include <optional>

namespace fieldcalc {
namespace {

/// Decoding turns a byte that begins no character into U+FFFD.
bool IsText(const QString& line)
{
    return !line.contains(QChar::Null) && !line.contains(QChar::ReplacementCharacter);
}

QString FieldText(const platform::Fields& fields, qsizetype index)
{
    return fields.Text(index);
}

QString FieldText(const QStringList& fields, qsizetype index)
{
    return fields.value(index);
}

/// An empty field reads as 0, as it always has.
bool IsNumberOrNothing(const QString& field)
{
    return field.trimmed().isEmpty() || platform::ParseNumber(field).has_value();
}

/// A missing field is nothing.
template <typename Fields>
bool AreNumbers(const Fields& fields, qsizetype first, qsizetype last)
{
    for (qsizetype i = first; i <= last; ++i) {
        if (!IsNumberOrNothing(FieldText(fields, i))) {
            return false;
        }
    }
    return true;
}

/// Whether an element file's line will do, and whether it holds an element.
struct LineCheck {
    bool isSound = true;
    bool holdsRoad = false;
};

LineCheck CheckElementLine(const QString& line)
{
    const platform::Fields fields(line);
    const QString key = fields.Text(0).trimmed();
    if (key == startChainageKey) {
        return {AreNumbers(fields, 1, 1)};
    }
    const std::optional<ElementKind> kind = ElementKindOf(key);
    if (!kind) {
        return {}; // every reader passes over other lines
    }
    const bool continuesAzimuth = kind == ElementKind::Straight && fields.Text(2).trimmed() == u"<CAL>";
    return {AreNumbers(fields, 1, continuesAzimuth ? 1 : 2), true};
}

/// The conversion takes points from the fourth of the lines that it does not pass over.
class IntersectionLines {
public:
    LineCheck Check(const QString& line)
    {
        if (line.size() < shortestIntersectionLine) {
            return {};
        }
        const platform::Fields fields(line);
        if (++kept_ <= roadHeaderLineCount) {
            return {fields.Text(0).trimmed() != startChainageKey || AreNumbers(fields, 1, 1)};
        }
        constexpr qsizetype lastNumber = 6; // north, east, entry spiral, radius, exit spiral, chainage
        return {AreNumbers(fields, 1, lastNumber), true};
    }

private:
    qsizetype kept_ = 0;
};

class UserRoadLine {
public:
    LineCheck Check(const QString& line)
    {
        const QStringList fields = UserRoadFields(line);
        if (fields.isEmpty()) {
            return {};
        }
        if (!seenStart_) {
            seenStart_ = true;
            return {platform::ParseNumber(fields[0]).has_value()}; // the start chainage
        }
        constexpr qsizetype lastNumber = 5; // east, north, radius and the two spirals
        return {AreNumbers(fields, 1, lastNumber), true};
    }

private:
    bool seenStart_ = false;
};

template <typename Check>
RoadResult CheckEach(const QStringList& lines, const QString& path, Check check)
{
    bool holdsRoad = false;
    qsizetype lineCount = 0; // up to the last line with any text
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LineCheck line = IsText(lines[i]) ? check(lines[i]) : LineCheck{false};
        if (!line.isSound) {
            return {RoadFault::Format, path, static_cast<int>(i + 1)};
        }
        holdsRoad = holdsRoad || line.holdsRoad;
        lineCount = lines[i].trimmed().isEmpty() ? lineCount : i + 1;
    }
    if (!holdsRoad) {
        return {RoadFault::Format, path, static_cast<int>(lineCount + 1)};
    }
    return {};
}

} // namespace

RoadResult CheckRoadLines(RoadFileKind kind, const QStringList& lines, const QString& path)
{
    switch (kind) {
    case RoadFileKind::Intersection:
        return CheckEach(lines, path, [check = IntersectionLines()](const QString& line) mutable {
            return check.Check(line);
        });
    case RoadFileKind::UserRoad:
        return CheckEach(lines, path,
                         [check = UserRoadLine()](const QString& line) mutable { return check.Check(line); });
    case RoadFileKind::Element:
        break;
    }
    return CheckEach(lines, path, CheckElementLine);
}

} // namespace fieldcalc
