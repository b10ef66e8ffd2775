#include "cartoview/layers/raster/tile_store_layer.h"

#include "cartoview/core/load_reasons.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/layers/raster/web_mercator.h"
#include "cartoview/layers/view_extent.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/output_file.h"
#include "platform/progress.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace cartoview {
namespace {

using web_mercator::tileSize;

constexpr int shiftLevel = 18;

/// Degrees from a position to the farthest sample of the shift that counts for it.
constexpr double shiftReach = 0.005;

/// Tiles that would shrink below this give way to the next coarser level.
constexpr double leastMagnification = 0.7;

constexpr double reductionWithoutWindow = 8;
constexpr int mostTilesAcross = 21;

/// A column or row of tiles, and the pixels of the window between which it lies.
struct Strip {
    int index = 0;
    double from = 0;
    double to = 0;
};

/// Those that cover one side of the window, `length` pixels long, with the level's pixel `centre` in its
/// middle.
std::vector<Strip> StripsAcross(int length, double centre, double magnification, int level)
{
    const int middle = length / 2;
    const auto edge = [&](int index) {
        return middle + std::trunc(magnification * (static_cast<double>(index) * tileSize - centre));
    };
    const double start = (centre - std::trunc(length * 0.5 / magnification)) / tileSize;
    const int first = static_cast<int>(std::clamp(start, 0.0, web_mercator::WorldSize(level)));

    std::vector<Strip> strips;
    for (int index = first; index < first + mostTilesAcross && edge(index) < length; ++index) {
        strips.push_back({index, edge(index), edge(index + 1)});
    }
    return strips;
}

} // namespace

bool CMap_Google::OpenMapFile(const QString& path, const LoadProgress& progress)
{
    if (!QFileInfo(path).isFile()) {
        return Fail(reasons::missingFile);
    }
    try {
        if (!OpenExisting(store_, path)) {
            return Fail(reasons::unreadableFile);
        }
        progress.Begin(path);
        ReadLevels(progress);
    } catch (const CSqlException& error) {
        std::vector<TableNeed> levels;
        for (int level = lowestLevel; level <= highestLevel; ++level) {
            levels.push_back({platform::Format("Tiles{}", level), {"X", "Y", "Name", "Tile"}});
        }
        const QString reason = ReasonFor(error, store_, levels);
        store_.close();
        return Fail(reason);
    }
    if (!GetRange(Units::Degrees).IsEmpty() && GetExtent().IsEmpty()) {
        store_.close();
        return Fail(reasons::outsideZone);
    }
    cacheFolder_ = platform::WithoutExtension(path);
    QDir().mkdir(cacheFolder_);
    return true;
}

void CMap_Google::ReadLevels(const LoadProgress& progress)
{
    firstLevel_ = highestLevel;
    lastLevel_ = lowestLevel;
    platform::PercentCounter percent(progress.onPercent, highestLevel - lowestLevel + 1);
    for (int level = lowestLevel; level <= highestLevel; ++level) {
        const CSqlQuery row =
            store_.execQuery(fmt::format("select MIN(X), MIN(Y), MAX(X), MAX(Y) from Tiles{};", level));
        bounds_[level] = {{row.getIntField(0), row.getIntField(1)}, {row.getIntField(2), row.getIntField(3)}};
        if (!bounds_[level].most.isNull()) {
            firstLevel_ = std::min(firstLevel_, level);
            lastLevel_ = level;
        }
        percent.Reach(level - lowestLevel + 1);
    }
}

void CMap_Google::LookUpShift(const Coordinate& degrees) const
{
    if (!store_.isopen() || !(std::abs(degrees.x) <= 90 && std::abs(degrees.y) <= 360)) {
        return;
    }
    const QString table =
        platform::Format("Shift:{},{}", static_cast<int>(degrees.y), static_cast<int>(degrees.x));
    if (!store_.tableExists(table.toLatin1())) {
        return;
    }
    CSqlStatement statement =
        store_.compileStatement("select OffsetX, OffsetY from " + QuotedName(table) +
                                " where latitude > ? and latitude <= ? and longitude > ? and longitude <= ?");
    statement.bind(1, degrees.x - shiftReach);
    statement.bind(2, degrees.x + shiftReach);
    statement.bind(3, degrees.y - shiftReach);
    statement.bind(4, degrees.y + shiftReach);
    if (const CSqlQuery row = statement.execQuery(); !row.eof()) {
        shift_ = {row.getIntField(0), row.getIntField(1)};
    }
}

Coordinate CMap_Google::GetOffsetLatLon(const Coordinate& degrees) const
{
    try {
        LookUpShift(degrees);
    } catch (const CSqlException&) {
        return {};
    }
    // The stored shift counts to the east and, like pixel rows, to the south.
    const QPointF offset = QPointF(shift_) * 360 / web_mercator::WorldSize(shiftLevel);
    return {-offset.y(), offset.x()};
}

Extent CMap_Google::GetRange(Units units) const
{
    if (!HasTiles()) {
        return {};
    }
    const auto corner = [&](double column, double row) {
        const Coordinate shifted = web_mercator::ToDegrees(QPointF(column, row) * tileSize, lastLevel_);
        const Coordinate offset = GetOffsetLatLon(shifted);
        return Coordinate{shifted.x - offset.x, shifted.y - offset.y};
    };
    const auto [least, most] = bounds_[lastLevel_];
    const Extent degrees =
        ExtentBetween(corner(least.x(), most.y() + 1.0), corner(most.x() + 1.0, least.y()));
    if (units == Units::Degrees) {
        return degrees;
    }
    const Extent placed = degrees_.Reach().PlacedPart(degrees);
    return ExtentBetween(degrees_.ToSurvey({placed.minNorth, placed.minEast}),
                         degrees_.ToSurvey({placed.maxNorth, placed.maxEast}));
}

