#pragma once

#include "cartoview/map_config.h"

#include <QString>

/// The GCD data of the map benchmarks: 200,000 squares of 15 metres as planes of one type, 400 to a row
/// 40 metres apart and rows 20 metres apart, over the parcels' view.
namespace bench::gcd_planes {

[[nodiscard]] cartoview::MapConfigItem Write(const QString& path);

} // namespace bench::gcd_planes
