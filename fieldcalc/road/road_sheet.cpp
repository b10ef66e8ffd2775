#include "fieldcalc/road/road_sheet.h"

#include "fieldcalc/road/road_files.h"
#include "platform/cp936.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"

#include <algorithm>

namespace fieldcalc {
namespace {

/// The computations read an element wherever it stands, so the header ends at the first one, or after
/// three lines.
qsizetype ElementHeaderSize(const QStringList& lines)
{
    qsizetype size = 0;
    while (size < std::min(lines.size(), roadHeaderLineCount)) {
        const std::optional<ElementFileLine> read = ReadElementFileLine(lines[size]);
        if (read && read->key == RoadLineKey::Element) {
            break;
        }
        ++size;
    }
    return size;
}

/// The name stands on the third line of a whole header; one that lacks a line has it on its own line, if
/// at all.
QString RoadNameOf(const QStringList& header)
{
    const auto isName = [](const QString& line) {
        const std::optional<ElementFileLine> read = ReadElementFileLine(line);
        return read && read->key == RoadLineKey::RoadName;
    };
    const auto named =
        header.size() == roadHeaderLineCount ? header.end() - 1 : std::ranges::find_if(header, isName);
    return named == header.end() ? QString() : platform::Fields(*named).Text(1).trimmed();
}

} // namespace

RoadResult ReadRoadSheet(const QString& path, RoadFileKind kind, RoadSheet& sheet)
{
    std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return {RoadFault::Unreadable, path};
    }
    if (RoadResult checked = CheckRoadLines(kind, *lines, path); !checked) {
        return checked;
    }
    // The computations pass over these lines, so the header and the rows are taken as they take them.
    lines->removeIf([kind](const QString& line) {
        return kind == RoadFileKind::Intersection ? line.size() < shortestIntersectionLine
                                                  : line.trimmed().isEmpty();
    });
    const qsizetype headerSize =
        kind == RoadFileKind::Element ? ElementHeaderSize(*lines) : roadHeaderLineCount;
    sheet = {.startChainage = kind == RoadFileKind::Element ? StartChainageOf(*lines) : 0,
             .name = RoadNameOf(lines->first(std::min(headerSize, lines->size()))),
             .lines = lines->mid(headerSize)};
    return {};
}

RoadResult WriteRoadSheet(const QString& path, const QString& title, const RoadSheet& sheet)
{
    constexpr qsizetype nameWidth = 20;
    const QStringList header{title, startChainageKey + u',' + ExactText(sheet.startChainage, 4),
                             roadNameKey + u',' + platform::AlignLeft(sheet.name, nameWidth)};
    platform::OutputFile file(path);
    for (const QString& line : header + sheet.lines) {
        file.WriteText(line);
        file.Write("\n");
    }
    return file.Commit() ? RoadResult{} : RoadResult{RoadFault::Unwritable, path};
}

} // namespace fieldcalc
