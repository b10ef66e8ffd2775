#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "fieldcalc/road/road_calc.h"
#include "tests/support/sandbox.h"

#include <cmath>

namespace fieldcalc {

MATCHER_P2(IsWithin, tolerance, expected, "")
{
    const double gap = std::hypot(arg.north - expected.north, arg.east - expected.east);
    *result_listener << "which is " << gap << " m away";
    return gap <= tolerance;
}

class RoadFixture : public support::Sandbox {
protected:
    /// Writes "road.rod" with these elements after a start point at the origin.
    QString WriteRoad(const QString& elements, const QString& startChainage = "0") const
    {
        return WriteText("road.rod", "CLINE FILE V1.0(Element)\nSTART CHAINAGE," + startChainage +
                                         "\nRN,A\nPT,0,0,\n" + elements);
    }

    /// The lines of a file that ends each with CR LF.
    [[nodiscard]] QStringList LinesOf(const QString& name) const
    {
        QStringList lines = support::TextOf(Path(name)).split("\r\n");
        EXPECT_EQ(lines.takeLast(), "");
        return lines;
    }

    CRoadCalc road;
    JobParameter job;
};

} // namespace fieldcalc
