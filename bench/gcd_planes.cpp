#include "bench/gcd_planes.h"

#include "bench/parcels.h"
#include "tests/cartoview/layers/gcd/builder/gcd_files.h"

namespace bench::gcd_planes {

cartoview::MapConfigItem Write(const QString& path)
{
    return cartoview::WriteSquares(path, {.count = parcels::count,
                                          .columns = 400,
                                          .rows = parcels::count,
                                          .north = parcels::southWest.x,
                                          .east = parcels::southWest.y,
                                          .rowStep = 20,
                                          .columnStep = 40,
                                          .side = 15});
}

} // namespace bench::gcd_planes
