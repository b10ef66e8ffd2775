#include "fieldcalc/transform/common_points.h"

#include "platform/cp936.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <QRegularExpression>

#include <algorithm>

namespace fieldcalc {
namespace {

using geodesy::CartesianPoint;

enum Field { CheckField, NameField, FirstCellField };

constexpr int nameWidth = 8;

/// A number ends at a comma or a line break, so nothing that is computed with is lost.
QString UpToSeparator(const QString& cell)
{
    static const QRegularExpression separator("[,\r\n]");
    return cell.section(separator, 0, 0);
}

CartesianPoint FarthestFrom(CartesianPoint origin, std::span<const CartesianPoint> positions)
{
    return std::ranges::max(positions, {},
                            [origin](CartesianPoint point) { return ChordLength(point, origin); });
}

} // namespace

double CommonPoint::Number(qsizetype cell) const
{
    return platform::LeadingNumber(cells.value(cell));
}

QStringList CommonPointFormat::Cells(const std::vector<double>& values) const
{
    QStringList cells;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells.append(platform::FixedText(i < values.size() ? values[i] : 0, columns[i].decimals));
    }
    return cells;
}

std::optional<CommonPoints> CommonPointFormat::Read(const QString& path) const
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return std::nullopt;
    }
    CommonPoints points;
    for (const QString& line : *lines) {
        const platform::Fields fields(line);
        if (fields.Text(CheckField).trimmed().isEmpty()) {
            continue;
        }
        std::vector<double> values(columns.size());
        for (int i = 0; i < std::ssize(values); ++i) {
            values[i] = fields.Number(FirstCellField + i);
        }
        points.push_back({fields.Integer(CheckField) != 0, fields.Text(NameField).trimmed(), Cells(values)});
    }
    return points;
}

bool CommonPointFormat::Write(const QString& path, const CommonPoints& points) const
{
    platform::OutputFile file(path);
    for (const CommonPoint& point : points) {
        QStringList fields{point.checked ? "1" : "0", platform::AlignRight(point.name, nameWidth)};
        for (int i = 0; i < std::ssize(columns); ++i) {
            fields.append(platform::AlignRight(UpToSeparator(point.cells.value(i)), columns[i].fileWidth));
        }
        file.WriteLine(fields.join(u','));
    }
    return file.Commit();
}

bool LieOnOneLine(std::span<const CartesianPoint> positions)
{
    constexpr double tolerance = 0.001;
    if (positions.size() < 3) {
        return false;
    }
    const CartesianPoint start = FarthestFrom(positions.front(), positions);
    const CartesianPoint end = FarthestFrom(start, positions);
    const CartesianPoint along{end.x - start.x, end.y - start.y, end.z - start.z};
    return std::ranges::all_of(positions, [&](CartesianPoint point) {
        const CartesianPoint to{point.x - start.x, point.y - start.y, point.z - start.z};
        const double area = std::hypot(along.y * to.z - along.z * to.y, along.z * to.x - along.x * to.z,
                                       along.x * to.y - along.y * to.x);
        return area <= tolerance * ChordLength(start, end);
    });
}

} // namespace fieldcalc
