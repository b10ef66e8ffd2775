#include "fieldcalc/app/text_grids.h"

#include "platform/lines.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace fieldcalc {
namespace {

/// A list whose records begin with a point number and end with latitude, longitude and height.
struct ListLayout {
    std::size_t recordSize;
    double (*angleOf)(double written);
    double unitsPerDegree; ///< of what `angleOf` gives
};

struct ListedNode {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
};

double WholeSeconds(double ddmmss)
{
    const double whole = std::trunc(std::round(ddmmss * 1e5) / 1e5);
    const double degrees = std::trunc(whole / 10000);
    const double minutes = std::trunc(std::fmod(whole, 10000) / 100);
    return degrees * 3600 + minutes * 60 + std::fmod(whole, 100);
}

std::vector<ListedNode> NumberedNodes(std::span<const double> numbers, const ListLayout& layout)
{
    std::vector<ListedNode> nodes;
    for (; !numbers.empty(); numbers = numbers.subspan(layout.recordSize)) {
        const auto values = numbers.first(layout.recordSize).last<3>();
        if (numbers.front() >= 1) {
            nodes.push_back({layout.angleOf(values[0]), layout.angleOf(values[1]), values[2]});
        }
    }
    return nodes;
}

/// In the nodes' own unit. The first row ends where the longitude stops growing.
std::optional<GridExtent> ExtentOf(const std::vector<ListedNode>& nodes)
{
    const auto rowEnd = std::ranges::adjacent_find(nodes, std::greater_equal{}, &ListedNode::longitude);
    const auto cols = rowEnd - nodes.begin() + 1;
    if (rowEnd == nodes.end() || cols < 2 || std::ssize(nodes) % cols != 0) {
        return std::nullopt;
    }
    GridExtent extent{.latMin = nodes.back().latitude,
                      .latMax = nodes.front().latitude,
                      .lonMin = nodes.front().longitude,
                      .lonMax = nodes.back().longitude,
                      .rows = static_cast<int>(std::ssize(nodes) / cols),
                      .cols = static_cast<int>(cols)};
    extent.latStep = (extent.latMax - extent.latMin) / (extent.rows - 1);
    extent.lonStep = (extent.lonMax - extent.lonMin) / (extent.cols - 1);
    return extent.IsValid() ? std::optional(extent) : std::nullopt;
}

/// Rounded coordinates pass; a missing or misplaced row does not.
bool LieOnTheGrid(const std::vector<ListedNode>& nodes, const GridExtent& extent)
{
    constexpr double tolerance = 0.2; // steps
    auto node = nodes.begin();
    for (int row = 0; row < extent.rows; ++row) {
        for (int col = 0; col < extent.cols; ++col, ++node) {
            if (std::abs((extent.latMax - node->latitude) / extent.latStep - row) > tolerance ||
                std::abs((node->longitude - extent.lonMin) / extent.lonStep - col) > tolerance) {
                return false;
            }
        }
    }
    return true;
}

GridExtent InDegrees(GridExtent extent, double unitsPerDegree)
{
    for (double* angle :
         {&extent.latMin, &extent.latMax, &extent.lonMin, &extent.lonMax, &extent.latStep, &extent.lonStep}) {
        *angle /= unitsPerDegree;
    }
    return extent;
}

std::optional<TextGrid> ParseList(std::span<const double> numbers, const ListLayout& layout)
{
    if (numbers.size() % layout.recordSize != 0) {
        return std::nullopt;
    }
    const std::vector<ListedNode> nodes = NumberedNodes(numbers, layout);
    const std::optional<GridExtent> extent = ExtentOf(nodes);
    if (!extent || !LieOnTheGrid(nodes, *extent)) {
        return std::nullopt;
    }
    TextGrid grid{.extent = InDegrees(*extent, layout.unitsPerDegree), .nodes = {}};
    for (const ListedNode& node : nodes) {
        grid.nodes.push_back(static_cast<float>(node.height));
    }
    return grid;
}

} // namespace

std::optional<std::vector<double>> ReadNumbers(const QString& path)
{
    platform::LineReader reader(path);
    std::vector<double> numbers;
    while (const auto line = reader.Next()) {
        for (const QByteArray& word : platform::Words(*line)) {
            const std::optional<double> number = platform::ParseNumber(word);
            if (!number) {
                return numbers;
            }
            numbers.push_back(*number);
        }
    }
    return reader.Failed() ? std::nullopt : std::optional(std::move(numbers));
}

std::optional<TextGrid> ParseLeicaGrid(std::span<const double> numbers)
{
    return ParseList(numbers, {.recordSize = 4, .angleOf = WholeSeconds, .unitsPerDegree = 3600});
}

std::optional<TextGrid> ParseOutGrid(std::span<const double> numbers)
{
    const auto asWritten = [](double degrees) { return degrees; };
    return ParseList(numbers, {.recordSize = 6, .angleOf = asWritten, .unitsPerDegree = 1});
}

std::optional<TextGrid> ParseGriGrid(std::span<const double> numbers)
{
    constexpr std::size_t headerSize = 6;
    if (numbers.size() <= headerSize) {
        return std::nullopt;
    }
    GridExtent extent{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    const std::span<const double> heights = numbers.subspan(headerSize);
    const double rows = std::round((extent.latMax - extent.latMin) / extent.latStep) + 1;
    const double cols = std::round((extent.lonMax - extent.lonMin) / extent.lonStep) + 1;
    if (rows * cols != static_cast<double>(heights.size())) {
        return std::nullopt;
    }
    extent.rows = static_cast<int>(rows);
    extent.cols = static_cast<int>(cols);
    if (!extent.IsValid()) {
        return std::nullopt;
    }
    return TextGrid{extent, {heights.begin(), heights.end()}};
}

} // namespace fieldcalc
