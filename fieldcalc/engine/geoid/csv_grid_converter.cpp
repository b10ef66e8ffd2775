#include "fieldcalc/engine/geoid/csv_grid_converter.h"

#include "fieldcalc/engine/geoid/grid_file.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace fieldcalc {
namespace {

constexpr double nodesPerDegree = 60;

/// An exact half goes down.
int NearestNode(double degrees)
{
    return static_cast<int>(std::ceil(degrees * nodesPerDegree - 0.5));
}

} // namespace

bool CCsvGridConverter::ReadCsv(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return false;
    }
    for (qsizetype index = 1; index < lines->size(); ++index) {
        const platform::Fields fields(lines->at(index));
        const std::optional<double> latitude = platform::ParseNumber(fields.Text(1));
        const std::optional<double> longitude = platform::ParseNumber(fields.Text(2));
        if (latitude && longitude && std::abs(*latitude) <= 90 && std::abs(*longitude) <= 360) {
            points_.push_back({*latitude, *longitude, fields.Number(3)});
        }
    }
    return true;
}

std::optional<GridExtent> CCsvGridConverter::GetExtent() const
{
    if (points_.empty()) {
        return std::nullopt;
    }
    const auto [south, north] = std::ranges::minmax(points_, {}, &Point::latitude);
    const auto [west, east] = std::ranges::minmax(points_, {}, &Point::longitude);
    return GridExtent{.latMin = south.latitude,
                      .latMax = north.latitude,
                      .lonMin = west.longitude,
                      .lonMax = east.longitude,
                      .latStep = 1 / nodesPerDegree,
                      .lonStep = 1 / nodesPerDegree,
                      .rows = NearestNode(north.latitude - south.latitude) + 1,
                      .cols = NearestNode(east.longitude - west.longitude) + 1};
}

bool CCsvGridConverter::BuildGrid()
{
    extent_ = GetExtent().value_or(GridExtent{});
    nodes_.clear();
    for (const Point& point : points_) {
        const int row = NearestNode(extent_.latMax - point.latitude);
        const int col = NearestNode(point.longitude - extent_.lonMin);
        nodes_[{row, col}] = point.value;
    }
    return !points_.empty();
}

bool CCsvGridConverter::WriteText(const QString& path) const
{
    platform::OutputFile file(path);
    for (int row = 0; row < extent_.rows && !file.Failed(); ++row) {
        file.Write(fmt::format("{:7.3f} \r\n", fmt::join(Row(row), " ")));
    }
    return file.Commit();
}

bool CCsvGridConverter::WriteBinary(const QString& path) const
{
    platform::OutputFile file(path);
    AppendBinary(file);
    return file.Commit();
}

void CCsvGridConverter::AppendBinary(platform::OutputFile& file) const
{
    for (int row = 0; row < extent_.rows && !file.Failed(); ++row) {
        const std::vector<double> values = Row(row);
        file.Write(EncodeNodes(std::vector<float>(values.begin(), values.end())));
    }
}

std::vector<double> CCsvGridConverter::Row(int row) const
{
    std::vector<double> values(extent_.cols);
    const auto end = nodes_.lower_bound({row + 1, 0});
    for (auto node = nodes_.lower_bound({row, 0}); node != end; ++node) {
        values[node->first.second] = node->second;
    }
    return values;
}

} // namespace fieldcalc
