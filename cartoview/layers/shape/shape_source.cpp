#include "cartoview/layers/shape/shape_source.h"

#include "cartoview/core/load_reasons.h"
#include "cartoview/layers/layer_database.h"
#include "cartoview/layers/ogr_geometry.h"
#include "cartoview/layers/shape/projection_file.h"
#include "cartoview/layers/shape/red_line.h"
#include "cartoview/layers/shape/shape_drawing.h"
#include "cartoview/layers/shape/shape_labels.h"
#include "cartoview/layers/shape/shape_picking.h"
#include "cartoview/layers/view_extent.h"
#include "cartoview/layers/zone_reach.h"
#include "cartoview/palette.h"
#include "platform/format.h"
#include "platform/progress.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <system_error>
#include <thread>
#include <utility>

namespace cartoview {
namespace {

/// With fewer features a layer loads on one thread: another would cost more to start than it saves.
constexpr int leastFeaturesPerLoader = 20'000;
std::atomic<int> mostLoaders = 4;

/// How often another thread adds to the count of features read, and how often this one looks at it.
constexpr long long featuresPerCount = 256;
constexpr std::chrono::milliseconds lookEvery{10};

/// Readers of their own for the threads that load the later runs of a layer's rows. Empty where the file
/// cannot be shared out, is small, or no longer opens as it did.
std::vector<std::unique_ptr<FeatureFile>> OtherLoaders(const FeatureFile& file)
{
    if (!file.CanStartAnywhere()) {
        return {};
    }
    const int available =
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostLoaders.load());
    const int loaders = std::clamp(file.FeatureCount() / leastFeaturesPerLoader, 1, available);
    return file.ReopenMany(loaders - 1);
}

/// A pick's corners moved within the columns of pixels that are drawn, so that nothing is picked where
/// nothing is drawn; empty when the pick lies wholly beyond them.
std::optional<std::pair<QPoint, QPoint>> WithinReach(QPoint press, QPoint release,
                                                     const std::optional<QRectF>& reach)
{
    if (!reach) {
        return std::pair(press, release);
    }
    const auto left = static_cast<int>(std::ceil(reach->left()));
    const auto right = static_cast<int>(std::floor(reach->right()));
    const bool bothWest = press.x() < left && release.x() < left;
    const bool bothEast = press.x() > right && release.x() > right;
    if (left > right || bothWest || bothEast) {
        return std::nullopt;
    }
    const auto limit = [&](QPoint pixel) { return QPoint(std::clamp(pixel.x(), left, right), pixel.y()); };
    return std::pair(limit(press), limit(release));
}

constexpr int usualLabelHeight = 13;
constexpr int lowestLabel = 10;
constexpr int highestLabel = 250;
constexpr int smallestMark = 2;

MapConfigItem DefaultItem()
{
    const CDefine_Map palette;
    return {.kind = LayerKind::Shape,
            .geometryType = GeometryType::Point,
            .width = 1,
            .fill = true,
            .lineColor = palette.GetRandColor(),
            .fillColor = palette.GetRandColor(),
            .labelColor = palette.GetRandColor(),
            .labelHeight = usualLabelHeight,
            .labelField = MapConfigItem::noLabels,
            .visible = true,
            .reservedA = true,
            .selectable = true,
            .blendFill = true};
}

} // namespace

void SetMostShapeReaders(int readers)
{
    mostLoaders = std::max(1, readers);
}

ShapeSource::ShapeSource(const LayerContext& context)
    : LayerSource(context), fillColors_([this](const QString& text) {
          Report({text, "Error", platform::Icon::Error});
      })
{
    LayerSource::SetMapItem(DefaultItem());
    convert_.SetConvert(context.view);
}

ShapeSource::~ShapeSource()
{
    store_.Clear();
}

void ShapeSource::SetMapItem(const MapConfigItem& item)
{
    MapConfigItem accepted = item;
    accepted.geometryType = Item().geometryType;
    if (item.labelHeight < lowestLabel || item.labelHeight > highestLabel) {
        accepted.labelHeight = usualLabelHeight;
    }
    LayerSource::SetMapItem(accepted);
}

