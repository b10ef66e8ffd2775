#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

/// The layout of a project file; see docs/formats/terrabook.md. Each inner namespace is one kind of
/// block or record, with the offsets of its fields.
namespace terrabook::tgs {

inline constexpr qsizetype magicSize = 32;

namespace block {
inline constexpr qsizetype size = 512;
inline constexpr qsizetype tagSize = 4;
inline constexpr qsizetype number = 4;
inline constexpr qsizetype previous = 6;
inline constexpr qsizetype next = 8;
inline constexpr qsizetype fill = 10;
inline constexpr qsizetype payload = 12;
inline constexpr qsizetype payloadEnd = 496; ///< text blocks go on up to the check
inline constexpr qsizetype payloadSize = payloadEnd - payload;
inline constexpr qsizetype check = 510;

inline constexpr QByteArrayView libraryTag{"LIB", tagSize};
inline constexpr QByteArrayView indexTag{"IDX", tagSize};
inline constexpr QByteArrayView dataTag{"DAT", tagSize};
inline constexpr QByteArrayView detailTag{"DTL", tagSize};
inline constexpr QByteArrayView textTag{"TXT", tagSize};
} // namespace block

namespace header {
inline constexpr QByteArrayView magic = "tovar GisData V1.0";
inline constexpr qsizetype alwaysFour = 36;
inline constexpr qsizetype alwaysOne = 38;
inline constexpr qsizetype indexBlockCount = 46;
inline constexpr qsizetype libraryBlock = 48;
inline constexpr qsizetype firstIndexBlock = 50;
inline constexpr qsizetype firstTextBlock = 52;
inline constexpr qsizetype firstDataBlock = 54;
inline constexpr qsizetype creationTime = 56;
} // namespace header

namespace library {
inline constexpr qsizetype size = 2 * block::size;
inline constexpr qsizetype signature = 10;
inline constexpr qsizetype featureTemplate = 14;
inline constexpr QByteArrayView signatureBytes = "\x52\x02\xC5\x57";
inline constexpr QByteArrayView templateMagic = "tovar FeatureLib H3.0";
} // namespace library

namespace index {
inline constexpr qsizetype size = 72;
inline constexpr qsizetype perBlock = 6;
inline constexpr qsizetype id = 0;
inline constexpr qsizetype deleted = 2;
inline constexpr qsizetype isPoint = 3;
inline constexpr qsizetype dataBlock = 4;
inline constexpr qsizetype dataOffset = 6;
inline constexpr qsizetype name = 8;
inline constexpr qsizetype nameSize = 60;
inline constexpr qsizetype ownBlock = 68;
} // namespace index

/// The fields that point, line and surface records share.
namespace entity {
inline constexpr qsizetype size = 92;
inline constexpr qsizetype surfaceSize = 100;
inline constexpr qsizetype id = 0;
inline constexpr qsizetype kind = 2;
inline constexpr qsizetype duration = 8;
inline constexpr qsizetype time = 12;
inline constexpr qsizetype latitude = 32;
inline constexpr qsizetype longitude = 40;
inline constexpr qsizetype height = 48;
} // namespace entity

namespace point {
inline constexpr qsizetype nameBlock = 16;
inline constexpr qsizetype nameOffset = 18;
inline constexpr qsizetype classBlock = 20;
inline constexpr qsizetype classOffset = 22;
inline constexpr qsizetype alwaysOne = 56;
inline constexpr qsizetype accuracy = 60;
inline constexpr qsizetype pdop = 64;
inline constexpr qsizetype accuracyCopy = 68;
inline constexpr qsizetype direction = 72;
inline constexpr qsizetype horizontalDistance = 76;
inline constexpr qsizetype verticalDistance = 80;
inline constexpr qsizetype satellites = 84;
inline constexpr qsizetype check = 88;
} // namespace point

/// Lines and surfaces.
namespace figure {
inline constexpr qsizetype direction = 62;
inline constexpr qsizetype horizontalDistance = 64;
inline constexpr qsizetype verticalDistance = 68;

inline constexpr std::uint8_t undirected = 0;
inline constexpr std::uint8_t forward = 1;
inline constexpr std::uint8_t backward = 2;
} // namespace figure

namespace vertex {
inline constexpr qsizetype size = 32;
inline constexpr qsizetype perBlock = 15;
inline constexpr qsizetype longitude = 0;
inline constexpr qsizetype latitude = 4;
inline constexpr qsizetype height = 8;
inline constexpr qsizetype time = 12;
inline constexpr qsizetype pdop = 16;
inline constexpr qsizetype accuracy = 20;
inline constexpr qsizetype auxiliary = 24;
inline constexpr qsizetype ownerId = 26;
inline constexpr qsizetype satellites = 28;

inline constexpr double degreesPerUnit = 0x1p-23;
} // namespace vertex

/// The check of RFC 1662, also known as CRC-16/X-25.
[[nodiscard]] std::uint16_t ComputeFcs16(QByteArrayView bytes);

/// The bytes begin with a whole block that ends in its own check.
[[nodiscard]] bool CheckBlockFcs(QByteArrayView bytes);

/// The bytes begin with that text, padded with NULs to `magicSize`.
[[nodiscard]] bool HasMagic(QByteArrayView bytes, QByteArrayView magic);

/// An index record can hold the name without loss: at most 59 bytes, all in code page 936.
[[nodiscard]] bool FitsNameField(const QString& name);

} // namespace terrabook::tgs
