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

/// The arc beside a spiral decides which way it turns, so the sign of its own radius does not count.
double SpiralParameter(const ElementRow& row)
{
    return std::sqrt(std::abs(LeadingNumber(row.radius) * LeadingNumber(row.length)));
}

double SpiralRadius(double length, double parameter)
{
    return length == 0 ? 0 : parameter * parameter / length;
}

constexpr int azimuthDecimals = 6; // of decimal degrees in a file
constexpr int curveDecimals = 10;

/// Enough decimals to give back the dd.mmss as it was typed, and at least as many as files have.
QString AzimuthText(const QString& typedDms)
{
    constexpr int maxDecimals = 12;
    const QString dms = typedDms.trimmed();
    const qsizetype point = dms.indexOf(u'.');
    const qsizetype typedDecimals = point < 0 ? 0 : dms.size() - point - 1;
    const double halfUnit = 0.5 * std::pow(10.0, -static_cast<double>(typedDecimals));
    const double degrees = DmsToDegrees(LeadingNumber(dms));
    for (int decimals = azimuthDecimals; decimals < maxDecimals; ++decimals) {
        const QString text = FixedText(degrees, decimals);
        if (std::abs(DegreesToDms(LeadingNumber(text)) - LeadingNumber(dms)) < halfUnit) {
            return text;
        }
    }
    return FixedText(degrees, maxDecimals);
}

QString SavedLine(ElementKind kind, const ElementRow& row)
{
    const auto padded = [](const QString& text) {
        constexpr qsizetype width = 20;
        return platform::AlignLeft(text, width);
    };
    const auto exact = [](const QString& text) { return ExactText(text, curveDecimals); };
    switch (kind) {
    case ElementKind::Straight: {
        const QString degrees = row.degrees.isEmpty() ? AzimuthText(row.azimuth) : row.degrees;
        return Format("R.,{},{},", padded(row.length), ExactText(degrees, azimuthDecimals));
    }
    case ElementKind::Arc:
        return Format("CC,{},{},", exact(row.length), exact(row.radius));
    case ElementKind::Spiral: {
        const QString parameter =
            row.parameter.isEmpty() ? FixedText(SpiralParameter(row), curveDecimals) : row.parameter;
        return Format("CL,{},{},", exact(row.length), exact(parameter));
    }
    case ElementKind::Point:
        break;
    }
    return Format("PT,{},{},", padded(row.east), padded(row.north));
}

/// A spiral whose radius was left as shown keeps the radius that its parameter gives, not the one shown.
double EnteredSpiralParameter(const ElementRow& row, const ElementRow& before)
{
    const double length = LeadingNumber(row.length);
    const double lengthBefore = LeadingNumber(before.length);
    if (before.kind != ElementKind::Spiral || row.radius != before.radius || lengthBefore == 0) {
        return SpiralParameter(row);
    }
    const double parameterBefore = LeadingNumber(before.parameter);
    return std::sqrt(std::abs(parameterBefore * parameterBefore / lengthBefore * length));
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
    const std::optional<ElementFileLine> read = ReadElementFileLine(line);
    if (!read || read->key != RoadLineKey::Element) {
        return {};
    }
    const platform::Fields fields(line);
    const QString first = fields.Text(1).trimmed();
    const QString second = fields.Text(2).trimmed();
    const ElementKind kind = read->kind;
    switch (kind) {
    case ElementKind::Point:
        return {.kind = kind, .north = second, .east = first};
    case ElementKind::Straight:
        return {.kind = kind,
                .azimuth = FixedText(DegreesToDms(read->second, 6), 6),
                .length = first,
                .degrees = second};
    case ElementKind::Arc:
        return {.kind = kind, .radius = second, .length = first};
    case ElementKind::Spiral:
        break;
    }
    const double radius = SpiralRadius(read->first, read->second);
    return {.kind = kind, .radius = FixedText(radius, 4), .length = first, .parameter = second};
}

QString EnteredElementLine(const ElementRow& row, const ElementRow& before)
{
    constexpr double noAzimuth = 1e-6;
    if (row.kind == ElementKind::Point) {
        return Format("PT,{},{},", row.east, row.north);
    }
    if (row.kind == ElementKind::Straight) {
        const bool continues = LeadingNumber(row.azimuth) < noAzimuth;
        const bool asBefore = before.kind == ElementKind::Straight && row.azimuth == before.azimuth &&
                              !before.degrees.isEmpty();
        return Format("R.,{},{},", row.length,
                      continues ? "<CAL>" : (asBefore ? before.degrees : AzimuthText(row.azimuth)));
    }
    if (row.kind == ElementKind::Arc) {
        return Format("CC,{},{},", row.length, row.radius);
    }
    if (row.kind == ElementKind::Spiral) {
        const bool asBefore = before.kind == ElementKind::Spiral && row.radius == before.radius &&
                              row.length == before.length && !before.parameter.isEmpty();
        return Format("CL,{},{},", row.length,
                      asBefore ? before.parameter
                               : FixedText(EnteredSpiralParameter(row, before), curveDecimals));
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
    std::ignore = platform::WriteFile(platform::CurrentFolders().program + "aroad.txt", text.toLatin1());
}

} // namespace fieldcalc
