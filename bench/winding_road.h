#pragma once

#include <QStringList>

namespace bench {

/// The lines of an element file that starts at chainage 0: `curves` kilometres, each of a straight, a
/// spiral, an arc and a spiral, with arcs of seven radii turning right and left in turn; all that
/// `repeats` times over.
[[nodiscard]] QStringList WindingRoad(int curves, int repeats = 1);

} // namespace bench
