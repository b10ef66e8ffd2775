#include "tests/terrabook/builder/field_files.h"

#include "platform/cp936.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace support {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they are in memory");

constexpr qsizetype blockSize = 512;
constexpr qsizetype headSize = 12;

template <typename Number>
void Put(QByteArray& bytes, qsizetype offset, auto value)
{
    const auto number = static_cast<Number>(value);
    std::memcpy(bytes.data() + offset, &number, sizeof number);
}

QByteArray Padded(const QByteArray& bytes, qsizetype size)
{
    return bytes.leftJustified(size, '\0', /*truncate=*/true);
}

QByteArray Sealed(QByteArray block)
{
    Put<std::uint16_t>(block, 510, BitwiseFcs16(block.first(510)));
    return block;
}

QByteArray EntityRecord(const Feature& feature, int id)
{
    QByteArray record(feature.kind == FeatureKind::Surface ? 100 : 92, '\0');
    Put<std::uint16_t>(record, 0, id);
    Put<std::int16_t>(record, 2, feature.kind);
    Put<std::int32_t>(record, 8, feature.duration);
    Put<std::int32_t>(record, 12, feature.position.time);
    Put<double>(record, 32, feature.position.latitude);
    Put<double>(record, 40, feature.position.longitude);
    Put<float>(record, 48, feature.position.height);
    if (feature.kind != FeatureKind::Point) {
        Put<std::uint8_t>(record, 62, feature.direction);
        Put<float>(record, 64, feature.horizontalDistance);
        Put<float>(record, 68, feature.verticalDistance);
        return record;
    }
    Put<float>(record, 60, feature.position.accuracy);
    Put<float>(record, 64, feature.position.pdop);
    Put<float>(record, 72, feature.direction);
    Put<float>(record, 76, feature.horizontalDistance);
    Put<float>(record, 80, feature.verticalDistance);
    Put<std::int32_t>(record, 84, feature.position.satellites);
    Put<std::uint16_t>(record, 88, BitwiseFcs16(record.first(88)));
    return record;
}

QByteArray VertexRecord(const Fix& vertex, int ownerId)
{
    QByteArray record(32, '\0');
    Put<std::int32_t>(record, 0, std::llround(std::ldexp(vertex.longitude, 23)));
    Put<std::int32_t>(record, 4, std::llround(std::ldexp(vertex.latitude, 23)));
    Put<float>(record, 8, vertex.height);
    Put<std::int32_t>(record, 12, vertex.time);
    Put<float>(record, 16, vertex.pdop);
    Put<float>(record, 20, vertex.accuracy);
    Put<std::uint16_t>(record, 26, ownerId);
    Put<std::uint16_t>(record, 28, vertex.satellites);
    return record;
}

/// The blocks after the header and the library. Their links and fill values stay 0.
class Blocks {
public:
    void Add(const Feature& feature, int id)
    {
        QByteArray index(72, '\0');
        Put<std::uint16_t>(index, 0, id);
        Put<std::uint8_t>(index, 2, feature.deleted);
        Put<std::uint8_t>(index, 3, feature.kind == FeatureKind::Point);
        Reserve(data_, 1);
        Put<std::int16_t>(index, 4, data_.number);
        Put<std::int16_t>(index, 6, headSize + data_.used);
        for (const char byte : EntityRecord(feature, id)) {
            Append(data_, QByteArray(1, byte));
        }

        const QByteArray name = Padded(platform::EncodeCp936(feature.name), 60);
        Append(text_, name);
        index.replace(8, name.size(), name);
        Reserve(index_, index.size());
        Put<std::int32_t>(index, 68, index_.number);
        Append(index_, index);

        for (const Fix& vertex : feature.vertices) {
            Append(detail_, VertexRecord(vertex, id));
        }
    }

    [[nodiscard]] QByteArray Bytes() const
    {
        QByteArray bytes;
        for (const QByteArray& block : blocks_) {
            bytes += Sealed(block);
        }
        return bytes;
    }

private:
    static constexpr qsizetype firstNumber = 3;
    static constexpr qsizetype payloadSize = 484;

    struct Chain {
        const char* tag;
        qsizetype number = 0;
        qsizetype used = payloadSize;
    };

    void Reserve(Chain& chain, qsizetype size)
    {
        if (chain.used + size > payloadSize) {
            chain.number = firstNumber + std::ssize(blocks_);
            chain.used = 0;
            blocks_.push_back(Padded(chain.tag, blockSize));
            Put<std::int16_t>(blocks_.back(), 4, chain.number);
        }
    }

    void Append(Chain& chain, const QByteArray& bytes)
    {
        Reserve(chain, bytes.size());
        blocks_[chain.number - firstNumber].replace(headSize + chain.used, bytes.size(), bytes);
        chain.used += bytes.size();
    }

    std::vector<QByteArray> blocks_;
    Chain data_{"DAT"};
    Chain text_{"TXT"};
    Chain index_{"IDX"};
    Chain detail_{"DTL"};
};

Feature FigureFeature(FeatureKind kind, const QString& name, const std::vector<Fix>& vertices)
{
    return {.kind = kind, .name = name, .position = vertices.at(0), .vertices = vertices};
}

} // namespace

Feature PointFeature(const QString& name, const Fix& position)
{
    return {.name = name, .position = position};
}

Feature LineFeature(const QString& name, const std::vector<Fix>& vertices)
{
    return FigureFeature(FeatureKind::Line, name, vertices);
}

Feature SurfaceFeature(const QString& name, const std::vector<Fix>& vertices)
{
    return FigureFeature(FeatureKind::Surface, name, vertices);
}

QByteArray ProjectFileBytes(const std::vector<Feature>& features, std::int32_t creationTime)
{
    QByteArray header = Padded("tovar GisData V1.0", blockSize);
    Put<std::int16_t>(header, 48, 1);
    Put<std::int32_t>(header, 56, creationTime);

    QByteArray library =
        Padded(Padded("LIB", 10) + "\x52\x02\xC5\x57" + "tovar FeatureLib H3.0", 2 * blockSize);
    Put<std::int16_t>(library, 4, 1);

    Blocks blocks;
    int id = 0;
    for (const Feature& feature : features) {
        blocks.Add(feature, ++id);
    }
    return Sealed(header) + library + blocks.Bytes();
}

QByteArray TrackFileBytes(const Track& track)
{
    QByteArray bytes =
        Padded(Padded("tovar Trace H1.0", 32) + Padded(platform::EncodeCp936(track.name), 36), 100);
    if (!track.points.empty()) {
        Put<std::int32_t>(bytes, 72, track.points.front().time);
        Put<std::int32_t>(bytes, 76, track.points.back().time);
    }
    Put<double>(bytes, 80, track.length);
    Put<double>(bytes, 88, track.area);
    Put<std::int32_t>(bytes, 96, track.points.size());
    for (const Fix& point : track.points) {
        QByteArray record(40, '\0');
        Put<double>(record, 0, point.latitude);
        Put<double>(record, 8, point.longitude);
        Put<double>(record, 16, point.height);
        Put<std::int32_t>(record, 24, point.time);
        bytes += record;
    }
    return bytes;
}

std::uint16_t BitwiseFcs16(QByteArrayView bytes)
{
    unsigned shifter = 0xFFFF;
    for (const char byte : bytes) {
        shifter ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) {
            shifter = (shifter >> 1) ^ ((shifter & 1) != 0 ? 0x8408 : 0);
        }
    }
    return static_cast<std::uint16_t>(~shifter);
}

} // namespace support
