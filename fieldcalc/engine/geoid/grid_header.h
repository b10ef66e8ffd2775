#pragma once

#include <QByteArray>

#include <cstdint>

/// The headers of the geoid grid files; docs/formats/geoid-grids.md has their layouts.
namespace fieldcalc {

/// Decimal degrees. Row 0 lies at `latMax`, column 0 at `lonMin`.
struct GridExtent {
    double latMin = 0;
    double latMax = 0;
    double lonMin = 0;
    double lonMax = 0;
    double latStep = 0;
    double lonStep = 0;
    int rows = 0;
    int cols = 0;

    /// Finite bounds, and positive steps and counts.
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] qint64 NodeCount() const { return qint64{rows} * cols; }

    bool operator==(const GridExtent&) const = default;
};

/// What a TGF header holds. The other kinds of header are read into the same record.
struct GridHeader {
    GridExtent extent{};
    QByteArray chineseName{}; ///< code page 936, at most 32 bytes, like the next
    QByteArray englishName{};
    std::uint8_t origin = 0; ///< 2 when converted from another binary grid
    std::uint8_t formatCode = 0;
    double outsideValue = 0;
    double northPoleValue = 0;
    double southPoleValue = 0;
    QByteArray ggfFlags{}; ///< carried along unread
};

inline constexpr qsizetype tgfHeaderSize = 256;
inline constexpr qsizetype ggfHeaderSize = 146;
inline constexpr qsizetype binHeaderSize = 48;
inline constexpr qsizetype publishedBinHeaderSize = 44;

/// From the first bytes of a file. These judge nothing: a missing field reads as zero.
[[nodiscard]] GridHeader DecodeTgfHeader(QByteArrayView bytes);
[[nodiscard]] GridHeader DecodeGgfHeader(QByteArrayView bytes);
[[nodiscard]] GridHeader DecodeBinHeader(QByteArrayView bytes);

[[nodiscard]] QByteArray EncodeTgfHeader(const GridHeader& header);
[[nodiscard]] QByteArray EncodeGgfHeader(const GridExtent& extent, QStringView name);

} // namespace fieldcalc