void ShapeSource::SetSurveySystem(const SurveySystem& system)
{
    convert_.SetSurveyDestinationEllipsoid(system.ellipsoid);
    convert_.SetSurveyProjection(system.projection);
}

bool ShapeSource::Load(const LoadProgress& progress)
{
    if (!Open(progress)) {
        return false;
    }
    // A layer that the survey system places nowhere would be drawn nowhere.
    if (!file_->GetExtent().IsEmpty() && GetExtent().IsEmpty()) {
        return Fail(reasons::outsideZone);
    }
    LoadShapeData(progress);
    return true;
}

bool ShapeSource::Open(const LoadProgress& progress)
{
    if (Item().path.isEmpty()) {
        return Fail(reasons::missingFile);
    }
    filePath_ = Item().path;
    file_ = FeatureFile::Open(filePath_);
    if (!file_ || !ReadPROJParameter()) {
        if (!file_) {
            Fail(QFileInfo(filePath_).isFile() ? reasons::unknownFormat : reasons::missingFile);
        } else {
            Fail(reasons::UnsupportedProjection(ProjectionName(*file_->SpatialReference())));
        }
        file_.reset();
        fillColors_.Close();
        return false;
    }
    AdoptGeometryType();
    if (Item().geometryType == GeometryType::Polygon) {
        fillColors_.LoadShapeConfig(filePath_, *file_, progress);
    } else {
        fillColors_.Close();
    }
    return true;
}

void ShapeSource::AdoptGeometryType()
{
    MapConfigItem item = Item();
    item.geometryType = file_->FindGeometryType().value_or(item.geometryType);
    if (item.geometryType == GeometryType::Point) {
        item.width = std::max(item.width, smallestMark);
    }
    LayerSource::SetMapItem(item);
}

