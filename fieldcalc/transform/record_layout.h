#pragma once

#include "fieldcalc/engine/point_file_format.h"
#include "fieldcalc/transform/point_transform.h"

#include <QByteArray>

#include <array>
#include <optional>
#include <vector>

/// The lines of point files. They stay code page 936 bytes throughout, so a copied field cannot change.
namespace fieldcalc {

/// Whether a format has the items that a point of that type needs: all but the height, or X, Y and Z.
[[nodiscard]] bool CarriesCoordinates(const PointFileFormat& format, CoordinateType type);

/// The field that holds each coordinate, if any. Of an item that a format repeats, it is the last.
using CoordinateFields = std::array<std::optional<std::size_t>, 3>;

/// Why a line of a point file gives no point.
enum class LineFault {
    NotAPoint,  ///< a coordinate that it needs is missing or does not begin with a number
    BadNumber,  ///< a number that it needs holds more than a number, such as "3O.3000", "45abc" or "4.5.6"
    BadDms,     ///< a latitude or longitude whose minutes or seconds pass 60, such as "30.7500"
    BeyondZone, ///< the point lies beyond the reach of the job's projection
};

inline constexpr std::size_t lineFaultCount = 4;

/// The lines of a file that gave no point, and why.
struct SkippedLines {
    static constexpr std::size_t mostListed = 100;

    qint64 count = 0;
    std::vector<qint64> first{};                  ///< counted from 1; at most `mostListed`
    std::array<qint64, lineFaultCount> byFault{}; ///< in the order of `LineFault`

    void Note(qint64 line, LineFault fault);

    [[nodiscard]] qint64 For(LineFault fault) const { return byFault.at(static_cast<std::size_t>(fault)); }
};

/// Takes the lines of a source file apart.
class RecordReader {
public:
    RecordReader(const PointFileFormat& format, CoordinateType type);

    /// Empty when a coordinate is no number, blanks around it aside, or a latitude or longitude is no
    /// dd.mmss angle by `FiledDmsToDegrees`, and then `Fault` says how. An empty height is 0.
    [[nodiscard]] std::optional<Coordinates> Read(QByteArrayView line);

    /// Of the line read last, when it gave no point.
    [[nodiscard]] LineFault Fault() const { return fault_; }

    /// Views of the line read last, one for each item of the format. Separators are not merged.
    [[nodiscard]] const std::vector<QByteArrayView>& Fields() const { return fields_; }

private:
    void Split(QByteArrayView line);

    char separator_;
    CoordinateFields coordinateFields_;
    std::size_t requiredCount_;
    bool dms_;
    std::vector<QByteArrayView> fields_;
    LineFault fault_ = LineFault::NotAPoint;
};

/// Builds the lines of a result file. A field that is no coordinate of the result is a copy of the
/// source's first field of that item, or else empty.
class RecordWriter {
public:
    RecordWriter(const PointFileFormat& format, CoordinateType type, const PointFileFormat& sourceFormat);

    /// With its CR LF; valid until the next call.
    [[nodiscard]] QByteArrayView Line(const Coordinates& point,
                                      const std::vector<QByteArrayView>& sourceFields);

private:
    struct Column {
        std::optional<std::size_t> coordinate;
        std::optional<std::size_t> sourceField;
    };

    char separator_;
    std::array<int, 3> decimals_;
    std::vector<Column> columns_;
    QByteArray line_;
};

} // namespace fieldcalc
