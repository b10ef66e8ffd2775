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

/// The features by FID, each to be taken once. A shapefile's FIDs are its row numbers, so they come sorted,
/// and a feature mostly stands as many places before the last as its FID is below the last's. There it is
/// found without a search, whose every step would wait for memory.
class FeaturesByFid {
public:
    explicit FeaturesByFid(std::span<const StoredFeature> features) : entries_(features.size())
    {
        for (std::uint32_t index = 0; index < features.size(); ++index) {
            entries_[index] = {.fid = features[index].record.fid, .index = index};
        }
        if (!std::ranges::is_sorted(entries_, {}, &Entry::fid)) {
            std::ranges::stable_sort(entries_, {}, &Entry::fid);
        }
    }

    /// The index of a feature with that FID that was not taken yet.
    std::optional<std::uint32_t> Take(std::int32_t fid)
    {
        const std::optional<std::size_t> first = FirstOf(fid);
        if (!first) {
            return std::nullopt;
        }
        const std::size_t next = *first + entries_[*first].taken;
        if (next >= entries_.size() || entries_[next].fid != fid) {
            return std::nullopt;
        }
        ++entries_[*first].taken;
        return entries_[next].index;
    }

private:
    struct Entry {
        std::int32_t fid = 0;
        std::uint32_t index = 0;
        std::uint32_t taken = 0; ///< at the first of each FID, how many with it are taken
    };

    /// The position of the first entry with that FID.
    [[nodiscard]] std::optional<std::size_t> FirstOf(std::int32_t fid) const
    {
        const auto count = std::ssize(entries_);
        const std::int64_t guess = count == 0 ? -1 : count - 1 - (std::int64_t{entries_.back().fid} - fid);
        const auto isFirst = [&](std::int64_t position) {
            return entries_[position].fid == fid && (position == 0 || entries_[position - 1].fid != fid);
        };
        if (guess >= 0 && guess < count && isFirst(guess)) {
            return guess;
        }
        const auto found = std::ranges::lower_bound(entries_, fid, {}, &Entry::fid);
        if (found == entries_.end() || found->fid != fid) {
            return std::nullopt;
        }
        return found - entries_.begin();
    }

    std::vector<Entry> entries_;
};

/// Matched by FID, and then checked by envelope in the cache's order, in which both are read straight
/// through rather than the features at random.
std::optional<std::vector<StoredFeature>> MatchRecords(const QByteArray& cache,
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
        order.push_back(*match);
    }
    std::vector<StoredFeature> arranged = InOrder(features, order);
    qsizetype offset = 0;
    for (const StoredFeature& feature : arranged) {
        if (GetVertex(reader, offset + leastOffset) != feature.record.least ||
            GetVertex(reader, offset + mostOffset) != feature.record.most) {
            return std::nullopt;
        }
        offset += recordSize;
    }
    return reader.Ok() ? std::optional(std::move(arranged)) : std::nullopt;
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

std::optional<std::vector<StoredFeature>> InCachedOrder(const QString& cachePath,
                                                        std::span<const StoredFeature> features)
{
    std::optional<std::vector<StoredFeature>> arranged;
    if (QFileInfo(cachePath).size() == std::ssize(features) * recordSize) {
        arranged = MatchRecords(platform::ReadFile(cachePath).value_or(QByteArray()), features);
    }
    if (!arranged) {
        QFile::remove(cachePath);
    }
    return arranged;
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
