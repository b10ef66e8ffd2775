#include "fieldcalc/road/element_rows.h"

#include "fieldcalc/engine/dms.h"
#include "fieldcalc/road/road_records.h"
#include "geodesy/angles.h"
#include "platform/cp936.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <cmath>
#include <tuple>

namespace fieldcalc {
namespace {

using platform::FixedText;
using platform::Format;
using platform::LeadingNumber;

double AzimuthInDegrees(const ElementRow& row)
{
    return DmsToDegrees(LeadingNumber(row.azimuth));
}

/// The arc beside a spiral decides which way it turns, so the sign of its own radius does not count.
double SpiralParameter(const ElementRow& row)
{
    return std::sqrt(std::abs(LeadingNumber(row.radius) * LeadingNumber(row.length)));
}

double SpiralRadius(double length, double parameter)
{
    return length == 0 ? 0 : parameter * parameter / length;
}

QString SavedLine(ElementKind kind, const ElementRow& row)
{
    const auto padded = [](const QString& text) {
        constexpr qsizetype width = 20;
        return platform::AlignLeft(text, width);
    };
    switch (kind) {
    case ElementKind::Straight:
        return Format("R.,{},{:.6f},", padded(row.length), AzimuthInDegrees(row));
    case ElementKind::Arc:
        return Format("CC,{:.10f},{:.10f},", LeadingNumber(row.length), LeadingNumber(row.radius));
    case ElementKind::Spiral:
        return Format("CL,{:.10f},{:.10f},", LeadingNumber(row.length), SpiralParameter(row));
    case ElementKind::Point:
        break;
    }
    return Format("PT,{},{},", padded(row.east), padded(row.north));
}

/// Calls `note` with the n-th row of the kind and the n-th record.
template <typename Record, typename Note>
void PairUp(std::span<ElementRow> rows, ElementKind kind, const std::vector<Record>& records, Note note)
{
    auto record = records.begin();
    for (ElementRow& row : rows) {
        if (row.kind == kind && record != records.end()) {
            note(row, *record++);
        }
    }
}

void NoteEnd(ElementRow& row, const Stretch& stretch)
{
    row.north = FixedText(stretch.EndPoint().north, 4);
    row.east = FixedText(stretch.EndPoint().east, 4);
    row.chainage = FixedText(stretch.EndChainage(), 4);
}

void NoteArcEnd(ElementRow& row, const CurveRecord& curve)
{
    NoteEnd(row, curve);
    row.deflection = FormatAngleDms(geodesy::Degrees(curve.shape.Length() / std::abs(curve.radius)));
}

double SinglePrecision(const QString& text)
{
    return static_cast<float>(LeadingNumber(text));
}

} // namespace

ElementRow ElementRowOf(const QString& line)
{
    const platform::Fields fields(line);
    const QString first = fields.Text(1).trimmed();
    const QString second = fields.Text(2).trimmed();
    const std::optional<ElementKind> kind = ElementKindOf(fields.Text(0).trimmed());
    if (kind == ElementKind::Point) {
        return {.kind = kind, .north = second, .east = first};
    }
    if (kind == ElementKind::Straight) {
        return {.kind = kind, .azimuth = FixedText(DegreesToDms(fields.Number(2), 6), 6), .length = first};
    }
    if (kind == ElementKind::Arc) {
        return {.kind = kind, .radius = second, .length = first};
    }
    if (kind == ElementKind::Spiral) {
        const double radius = SpiralRadius(fields.Number(1), fields.Number(2));
        return {.kind = kind, .radius = FixedText(radius, 4), .length = first};
    }
    return {};
}

QString EnteredElementLine(const ElementRow& row)
{
    constexpr double noAzimuth = 1e-6;
    if (row.kind == ElementKind::Point) {
        return Format("PT,{},{},", row.east, row.north);
    }
    if (row.kind == ElementKind::Straight) {
        const bool continues = LeadingNumber(row.azimuth) < noAzimuth;
        return Format("R.,{},{},", row.length, continues ? "<CAL>" : FixedText(AzimuthInDegrees(row), 6));
    }
    if (row.kind == ElementKind::Arc) {
        return Format("CC,{},{},", row.length, row.radius);
    }
    if (row.kind == ElementKind::Spiral) {
        return Format("CL,{},{:.3f},", row.length, SpiralParameter(row));
    }
    return {};
}

QStringList SavedElementLines(std::span<const ElementRow> rows)
{
    QStringList lines;
    for (const ElementRow& row : rows) {
        if (row.kind) {
            lines.append(SavedLine(*row.kind, row));
        }
    }
    return lines;
}

std::vector<OrderWarning> CheckElementOrder(std::span<const ElementRow> rows)
{
    const auto is = [rows](int row, ElementKind kind) {
        return row >= 0 && row < std::ssize(rows) && rows[row].kind == kind;
    };
    std::vector<OrderWarning> warnings;
    if (!is(0, ElementKind::Point)) {
        warnings.push_back({"输入错误，第一要素应以点开始!", 0});
    }
    if (!is(1, ElementKind::Straight)) {
        warnings.push_back({"输入错误，第二要素应为线要素!", 1});
    }
    for (int row = 0; row < std::ssize(rows); ++row) {
        if (!is(row, ElementKind::Spiral)) {
            continue;
        }
        const bool followsStraight = is(row - 1, ElementKind::Straight);
        const bool followsArc = is(row - 1, ElementKind::Arc);
        if (followsStraight && !is(row + 1, ElementKind::Arc)) {
            warnings.push_back({"缓和曲线输入错误!\r\n前面直线，后面接圆曲!", row + 1});
        } else if (followsArc && !is(row + 1, ElementKind::Straight)) {
            warnings.push_back({"缓和曲线输入错误!\r\n前面圆曲，后面接直线!", row + 1});
        } else if (!followsStraight && !followsArc) {
            warnings.push_back({"缓和曲线输入错误!\r\n前面直线或是圆曲!", row - 1});
        }
    }
    return warnings;
}

void NoteElementEnds(std::span<ElementRow> rows, const RoadRecords& road)
{
    if (!rows.empty() && !road.elements.empty()) {
        rows.front().chainage = FixedText(road.startChainage, 4);
    }
    PairUp(rows, ElementKind::Straight, road.straights, NoteEnd);
    PairUp(rows, ElementKind::Arc, road.curves, NoteArcEnd);
    PairUp(rows, ElementKind::Spiral, road.spirals, NoteEnd);
}

void WriteElementDump(std::span<const ElementRow> rows)
{
    QString text;
    for (const ElementRow& row : rows) {
        const double length = SinglePrecision(row.length);
        if (row.kind == ElementKind::Point) {
            text += Format("PT,{:.4f},{:.4f}\r\n,", LeadingNumber(row.north), LeadingNumber(row.east));
        } else if (row.kind == ElementKind::Straight) {
            text += Format("R.,{:.4f},{:.6f},", length, DmsToDegrees(SinglePrecision(row.azimuth)));
        } else if (row.kind == ElementKind::Arc) {
            text += Format("CC,{:.10f},{:.10f},", length, SinglePrecision(row.radius));
        }
    }
    std::ignore = platform::WriteFile(platform::CurrentFolders().home + "aroad.txt", text.toLatin1());
}

} // namespace fieldcalc
