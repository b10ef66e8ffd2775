#pragma once

#include <QStringList>

namespace fieldcalc {

struct FieldReport;

/// The marks that begin the report's title and its headings.
inline constexpr char reportTitleMark[] = "A:";
inline constexpr char reportHeadingMark[] = "B:";

/// Column widths count code page 936 bytes, so that a Chinese character takes two places.
[[nodiscard]] QStringList FieldReportLines(const FieldReport& report);

} // namespace fieldcalc
