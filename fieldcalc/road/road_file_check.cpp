#include "fieldcalc/road/road_file_check.h"

#include "fieldcalc/road/intersection_file.h"
#include "fieldcalc/road/road_files.h"

#include <optional>
#include <utility>

namespace fieldcalc {
namespace {

/// Decoding turns a byte that begins no character into U+FFFD.
bool IsText(const QString& line)
{
    return !line.contains(QChar::Null) && !line.contains(QChar::ReplacementCharacter);
}

/// Whether a line will do, and whether it holds an element or a point.
struct LineCheck {
    bool isSound = true;
    bool holdsRoad = false;
};

/// The older computation restarts the chainage at a start chainage line, the newer one starts the road
/// with it, and the window shows it as the road's start and saves it there. So that all three read one road,
/// one start chainage at most stands above every element.
class ElementLines {
public:
    LineCheck Check(const QString& line)
    {
        const std::optional<ElementFileLine> read = ReadElementFileLine(line);
        if (!read) {
            return {false};
        }
        if (read->key == RoadLineKey::StartChainage) {
            return {!std::exchange(seenStart_, true) && !seenElement_};
        }
        seenElement_ = seenElement_ || read->key == RoadLineKey::Element;
        return {true, read->key == RoadLineKey::Element};
    }

private:
    bool seenStart_ = false;
    bool seenElement_ = false;
};

/// The conversion takes points from the fourth of the lines that it does not pass over, and copies the
/// first and the third into the element file, where they must read as no element.
class IntersectionLines {
public:
    LineCheck Check(const QString& line)
    {
        if (line.size() < shortestIntersectionLine) {
            return {};
        }
        if (++kept_ <= roadHeaderLineCount) {
            const std::optional<ElementFileLine> read = ReadElementFileLine(line);
            return {read && read->key != RoadLineKey::Element};
        }
        return {ReadIntersectionPoint(line).has_value(), true};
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
            return {UserRoadStart(fields).has_value()};
        }
        return {ReadUserRoadPoint(fields).has_value(), true};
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
    return CheckEach(lines, path,
                     [check = ElementLines()](const QString& line) mutable { return check.Check(line); });
}

} // namespace fieldcalc
