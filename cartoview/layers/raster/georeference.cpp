#include "cartoview/layers/raster/georeference.h"

#include "cartoview/layers/view_extent.h"
#include "platform/cp936.h"
#include "platform/files.h"
#include "platform/lines.h"

#include <algorithm>
#include <cmath>

namespace cartoview {
namespace {

enum Line { FlagLine, OriginLine, ImageLine, TileSizeLine, LevelCountLine, FirstLevelLine };

constexpr double smallestCell = 1e-8;
constexpr double edgeTolerance = 1e-6;

/// A level serves views whose pixels are up to this many times its own.
constexpr double greatestReduction = 1.2;

/// The lines that are not blank. They end at LF or, once there is no more of that, at CR.
std::vector<platform::Fields> SplitLines(QStringView text)
{
    constexpr int mostLines = 200;
    std::vector<platform::Fields> lines;
    for (int count = 0; count < mostLines && !text.isEmpty(); ++count) {
        const qsizetype lineEnd = text.indexOf(text.contains(u'\n') ? u'\n' : u'\r');
        const qsizetype length = lineEnd < 0 ? text.size() : lineEnd + 1;
        if (const QStringView line = text.first(length).trimmed(); !line.isEmpty()) {
            lines.emplace_back(line.toString());
        }
        text = text.sliced(length);
    }
    return lines;
}

Image_LayerData ToGrid(const platform::Fields& line)
{
    return {line.Integer(0), line.Integer(1), line.Number(2), line.Number(3)};
}

bool IsDrawable(const Image_LayerData& level)
{
    return level.cellNorth >= smallestCell && level.cellEast >= smallestCell;
}

/// Of `count` tiles in a line, those between two distances from its start, both measured in tiles.
IndexRange TilesBetween(double from, double to, int count)
{
    const auto limited = [count](double index) {
        return index > 0 ? static_cast<int>(std::min<double>(index, count)) : 0;
    };
    return count > 0 ? IndexRange{limited(from), limited(std::floor(to) + 1)} : IndexRange();
}

} // namespace

bool CMap_ImageGCP::ReadGcpFile(const QString& path)
{
    const std::vector<platform::Fields> lines =
        SplitLines(platform::DecodeCp936(platform::ReadFile(path).value_or(QByteArray())));
    if (lines.size() <= FirstLevelLine) {
        return false;
    }
    const QSize tileSize(lines[TileSizeLine].Integer(0), lines[TileSizeLine].Integer(1));
    if (tileSize.isEmpty()) {
        return false;
    }
    Reset();
    origin_ = {lines[OriginLine].Number(0), lines[OriginLine].Number(1)};
    image_ = ToGrid(lines[ImageLine]);
    tileSize_ = tileSize;
    const int levelCount = lines[LevelCountLine].Integer(0);
    for (std::size_t line = FirstLevelLine; line < lines.size() && std::ssize(levels_) < levelCount; ++line) {
        levels_.push_back(ToGrid(lines[line]));
    }
    return true;
}

bool CMap_ImageGCP::HasCellSize() const
{
    return image_.cellNorth >= smallestCell || image_.cellEast >= smallestCell;
}

Extent CMap_ImageGCP::GetRange() const
{
    const Coordinate corner{origin_.x - image_.rows * image_.cellNorth,
                            origin_.y + image_.columns * image_.cellEast};
    return HasCellSize() ? ExtentBetween(origin_, corner) : Extent();
}

std::optional<double> CMap_ImageGCP::GetMaxScale() const
{
    if (!HasCellSize() || levels_.empty()) {
        return std::nullopt;
    }
    return std::max(image_.cellNorth, image_.cellEast);
}

std::optional<TileRange> CMap_ImageGCP::FindTiles(const CMapConvert& view) const
{
    if (levels_.empty()) {
        return std::nullopt;
    }
    const GraphParameter graph = view.GetGraphPar();
    const auto suitsView = [&](const Image_LayerData& level) {
        return IsDrawable(level) && (graph.scaleNorth <= greatestReduction * level.cellNorth ||
                                     graph.scaleEast <= greatestReduction * level.cellEast);
    };
    const auto level = std::find_if(levels_.begin(), levels_.end() - 1, suitsView);
    if (!IsDrawable(*level)) {
        return std::nullopt;
    }

    const Extent visible = VisibleExtent(view);
    const double height = tileSize_.height() * level->cellNorth;
    const double width = tileSize_.width() * level->cellEast;
    return TileRange{
        .level = static_cast<int>(level - levels_.begin()),
        .rows = TilesBetween((origin_.x - visible.maxNorth) / height,
                             (origin_.x - visible.minNorth - edgeTolerance) / height, level->rows),
        .columns = TilesBetween((visible.minEast - origin_.y) / width,
                                (visible.maxEast - origin_.y + edgeTolerance) / width, level->columns)};
}

Image_PictureData CMap_ImageGCP::Locate(const TileId& tile, const QString& path) const
{
    const Image_LayerData& level = levels_[tile.level];
    const auto corner = [&](double row, double column) {
        return Coordinate{origin_.x - tileSize_.height() * level.cellNorth * row,
                          origin_.y + tileSize_.width() * level.cellEast * column};
    };
    const Extent box =
        ExtentBetween(corner(tile.row, tile.column), corner(tile.row + 1.0, tile.column + 1.0));
    return {tile, tileSize_, box, path};
}

} // namespace cartoview
