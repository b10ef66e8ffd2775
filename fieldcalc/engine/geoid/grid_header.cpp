#include "fieldcalc/engine/geoid/grid_header.h"

#include "platform/binary.h"

#include <QByteArrayList>

#include <algorithm>
#include <array>
#include <cmath>

namespace fieldcalc {
namespace {

constexpr qsizetype nameSize = 32;
constexpr qsizetype flagsSize = 18;
constexpr std::uint8_t convertedOrigin = 2;

// Byte offsets. The extent is one block, laid out alike in TGF and GGF.
namespace block {
constexpr std::array degrees{&GridExtent::latMin, &GridExtent::latMax,  &GridExtent::lonMin,
                             &GridExtent::lonMax, &GridExtent::latStep, &GridExtent::lonStep};
constexpr qsizetype rows = 48;
constexpr qsizetype cols = 52;
} // namespace block

namespace tgf {
constexpr qsizetype origin = 16;
constexpr qsizetype formatCode = 17;
constexpr qsizetype chineseName = 32;
constexpr qsizetype englishName = 64;
constexpr qsizetype extent = 96;
constexpr qsizetype outsideValue = 152;
constexpr qsizetype northPoleValue = 160;
constexpr qsizetype southPoleValue = 168;
constexpr qsizetype flags = 176;
} // namespace tgf

namespace ggf {
constexpr qsizetype version = 0;
constexpr qsizetype magic = 2;
constexpr qsizetype name = 16;
constexpr qsizetype extent = 48;
constexpr qsizetype northPoleValue = 104;
constexpr qsizetype southPoleValue = 112;
constexpr qsizetype outsideValue = 120;
constexpr qsizetype flags = 128;
constexpr qsizetype format = 136;
constexpr qsizetype valueKind = 141;
} // namespace ggf

namespace bin {
constexpr qsizetype latMin = 0;
constexpr qsizetype lonMin = 8;
constexpr qsizetype latStep = 16;
constexpr qsizetype lonStep = 24;
constexpr qsizetype rows = 32;
constexpr qsizetype cols = 36;
} // namespace bin

GridExtent GetExtent(platform::BinaryReader& reader, qsizetype start)
{
    GridExtent extent;
    extent.rows = reader.Get<std::int32_t>(start + block::rows);
    extent.cols = reader.Get<std::int32_t>(start + block::cols);
    for (qsizetype offset = start; const auto member : block::degrees) {
        extent.*member = reader.Get<double>(offset);
        offset += sizeof(double);
    }
    return extent;
}

void PutExtent(platform::BinaryWriter& writer, qsizetype start, const GridExtent& extent)
{
    writer.Put<std::int32_t>(start + block::rows, extent.rows);
    writer.Put<std::int32_t>(start + block::cols, extent.cols);
    for (qsizetype offset = start; const auto member : block::degrees) {
        writer.Put<double>(offset, extent.*member);
        offset += sizeof(double);
    }
}

std::uint8_t FormatCodeOfGgf(platform::BinaryReader& reader)
{
    constexpr std::uint8_t floatsCode = 3;
    if (reader.Bytes(ggf::valueKind, 2) == QByteArrayView("\x08\x01")) {
        return floatsCode;
    }
    return static_cast<std::uint8_t>(reader.Get<std::uint8_t>(ggf::format) - 2);
}

} // namespace

bool GridExtent::IsValid() const
{
    const auto isFinite = [this](auto member) { return std::isfinite(this->*member); };
    return std::ranges::all_of(block::degrees, isFinite) && latStep > 0 && lonStep > 0 && rows > 0 &&
           cols > 0;
}

GridHeader DecodeTgfHeader(QByteArrayView bytes)
{
    platform::BinaryReader reader(bytes);
    return {.extent = GetExtent(reader, tgf::extent),
            .chineseName = reader.Bytes(tgf::chineseName, nameSize).toByteArray(),
            .englishName = reader.Bytes(tgf::englishName, nameSize).toByteArray(),
            .origin = reader.Get<std::uint8_t>(tgf::origin),
            .formatCode = reader.Get<std::uint8_t>(tgf::formatCode),
            .outsideValue = reader.Get<double>(tgf::outsideValue),
            .northPoleValue = reader.Get<double>(tgf::northPoleValue),
            .southPoleValue = reader.Get<double>(tgf::southPoleValue),
            .ggfFlags = reader.Bytes(tgf::flags, flagsSize).toByteArray()};
}

GridHeader DecodeGgfHeader(QByteArrayView bytes)
{
    platform::BinaryReader reader(bytes);
    const QByteArray name = reader.Bytes(ggf::name, nameSize).toByteArray();
    return {.extent = GetExtent(reader, ggf::extent),
            .chineseName = name.split('\0').constFirst(),
            .englishName = name,
            .origin = convertedOrigin,
            .formatCode = FormatCodeOfGgf(reader),
            .outsideValue = reader.Get<double>(ggf::outsideValue),
            .northPoleValue = reader.Get<double>(ggf::northPoleValue),
            .southPoleValue = reader.Get<double>(ggf::southPoleValue),
            .ggfFlags = reader.Bytes(ggf::flags, flagsSize).toByteArray()};
}

GridHeader DecodeBinHeader(QByteArrayView bytes)
{
    constexpr std::uint8_t binCode = 255;
    platform::BinaryReader reader(bytes);
    GridExtent extent{.latMin = reader.Get<double>(bin::latMin),
                      .lonMin = reader.Get<double>(bin::lonMin),
                      .latStep = reader.Get<double>(bin::latStep),
                      .lonStep = reader.Get<double>(bin::lonStep),
                      .rows = reader.Get<std::int32_t>(bin::rows),
                      .cols = reader.Get<std::int32_t>(bin::cols)};
    extent.latMax = extent.latMin + (extent.rows - 1.0) * extent.latStep;
    extent.lonMax = extent.lonMin + (extent.cols - 1.0) * extent.lonStep;
    return {.extent = extent, .origin = convertedOrigin, .formatCode = binCode};
}

QByteArray EncodeTgfHeader(const GridHeader& header)
{
    platform::BinaryWriter writer(tgfHeaderSize);
    writer.PutBytes(0, "TOVAR GRID FILE");
    writer.Put<std::uint8_t>(tgf::origin, header.origin);
    writer.Put<std::uint8_t>(tgf::formatCode, header.formatCode);
    writer.PutBytes(tgf::chineseName, header.chineseName.left(nameSize));
    writer.PutBytes(tgf::englishName, header.englishName.left(nameSize));
    PutExtent(writer, tgf::extent, header.extent);
    writer.Put<double>(tgf::outsideValue, header.outsideValue);
    writer.Put<double>(tgf::northPoleValue, header.northPoleValue);
    writer.Put<double>(tgf::southPoleValue, header.southPoleValue);
    writer.PutBytes(tgf::flags, header.ggfFlags.left(flagsSize));
    return writer.Bytes();
}

QByteArray EncodeGgfHeader(const GridExtent& extent, QStringView name)
{
    platform::BinaryWriter writer(ggfHeaderSize);
    writer.Put<std::uint16_t>(ggf::version, 1);
    writer.PutBytes(ggf::magic, "TNL GRID FILE");
    writer.PutText(ggf::name, nameSize, name);
    PutExtent(writer, ggf::extent, extent);
    writer.Put<std::uint8_t>(ggf::northPoleValue, 2); // a fixed mark, not a height
    writer.PutBytes(ggf::format, QByteArray::fromHex("0200080002080101"));
    return writer.Bytes();
}

} // namespace fieldcalc