void CMap_Google::SetRange(const Extent& box, Units units)
{
    const auto shifted = [&](const Coordinate& corner) {
        const Coordinate degrees = units == Units::Survey ? degrees_.ToDegrees(corner) : corner;
        const Coordinate offset = GetOffsetLatLon(degrees);
        return Coordinate{degrees.x + offset.x, degrees.y + offset.y};
    };
    // A corner beyond the survey system's reach is told from where it last places a position on the
    // corner's northing; the longitudes of the whole box, and of its middle, follow from the share of
    // its width between the two.
    const ZoneReach reach = degrees_.Reach();
    const Coordinate least{box.minNorth, box.minEast};
    const Coordinate most{box.maxNorth, box.maxEast};
    const Coordinate west = units == Units::Survey ? reach.IntoReach(least) : least;
    const Coordinate east = units == Units::Survey ? reach.IntoReach(most) : most;
    const Coordinate southWest = shifted(west);
    const Coordinate northEast = shifted(east);
    double longitudes = northEast.y - southWest.y;
    centre_ = {(southWest.x + northEast.x) / 2, (southWest.y + northEast.y) / 2};
    reach_.reset();
    if (west.y != least.y || east.y != most.y) {
        const double from = (west.y - least.y) / (most.y - least.y);
        const double to = (east.y - least.y) / (most.y - least.y);
        longitudes /= to - from;
        centre_.y = southWest.y + (0.5 - from) * longitudes;
        reach_ = {from, to};
    }
    if (drawRect_.IsEmpty()) {
        reduction_ = reductionWithoutWindow;
        return;
    }
    const double degreesPerPixel =
        std::max(longitudes / drawRect_.Width(), (northEast.x - southWest.x) / drawRect_.Height());
    reduction_ = degreesPerPixel * web_mercator::WorldSize(lastLevel_) / 360;
}

std::optional<CMap_Google::Placement> CMap_Google::PlaceTiles() const
{
    int level = lastLevel_;
    double magnification = 1 / reduction_;
    while (magnification < leastMagnification && level > firstLevel_) {
        magnification *= 2;
        --level;
    }
    const QPointF centre = web_mercator::ToPixel(centre_, level);
    if (!(magnification > 0 && std::isfinite(magnification + centre.x() + centre.y()))) {
        return std::nullopt;
    }
    return Placement{level, centre, magnification};
}

void CMap_Google::Draw(QPainter& painter)
{
    const ClientRect client = View().GetClientRect();
    if (!store_.isopen() || !HasTiles() || client.IsEmpty()) {
        return;
    }
    SetDrawRect(client);
    SetRange(VisibleExtent(View()), Units::Survey);
    const std::optional<Placement> placement = PlaceTiles();
    if (!placement) {
        return;
    }
    const auto [level, centre, magnification] = *placement;
    std::optional<QRectF> within;
    if (reach_) {
        within = QRectF(QPointF(client.left + reach_->first * client.Width(), client.top),
                        QPointF(client.left + reach_->second * client.Width(), client.bottom))
                     .intersected(client.ToQRect());
        if (within->isEmpty()) {
            return;
        }
    }
    const ReachClip clip(painter, within);
    const std::vector<Strip> rows = StripsAcross(client.Height(), centre.y(), magnification, level);
    for (const Strip& column : StripsAcross(client.Width(), centre.x(), magnification, level)) {
        for (const Strip& row : rows) {
            if (Cancellation().IsCancelled()) {
                return;
            }
            const QRectF place(QPointF(column.from, row.from), QPointF(column.to, row.to));
            DrawSegment(painter, place.translated(client.left, client.top), {level, row.index, column.index});
        }
    }
}

void CMap_Google::DrawSegment(QPainter& painter, const QRectF& destination, const TileId& tile)
{
    const auto [least, most] = bounds_[tile.level];
    if (tile.column < least.x() || tile.column > most.x() || tile.row < least.y() || tile.row > most.y()) {
        return;
    }
    try {
        FetchTile(tile).Draw(painter, destination, QRectF(0, 0, tileSize, tileSize));
    } catch (const CSqlException& error) {
        Report(MessageFor(error));
        store_.close();
    }
}

CJpeg CMap_Google::FetchTile(const TileId& tile)
{
    const QString folder = platform::Format("{}/{}/{}", cacheFolder_, tile.level, tile.column);
    const QString path = platform::Format("{}/{}.jpg", folder, tile.row);
    CJpeg picture;
    if (QFileInfo::exists(path)) {
        picture.LoadFile(path);
    } else if (store_.isopen()) {
        CSqlStatement statement =
            store_.compileStatement(fmt::format("select Tile from Tiles{} where Name = ?;", tile.level));
        statement.bind(1, fmt::format("{}_{}_{}", tile.level, tile.column, tile.row));
        if (const CSqlQuery row = statement.execQuery(); !row.eof()) {
            picture.LoadBuffer(row.getBlobField(0));

            // A cache that cannot be written costs only time.
            QDir().mkpath(folder);
            std::ignore = platform::WriteFile(path, row.getBlobField(0));
        }
    }
    return picture;
}

} // namespace cartoview
