#pragma once

#include "fieldcalc/app/conversion_result.h"

#include <array>
#include <span>

namespace fieldcalc {

/// The fields of a result point file, in its own order.
enum class ResultColumn { Name, North, East, Height, Code };

struct ColumnLayout {
    const char* name;
    std::array<ResultColumn, 5> columns;
    char separator;

    /// A line of the columns' titles.
    [[nodiscard]] QString Caption() const;
};

[[nodiscard]] std::span<const ColumnLayout> ColumnLayouts();

/// Rewrites a result point file with its fields, as they stand, in another order.
ConversionResult ConvertColumns(const QString& source, const QString& target, const ColumnLayout& layout);

} // namespace fieldcalc
