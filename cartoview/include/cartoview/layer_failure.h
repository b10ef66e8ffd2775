#pragma once

#include "cartoview/export.h"

#include <QString>

namespace cartoview {

/// A layer file that could not be shown, or could be only in part.
struct LayerFailure {
    QString path;
    QString reason; ///< in words for the user, such as "缺少数据表 GPSTable"
};

/// The file's name and the reason: "无法读取 field.gcd:缺少数据表 GPSTable".
[[nodiscard]] CARTOVIEW_EXPORT QString DescribeFailure(const LayerFailure& failure);

} // namespace cartoview