bool ShapeSource::LoadShapeData(const LoadProgress& progress)
{
    if (GetEntityCount() < 1) {
        return false;
    }
    stopLoading_ = false;
    store_.Clear();
    store_ = FeatureStore(Item().geometryType, Item().visible);
    store_.Reserve(file_->FeatureCount(), QFileInfo(filePath_).size());
    selection_.clear();

    progress.Begin(filePath_);
    platform::PercentCounter percent(progress.onPercent, file_->FeatureCount());
    const FeatureFile::Wanted wanted{.field = fillColors_.GetConfigFiledIndex()};
    // OGR reads on past a damaged feature, without its geometry, and stops at a table that was cut short.
    // It says either only as an error of the thread that reads.
    std::atomic<int> damaged = 0;
    std::atomic<bool> cutShort = false;
    const auto loadInto = [&](FeatureStore& store, const FeatureFile& reader) {
        CPLErrorReset();
        return [&](const OGRFeature& feature) {
            if (CPLGetLastErrorType() >= CE_Failure) {
                damaged.fetch_add(1, std::memory_order_relaxed);
                CPLErrorReset();
            }
            store.LoadGeometry(static_cast<int>(feature.GetFID()), feature.GetGeometryRef(),
                               fillColors_.GetFillColor(reader, feature));
            return !stopLoading_;
        };
    };
    // After a pass: the error of every feature that it read is counted and cleared, so one that is left is
    // that of a read which found no feature.
    const auto noteEnd = [&] {
        if (CPLGetLastErrorType() >= CE_Failure) {
            cutShort = true;
        }
    };

    // The rows in equal runs, the first on this thread, so that progress moves from the start, and each
    // later one on another thread into a store of its own, which then follows on in the order of the rows.
    const std::vector<std::unique_ptr<FeatureFile>> readers = OtherLoaders(*file_);
    const auto loaders = static_cast<int>(readers.size()) + 1;
    const auto boundary = [&](int loader) {
        return static_cast<int>(static_cast<long long>(file_->FeatureCount()) * loader / loaders);
    };
    std::vector<FeatureStore> later(readers.size(), FeatureStore(Item().geometryType, Item().visible));
    std::atomic<long long> laterCount = 0;
    // On this thread alone.
    const auto tellProgress = [&] {
        const long long read = std::ssize(store_.Features()) + laterCount.load(std::memory_order_relaxed);
        percent.Reach(std::min<long long>(read, file_->FeatureCount()) - 1);
    };
    // Another thread adds its count in steps; a run left to this thread, feature by feature, and tells it.
    const auto loadRun = [&](int loader, bool onThisThread) {
        FeatureStore& store = later[loader - 1];
        const FeatureFile& reader = *readers[loader - 1];
        store.Reserve(boundary(loader + 1) - boundary(loader), QFileInfo(filePath_).size() / loaders);
        const auto load = loadInto(store, reader);
        const long long step = onThisThread ? 1 : featuresPerCount;
        long long count = 0;
        const bool reachedEnd = reader.ForEachFeatureIn(
            {boundary(loader), boundary(loader + 1)}, wanted, [&](const OGRFeature& feature) {
                const bool goesOn = load(feature);
                if (++count % step == 0) {
                    laterCount.fetch_add(step, std::memory_order_relaxed);
                    if (onThisThread) {
                        tellProgress();
                    }
                }
                return goesOn;
            });
        if (!reachedEnd) {
            noteEnd();
        }
    };
    // Declared last, so that an error here waits for every thread before anything that they use goes.
    std::vector<std::future<void>> running;
    for (int loader = 1; loader < loaders; ++loader) {
        try {
            running.push_back(std::async(std::launch::async, loadRun, loader, false));
        } catch (const std::system_error&) {
            // The system gives no more threads: the run waits for this one.
            running.push_back(std::async(std::launch::deferred, loadRun, loader, true));
        }
    }
    const auto loadOwn = loadInto(store_, *file_);
    const auto tell = [&](const OGRFeature& feature) {
        const bool goesOn = loadOwn(feature);
        tellProgress();
        return goesOn;
    };
    if (loaders == 1) {
        file_->ForEachFeature(wanted, tell);
        noteEnd();
    } else if (!file_->ForEachFeatureIn({0, boundary(1)}, wanted, tell)) {
        noteEnd();
    }
    for (std::future<void>& run : running) {
        while (run.wait_for(lookEvery) == std::future_status::timeout) {
            tellProgress();
        }
        run.get();
    }
    for (FeatureStore& run : later) {
        store_.Append(std::move(run));
    }
    if (stopLoading_) {
        return false;
    }
    if (damaged > 0 || cutShort) {
        const auto read = static_cast<int>(std::ssize(store_.Features())) - damaged.load();
        Report({platform::Format("文件已损坏,只读取了{}个要素: {}", read, filePath_),
                {},
                platform::Icon::Warning});
    }
    store_.Finish(file_->FeatureCount(), FeatureCachePath(filePath_));
    percent.Reach(file_->FeatureCount());
    return true;
}

RangeData ShapeSource::GetRange_Shape() const
{
    return file_ && !file_->GetExtent().IsEmpty() ? ToRangeData(file_->GetExtent()) : RangeData();
}

RangeData ShapeSource::ToSurvey(const RangeData& range) const
{
    return convert_.ShapeToSurvey(range);
}

Extent ShapeSource::GetExtent() const
{
    if (!file_ || file_->GetExtent().IsEmpty()) {
        return {};
    }
    const RangeData range = GetRange_Survey();
    return ExtentBetween({range.xMin, range.yMin}, {range.xMax, range.yMax});
}

std::optional<RangeData> ShapeSource::GetRangeShapeByID(int fid) const
{
    const OGRFeatureUniquePtr feature = file_ ? file_->Fetch(fid) : nullptr;
    return feature ? std::optional(ToRangeData(ExtentOf(*feature->GetGeometryRef()))) : std::nullopt;
}

std::optional<RangeData> ShapeSource::GetRangeSurveyByID(int fid) const
{
    const std::optional<RangeData> range = GetRangeShapeByID(fid);
    if (!range) {
        return std::nullopt;
    }
    const RangeData survey = ToSurvey(*range);
    const bool placed = std::isfinite(survey.xMin + survey.xMax + survey.yMin + survey.yMax);
    return placed ? std::optional(survey) : std::nullopt;
}

