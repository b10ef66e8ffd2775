#include "fieldcalc/road/road_sheet.h"

#include "fieldcalc/road/road_files.h"
#include "platform/cp936.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"

namespace fieldcalc {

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
    sheet = {.startChainage = kind == RoadFileKind::Element ? StartChainageOf(*lines) : 0,
             .name = platform::Fields(lines->value(2)).Text(1).trimmed(),
             .lines = lines->mid(roadHeaderLineCount)};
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
