#pragma once

#include "fieldcalc/engine/geoid/grid_header.h"

#include <QtEndian>

#include <functional>

/// The bytes of grid files, laid out without the code under test.
namespace fieldcalc::samples {

/// Doubles, floats and 32-bit integers one after another, little-endian.
template <typename... Numbers>
QByteArray Packed(Numbers... numbers)
{
    QByteArray bytes;
    const auto append = [&bytes](auto number) {
        bytes.resize(bytes.size() + sizeof(number));
        qToLittleEndian(number, bytes.end() - sizeof(number));
    };
    (append(numbers), ...);
    return bytes;
}

inline QByteArray Padded(const QByteArray& bytes, qsizetype size)
{
    return bytes.leftJustified(size, '\0');
}

inline QByteArray Block(const GridExtent& e)
{
    return Packed(e.latMin, e.latMax, e.lonMin, e.lonMax, e.latStep, e.lonStep, e.rows, e.cols);
}

using NodeValue = std::function<double(int row, int col)>;

inline QByteArray Body(const GridExtent& extent, const NodeValue& value)
{
    QByteArray bytes;
    for (int row = 0; row < extent.rows; ++row) {
        for (int col = 0; col < extent.cols; ++col) {
            bytes += Packed(static_cast<float>(value(row, col)));
        }
    }
    return bytes;
}

inline QByteArray GgfHeader(const GridExtent& extent, const QByteArray& name = "User define Geoid")
{
    return QByteArray("\1\0TNL GRID FILE\0", 16) + Padded(name, 32) + Block(extent) + Padded("\2", 32) +
           QByteArray::fromHex("02000800020801010000");
}

inline QByteArray TgfHeader(const GridExtent& extent, const QByteArray& chinese = {},
                            const QByteArray& english = {})
{
    return Padded(Padded("TOVAR GRID FILE", 32) + Padded(chinese, 32) + Padded(english, 32) + Block(extent),
                  256);
}

/// A plane, which every method gives back exactly.
inline double Ramp(int row, int col)
{
    return 100 * row + col;
}

inline QByteArray RampGgf(const GridExtent& extent)
{
    return GgfHeader(extent) + Body(extent, Ramp);
}

} // namespace fieldcalc::samples
