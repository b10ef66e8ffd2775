#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "tests/support/proj_judge.h"

#include <QString>

namespace fieldcalc {

/// From WGS 84 to a grid whose origin is off the equator.
inline const support::ProjJudge& SiteGrid()
{
    static const support::ProjJudge judge(
        "+proj=pipeline +step +proj=cart +ellps=WGS84 "
        "+step +proj=helmert +convention=coordinate_frame +x=-15 +y=130 +z=80 +rx=0.4 +ry=-0.7 +rz=1.1 "
        "+s=2.5 "
        "+step +inv +proj=cart +ellps=krass +step +proj=tmerc +ellps=krass +lat_0=30 +lon_0=114 +x_0=500000");
    return judge;
}

/// At whole minutes from 30° N, 114° E.
inline geodesy::PlanePoint InGrid(int northMinutes, int eastMinutes, double height)
{
    const auto [east, north, gridHeight] = SiteGrid().Run(
        {geodesy::Radians(114 + eastMinutes / 60.0), geodesy::Radians(30 + northMinutes / 60.0), height});
    return {north, east, gridHeight};
}

/// A line of "seven.par".
inline QString CommonPointLine(const QString& name, int northMinutes, int eastMinutes, double height)
{
    const auto [north, east, gridHeight] = InGrid(northMinutes, eastMinutes, height);
    return platform::Format("{},30.{:02},114.{:02},{},{:.4f},{:.4f},{:.4f}\r\n", name, northMinutes,
                            eastMinutes, height, north, east, gridHeight);
}

/// The job of a field job on that grid, with its base station at 30°20′ N, 114°25′ E.
inline JobParameter FieldJobOnTheSite()
{
    const geodesy::PlanePoint base = InGrid(20, 25, 60);
    JobParameter job;
    job.szdCenter = 114;
    job.szdProjectLat = 30;
    job.szdBaseX = base.north;
    job.szdBaseY = base.east;
    job.szdBaseH = base.height;
    job.nDifang = 1; // the report must do without these
    job.szdCx1 = 100;
    job.szdCk1 = 1;
    return job;
}

} // namespace fieldcalc
