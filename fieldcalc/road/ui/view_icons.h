#pragma once

#include <QIcon>

namespace fieldcalc {

enum class ViewIcon { ZoomIn, ZoomOut, WindowZoom, FullView };

inline constexpr QSize viewIconSize(32, 32);

/// A magnifying glass with the sign of what it does.
[[nodiscard]] QIcon DrawViewIcon(ViewIcon icon);

} // namespace fieldcalc
