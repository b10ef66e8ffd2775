#include "fieldcalc/road/batch_conversion.h"

#include "fieldcalc/road/road_calc.h"
#include "fieldcalc/road/road_files.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/numbers.h"

namespace fieldcalc {
namespace {

QString ResultLine(const QString& name, Station station, geodesy::NorthEast point)
{
    constexpr qsizetype nameWidth = 8;
    return platform::Format("{},{:.4f},{:.4f},{:.4f},{:.4f}", platform::AlignRight(name, nameWidth),
                            station.chainage, station.offset, point.north, point.east);
}

std::optional<QString> ConvertLine(const CRoadCalc& road, BatchKind kind, const QString& name, double first,
                                   double second)
{
    if (kind == BatchKind::Coordinates) {
        const Station station{first, second};
        if (const std::optional<Pose> pose = road.ChainageToPoint(station)) {
            return ResultLine(name, station, pose->point);
        }
    } else {
        const geodesy::NorthEast point{first, second};
        if (const std::optional<Station> station = road.PointToChainage(point)) {
            return ResultLine(name, *station, point);
        }
    }
    return std::nullopt;
}

} // namespace

BatchResult ConvertBatch(const CRoadCalc& road, BatchKind kind, const QString& inputPath)
{
    RoadFileSet files;
    const BatchResult result = ConvertBatch(road, kind, inputPath, files);
    if (!result) {
        return result;
    }
    if (RoadResult written = files.Write(); !written) {
        return {written};
    }
    return result;
}

BatchResult ConvertBatch(const CRoadCalc& road, BatchKind kind, const QString& inputPath, RoadFileSet& files)
{
    const QString outputPath = platform::WithExtension(inputPath, u"dat");
    if (platform::HasExtension(inputPath, u"dat") || platform::IsSameFile(inputPath, outputPath)) {
        return {{RoadFault::OwnSource, inputPath}};
    }

    BatchResult result;
    QStringList output;
    platform::LineReader input(inputPath);
    qint64 number = 0;
    const auto skip = [&result, &number](int& count) {
        ++count;
        if (result.firstSkippedLines.size() < BatchResult::mostListedLines) {
            result.firstSkippedLines.push_back(number);
        }
    };
    for (auto line = input.Next(); line; line = input.Next()) {
        ++number;
        if (line->trimmed().isEmpty()) {
            continue; // a list may be set out in blocks
        }
        const platform::Fields fields(platform::DecodeCp936(*line));
        const std::optional<double> first = platform::ParseFieldNumber(fields.Text(1));
        const std::optional<double> second = platform::ParseFieldNumber(fields.Text(2));
        if (!first || !second) {
            skip(result.badNumber);
        } else if (const auto converted = ConvertLine(road, kind, fields.Text(0), *first, *second)) {
            output.append(*converted);
            ++result.converted;
        } else {
            skip(result.offRoad);
        }
    }
    if (input.Failed()) {
        return {{RoadFault::Unreadable, inputPath}};
    }
    if (RoadResult added = files.Add(outputPath, output); !added) {
        return {added};
    }
    return result;
}

} // namespace fieldcalc
