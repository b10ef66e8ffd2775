#include "cartoview/layers/shape/feature_cache.h"

#include "platform/binary.h"
#include "platform/files.h"
#include "platform/output_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <unordered_map>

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

std::optional<std::vector<std::uint32_t>> MatchRecords(const QByteArray& cache,
                                                       std::span<const StoredFeature> features)
{
    std::unordered_multimap<std::int32_t, std::uint32_t> unmatched(features.size());
    for (std::uint32_t index = 0; index < features.size(); ++index) {
        unmatched.emplace(features[index].record.fid, index);
    }

    platform::BinaryReader reader(cache);
    std::vector<std::uint32_t> order;
    for (qsizetype offset = 0; !unmatched.empty(); offset += recordSize) {
        const auto match = unmatched.find(reader.Get<std::int32_t>(offset + fidOffset));
        if (match == unmatched.end()) {
            return std::nullopt;
        }
        const FeatureRecord& record = features[match->second].record;
        if (GetVertex(reader, offset + leastOffset) != record.least ||
            GetVertex(reader, offset + mostOffset) != record.most || !reader.Ok()) {
            return std::nullopt;
        }
        order.push_back(match->second);
        unmatched.erase(match);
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