void ShapeSource::Draw(QPainter& painter)
{
    if (Item().visible && convert_.ResetConvert()) {
        const ReachClip clip(painter, convert_.Reach());
        DrawFeatures(painter, convert_.ShapeView(), store_, Item(), Cancellation());
        DrawTextW(painter);
    }
}

void ShapeSource::DrawTextW(QPainter& painter) const
{
    if (!file_ || Cancellation().IsCancelled()) {
        return;
    }
    std::vector<CMap_ShapeText> labels =
        LoadFieldData(*file_, store_, Item().labelField, VisibleExtent(convert_.ShapeView()), Cancellation());
    std::ranges::reverse(labels);
    MapPainter map(painter, convert_.ShapeView());
    map.SetFont(MapFont(Item().labelHeight, QFont::Light));
    map.SetTextColor(Item().labelColor);
    for (const CMap_ShapeText& label : labels) {
        label.Draw(map);
    }
}

void ShapeSource::SelectEntity(QPoint press, QPoint release)
{
    if (!Item().visible || !Item().selectable || !convert_.ResetConvert()) {
        return;
    }
    const std::optional<std::pair<QPoint, QPoint>> box = WithinReach(press, release, convert_.Reach());
    selection_ = file_ && box ? PickFeatures(*file_, store_, convert_.ShapeView(), box->first, box->second)
                              : std::vector<int>();
}

void ShapeSource::DrawSelectEntity(QPainter& painter)
{
    if (!selection_.empty() && Item().visible && convert_.ResetConvert()) {
        const ReachClip clip(painter, convert_.Reach());
        HighlightFeatures(painter, convert_.ShapeView(), store_, Item(), selection_);
    }
}

void ShapeSource::AddSelectFID(int fid)
{
    // The FIDs of a TAB file count from 1.
    if (fid >= 0 && fid <= GetEntityCount() && std::ranges::find(selection_, fid) == selection_.end()) {
        selection_.push_back(fid);
    }
}

bool ShapeSource::CanAnalyse() const
{
    return file_ && store_.IsFinished() && store_.Type() == GeometryType::Polygon;
}

std::optional<std::vector<int>> ShapeSource::GetIntersectEntity(const OGRPolygon& polygon) const
{
    if (!CanAnalyse()) {
        return std::nullopt;
    }
    std::vector<int> fids;
    ForEachCutFeature(*file_, store_, polygon, [&](const OGRFeature& feature, double /*area*/) {
        fids.push_back(static_cast<int>(feature.GetFID()));
    });
    return fids;
}

bool ShapeSource::RedLineAnalyse(const OGRPolygon& redLine, CAnalyseResult& result, bool withOutlines,
                                 const std::vector<bool>& fieldMask) const
{
    result.Clear();
    if (!CanAnalyse()) {
        return false;
    }
    RedLineReport report(*file_, fieldMask, result);
    ForEachCutFeature(*file_, store_, redLine, [&](const OGRFeature& feature, double area) {
        report.Add(feature, fillColors_.GetFillColor(*file_, feature), area, withOutlines);
    });
    return true;
}

bool ShapeSource::ReadPROJParameter()
{
    const std::optional<ShapeSystem> system =
        file_ ? ReadShapeSystem(file_->SpatialReference(), file_->GetExtent()) : std::nullopt;
    convert_.SetShapeSystem(system.value_or(ShapeSystem()));
    return system.has_value();
}

const OGRSpatialReference& ShapeSource::GetSpatialRef()
{
    UpdateParameter(convert_.GetShapeSystem(), spatialReference_);
    return spatialReference_;
}

bool ShapeSource::SavePROJParameter()
{
    // Saved without a projection, a survey grid would tell other programs that its metres are degrees.
    const ShapeSystem& system = convert_.GetShapeSystem();
    const bool isUnknown = system.isSurveyGrid && system.projection.type == ProjectionType::Unset;
    return file_ && !isUnknown && WriteProjectionFile(filePath_, GetSpatialRef());
}

} // namespace cartoview
