#include "cartoview/layers/shape/feature_cache.h"

#include "platform/binary.h"
#include "platform/files.h"
#include "platform/output_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace cartoview {
namespace {

constexpr qsizetype fidOffset = 0;
constexpr qsizetype leastOffset = 4;
constexpr qsizetype mostOffset = 12;
constexpr qsizetype sizeKeyOffset = 20;
constexpr qsizetype recordSize = 28;

ShapeVertex GetVertex(platform::BinaryReader& reader, qsizetype offset)
{
    return {reader.Get<float>(offset), reader.Get<float>(offset + 4)};
}

void PutVertex(platform::BinaryWriter& writer, qsizetype offset, ShapeVertex vertex)
{
    writer.Put<float>(offset, vertex.x);
    writer.Put<float>(offset + 4, vertex.y);
}

/// The features by FID, each to be taken once. A shapefile's FIDs are its row numbers, so they come sorted.
class FeaturesByFid {
public:
    explicit FeaturesByFid(std::span<const StoredFeature> features) : byFid_(features.size())
    {
        for (std::uint32_t index = 0; index < features.size(); ++index) {
            byFid_[index] = {features[index].record.fid, index};
        }
        if (!std::ranges::is_sorted(byFid_)) {
            std::ranges::sort(byFid_);
        }
        taken_.resize(byFid_.size());
    }

    /// The index of a feature with that FID that was not taken yet.
    std::optional<std::uint32_t> Take(std::int32_t fid)
    {
        const auto first = std::ranges::lower_bound(byFid_, Entry{fid, 0});
        const auto position = static_cast<std::size_t>(first - byFid_.begin());
        if (first == byFid_.end() || first->first != fid) {
            return std::nullopt;
        }
        const std::size_t next = position + taken_[position];
        if (next >= byFid_.size() || byFid_[next].first != fid) {
            return std::nullopt;
        }
        ++taken_[position];
        return byFid_[next].second;
    }

private:
    using Entry = std::pair<std::int32_t, std::uint32_t>;

    std::vector<Entry> byFid_;
    std::vector<std::uint32_t> taken_; ///< at the first of each FID, how many with it are taken
};

std::optional<std::vector<std::uint32_t>> MatchRecords(const QByteArray& cache,
                                                       std::span<const StoredFeature> features)
{
    FeaturesByFid unmatched(features);
    platform::BinaryReader reader(cache);
    std::vector<std::uint32_t> order;
    order.reserve(features.size());
    for (qsizetype offset = 0; order.size() < features.size(); offset += recordSize) {
        const std::optional<std::uint32_t> match =
            unmatched.Take(reader.Get<std::int32_t>(offset + fidOffset));
        if (!match) {
            return std::nullopt;
        }
        const FeatureRecord& record = features[*match].record;
        if (GetVertex(reader, offset + leastOffset) != record.least ||
            GetVertex(reader, offset + mostOffset) != record.most || !reader.Ok()) {
            return std::nullopt;
        }
        order.push_back(*match);
    }
    return order;
}

QByteArray Encode(std::span<const StoredFeature> features)
{
    platform::BinaryWriter writer(std::ssize(features) * recordSize);
    qsizetype offset = 0;
    for (const StoredFeature& feature : features) {
        const FeatureRecord& record = feature.record;
        writer.Put<std::int32_t>(offset + fidOffset, record.fid);
        PutVertex(writer, offset + leastOffset, record.least);
        PutVertex(writer, offset + mostOffset, record.most);
        writer.Put<float>(offset + sizeKeyOffset, record.sizeKey);
        offset += recordSize;
    }
    return writer.Bytes();
}

} // namespace

QString FeatureCachePath(const QString& layerPath)
{
    return layerPath + "inf";
}

std::optional<std::vector<std::uint32_t>> ReadCachedOrder(const QString& cachePath,
                                                          std::span<const StoredFeature> features)
{
    std::optional<std::vector<std::uint32_t>> order;
    if (QFileInfo(cachePath).size() == std::ssize(features) * recordSize) {
        order = MatchRecords(platform::ReadFile(cachePath).value_or(QByteArray()), features);
    }
    if (!order) {
        QFile::remove(cachePath);
    }
    return order;
}

bool WriteFeatureCache(const QString& cachePath, std::span<const StoredFeature> features)
{
    constexpr std::size_t batchSize = 2048; // a large layer's whole cache would be megabytes of fresh memory
    platform::OutputFile file(cachePath);
    for (std::size_t first = 0; first < features.size(); first += batchSize) {
        file.Write(Encode(features.subspan(first, std::min(batchSize, features.size() - first))));
    }
    return file.Commit();
}

} // namespace cartoview
