#include "fieldcalc/transform/record_layout.h"

#include "fieldcalc/engine/dms.h"
#include "platform/numbers.h"

#include <algorithm>

namespace fieldcalc {
namespace {

constexpr int metreDecimals = 4;
constexpr int angleDecimals = 10;

std::array<FormatItem, 3> ItemsOf(CoordinateType type)
{
    using enum FormatItem;
    if (type == CoordinateType::Cartesian) {
        return {CartesianX, CartesianY, CartesianZ};
    }
    if (type == CoordinateType::Geodetic) {
        return {Latitude, Longitude, EllipsoidalHeight};
    }
    return {North, East, LevelledHeight};
}

std::size_t RequiredCount(CoordinateType type)
{
    return type == CoordinateType::Cartesian ? 3 : 2;
}

CoordinateFields FindCoordinates(const PointFileFormat& format, CoordinateType type)
{
    const std::vector<FormatItem> codes = format.ItemCodes();
    const std::array<FormatItem, 3> items = ItemsOf(type);
    CoordinateFields fields;
    for (std::size_t field = 0; field < codes.size(); ++field) {
        const auto item = std::ranges::find(items, codes[field]);
        if (item != items.end()) {
            fields[item - items.begin()] = field;
        }
    }
    return fields;
}

/// Whether a line has a two-byte character here, whose second byte could pass for a separator such as '|'.
bool StartsPair(QByteArrayView line, qsizetype position)
{
    constexpr uchar lowestFirstByte = 0x81;
    constexpr uchar highestFirstByte = 0xFE;
    constexpr uchar lowestSecondByte = 0x40;
    const auto first = static_cast<uchar>(line[position]);
    return first >= lowestFirstByte && first <= highestFirstByte && position + 1 < line.size() &&
           static_cast<uchar>(line[position + 1]) >= lowestSecondByte;
}

} // namespace

void SkippedLines::Note(qint64 line, LineFault fault)
{
    ++count;
    ++byFault.at(static_cast<std::size_t>(fault));
    if (first.size() < mostListed) {
        first.push_back(line);
    }
}

bool CarriesCoordinates(const PointFileFormat& format, CoordinateType type)
{
    const CoordinateFields fields = FindCoordinates(format, type);
    return std::all_of(fields.begin(), fields.begin() + RequiredCount(type),
                       [](const auto& field) { return field.has_value(); });
}

RecordReader::RecordReader(const PointFileFormat& format, CoordinateType type)
    : separator_(static_cast<char>(format.separator)), coordinateFields_(FindCoordinates(format, type)),
      requiredCount_(RequiredCount(type)), dms_(type == CoordinateType::Geodetic),
      fields_(format.ItemCodes().size())
{
}

std::optional<Coordinates> RecordReader::Read(QByteArrayView line)
{
    Split(line);
    Coordinates point{};
    for (std::size_t i = 0; i < point.size(); ++i) {
        const std::optional<std::size_t> field = coordinateFields_[i];
        const QByteArrayView text = field ? fields_[*field].trimmed() : QByteArrayView();
        const bool required = i < requiredCount_;
        if (text.isEmpty() && !required) {
            continue;
        }
        const std::optional<double> value = platform::ParseNumber(text);
        if (!value) {
            // A heading or a remark begins with no number; a slip of the keyboard mostly follows one.
            const bool isNoPoint = required && !platform::ParseLeadingNumber(text);
            fault_ = isNoPoint ? LineFault::NotAPoint : LineFault::BadNumber;
            return std::nullopt;
        }
        if (dms_ && required && !FiledDmsToDegrees(*value)) {
            fault_ = LineFault::BadDms;
            return std::nullopt;
        }
        point[i] = *value;
    }
    return point;
}

void RecordReader::Split(QByteArrayView line)
{
    qsizetype start = 0;
    for (QByteArrayView& field : fields_) {
        qsizetype end = start;
        while (end < line.size() && line[end] != separator_) {
            end += StartsPair(line, end) ? 2 : 1;
        }
        field = line.sliced(start, end - start);
        start = std::min(end + 1, line.size());
    }
}

RecordWriter::RecordWriter(const PointFileFormat& format, CoordinateType type,
                           const PointFileFormat& sourceFormat)
    : separator_(static_cast<char>(format.separator))
{
    const int positionDecimals = type == CoordinateType::Geodetic ? angleDecimals : metreDecimals;
    decimals_ = {positionDecimals, positionDecimals, metreDecimals};

    const std::vector<FormatItem> sourceCodes = sourceFormat.ItemCodes();
    for (const FormatItem code : format.ItemCodes()) {
        Column& column = columns_.emplace_back();
        const auto sourceCode = std::ranges::find(sourceCodes, code);
        if (sourceCode != sourceCodes.end()) {
            column.sourceField = sourceCode - sourceCodes.begin();
        }
    }
    const CoordinateFields fields = FindCoordinates(format, type);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i]) {
            columns_[*fields[i]].coordinate = i;
        }
    }
}

QByteArrayView RecordWriter::Line(const Coordinates& point, const std::vector<QByteArrayView>& sourceFields)
{
    line_.truncate(0);
    for (const Column& column : columns_) {
        if (&column != &columns_.front()) {
            line_.append(separator_);
        }
        if (column.coordinate) {
            platform::AppendFixed(line_, point[*column.coordinate], decimals_[*column.coordinate]);
        } else if (column.sourceField) {
            line_.append(sourceFields[*column.sourceField]);
        }
    }
    return line_.append("\r\n");
}

} // namespace fieldcalc
