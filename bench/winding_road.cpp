#include "bench/winding_road.h"

#include "platform/format.h"

#include <cmath>

namespace bench {

QStringList WindingRoad(int curves, int repeats)
{
    QStringList lines{"START CHAINAGE,0", "PT,38500000,3400000,"};
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (int curve = 0; curve < curves; ++curve) {
            const double radius = 300 + 170 * (curve / 2 % 7);
            const QString spiral = platform::Format("CL,150,{:.10f},", std::sqrt(150 * radius));
            lines << "R.,400,<CAL>," << spiral
                  << platform::Format("CC,300,{},", curve % 2 == 0 ? radius : -radius) << spiral;
        }
    }
    return lines;
}

} // namespace bench
