#include "fieldcalc/transform/point_library_file.h"

#include "platform/lines.h"
#include "platform/output_file.h"

namespace fieldcalc {

std::optional<std::vector<LibraryPoint>> ReadLibraryPoints(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return std::nullopt;
    }
    std::vector<LibraryPoint> points;
    for (const QString& line : *lines) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const platform::Fields fields(line);
        points.push_back({fields.Text(0), fields.Text(1), fields.Text(2), fields.Text(3), fields.Text(4)});
    }
    return points;
}

bool WriteLibraryPoints(const QString& path, const std::vector<LibraryPoint>& points)
{
    platform::OutputFile file(path);
    for (const LibraryPoint& point : points) {
        file.WriteLine(point.Texts().join(u','));
    }
    return file.Commit();
}

} // namespace fieldcalc
