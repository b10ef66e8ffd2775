#pragma once

#include "tests/terrabook/builder/field_files.h"

/// Field data in bulk.
namespace bench {

/// A walk that winds over a few kilometres, one fix a second.
[[nodiscard]] std::vector<support::Fix> Walk(int firstStep, int count);

/// A project file with points along the walk, and figures of 100 vertices: lines, then as many surfaces as
/// asked.
[[nodiscard]] QByteArray ProjectOf(int pointCount, int vertexCount, int surfaceCount = 0);

} // namespace bench
