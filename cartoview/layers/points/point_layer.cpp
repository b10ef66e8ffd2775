#include "cartoview/layers/points/point_layer.h"

#include "cartoview/core/load_reasons.h"
#include "cartoview/layers/map_painter.h"
#include "cartoview/layers/view_extent.h"
#include "cartoview/line_reader.h"
#include "platform/cp936.h"
#include "platform/lines.h"
#include "platform/progress.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <span>

namespace cartoview {
namespace {

enum Field { NameField, NorthField, EastField, HeightField, CodeField };

/// Headings, empty lines and whatever is no finite number read as 0, and so are no points.
bool IsPosition(const Coordinate& position)
{
    constexpr double smallest = 0.0001;
    return std::abs(position.x) >= smallest && std::abs(position.y) >= smallest;
}

} // namespace

CMap_DATPoint::CMap_DATPoint(const QString& line)
{
    const platform::Fields fields(line);
    name_ = fields.Text(NameField);
    code_ = fields.Text(CodeField);
    position_ = {fields.Number(NorthField), fields.Number(EastField), fields.Number(HeightField)};
}

QString CMap_DATPoint::Label(int field) const
{
    if (field == 0) {
        return name_;
    }
    return field == 1 ? code_ : QString();
}

CMap_DAT::CMap_DAT(LayerContext context) : LayerSource(std::move(context))
{
    LayerSource::SetMapItem({.kind = LayerKind::PointFile,
                             .geometryType = GeometryType::Point,
                             .width = 2,
                             .labelField = MapConfigItem::noLabels,
                             .visible = true,
                             .selectable = true});
}

bool CMap_DAT::Load(const LoadProgress& progress)
{
    if (!ImportData(progress)) {
        return Fail(QFileInfo(GetMapItem().path).isFile() ? reasons::unreadableFile : reasons::missingFile);
    }
    if (!extent_.IsEmpty() && GetExtent().IsEmpty()) {
        return Fail(reasons::outsideZone);
    }
    return true;
}

bool CMap_DAT::ImportData(const LoadProgress& progress)
{
    CLineReader reader;
    if (!reader.Open(GetMapItem().path)) {
        return false;
    }
    Release();
    progress.Begin(GetMapItem().path);
    platform::PercentCounter percent(progress.onPercent, 100);
    while (const auto line = reader.GetLine()) {
        CMap_DATPoint point(platform::DecodeCp936(*line));
        if (IsPosition(point.GetPoint())) {
            AddPoint(std::move(point));
            percent.Reach(reader.GetPercent());
        }
    }
    return true;
}

void CMap_DAT::Release()
{
    selection_.clear();
    points_.clear();
    extent_ = {};
}

void CMap_DAT::AddPoint(CMap_DATPoint point)
{
    extent_.Add(point.GetPoint().x, point.GetPoint().y);
    points_.push_back(std::move(point));
}

bool CMap_DAT::IsGeographic() const
{
    return !points_.empty() && extent_.minNorth > -90 && extent_.maxNorth < 90 && extent_.minEast > -180 &&
           extent_.maxEast < 180;
}

Coordinate CMap_DAT::ToSurvey(const Coordinate& position) const
{
    return IsGeographic() ? degrees_.ToSurvey(position) : position;
}

Extent CMap_DAT::ToFileUnits(const Extent& box) const
{
    if (!IsGeographic()) {
        return box;
    }
    const ZoneReach reach = degrees_.Reach();
    return ExtentBetween(degrees_.ToDegrees(reach.IntoReach({box.maxNorth, box.minEast})),
                         degrees_.ToDegrees(reach.IntoReach({box.minNorth, box.maxEast})));
}

Extent CMap_DAT::GetExtent() const
{
    const Extent placed = IsGeographic() ? degrees_.Reach().PlacedPart(extent_) : extent_;
    return ExtentBetween(ToSurvey({placed.maxNorth, placed.minEast}),
                         ToSurvey({placed.minNorth, placed.maxEast}));
}

Extent CMap_DAT::GetRangeByID(int index) const
{
    const CMap_DATPoint* point = GetPointData(index);
    if (point == nullptr) {
        return {};
    }
    const Coordinate position = ToSurvey(point->GetPoint());
    return ExtentBetween(position, position);
}

const CMap_DATPoint* CMap_DAT::GetPointData(int index) const
{
    return index >= 0 && index < std::ssize(points_) ? &points_[index] : nullptr;
}

std::optional<int> CMap_DAT::FindData(const QString& text, int start, Search search) const
{
    for (int index = std::max(start, 0); index < std::ssize(points_); ++index) {
        const CMap_DATPoint& point = points_[index];
        if (text.isEmpty() || (search != Search::Code && point.GetPointName().contains(text)) ||
            (search != Search::Name && point.GetPointMark().contains(text))) {
            return index;
        }
    }
    return std::nullopt;
}

void CMap_DAT::Draw(QPainter& painter)
{
    const MapConfigItem& item = GetMapItem();
    if (!item.visible) {
        return;
    }
    MapPainter map(painter, View());
    map.SetCancellation(Cancellation());
    map.SetGlyphs(Glyphs());
    map.SetPen(item.lineColor, 1, item.fill ? Qt::SolidLine : Qt::NoPen);
    map.SetBrush(item.lineColor);
    map.SetTextColor(item.labelColor);

    const Extent visible = ToFileUnits(VisibleExtent(View()));
    for (const CMap_DATPoint& point : points_) {
        if (Cancellation().IsCancelled()) {
            return;
        }
        if (!point.IsPointInRange(visible)) {
            continue;
        }
        const Coordinate position = ToSurvey(point.GetPoint());
        if (std::isfinite(position.x + position.y)) {
            const QPoint pixel = map.ToPixel(position);
            map.DrawSquare(pixel, item.width);
            map.DrawPointLabel(pixel, point.Label(item.labelField));
        }
    }

    if (item.fill && !visible.IsEmpty()) {
        std::vector<Coordinate> route(points_.size());
        std::ranges::transform(points_, route.begin(),
                               [this](const CMap_DATPoint& point) { return ToSurvey(point.GetPoint()); });
        // The route runs through every point of the file, so it is drawn in pieces that share their ends.
        constexpr std::ptrdiff_t verticesBetweenLooks = 4096;
        const std::span<const Coordinate> all(route);
        for (std::ptrdiff_t first = 0; first + 1 < std::ssize(all); first += verticesBetweenLooks) {
            if (Cancellation().IsCancelled()) {
                return;
            }
            map.DrawPolyline(all.subspan(first, std::min(verticesBetweenLooks + 1, std::ssize(all) - first)));
        }
        map.DrawVertexNumbers(route, Qt::AlignLeft | Qt::AlignTop);
    }
}

void CMap_DAT::SelectEntity(QPoint press, QPoint release)
{
    if (!GetMapItem().visible || !GetMapItem().selectable) {
        return;
    }
    selection_.clear();
    const Extent box = ToFileUnits(ExtentBetween(View(), press, WidenedRelease(press, release)));
    for (int index = 0; index < std::ssize(points_) && selection_.size() < mostPicks; ++index) {
        if (points_[index].IsPointInRange(box)) {
            selection_.push_back(index);
        }
    }
}

void CMap_DAT::DrawSelectEntity(QPainter& painter)
{
    if (selection_.empty() || !GetMapItem().visible) {
        return;
    }
    MapPainter map(painter, View());
    map.SetHighlight();
    for (const int index : selection_) {
        const CMap_DATPoint* point = GetPointData(index);
        const Coordinate position = point ? ToSurvey(point->GetPoint()) : Coordinate{};
        if (point && std::isfinite(position.x + position.y)) {
            map.DrawSquare(map.ToPixel(position), GetMapItem().width + 1);
        }
    }
}

} // namespace cartoview
