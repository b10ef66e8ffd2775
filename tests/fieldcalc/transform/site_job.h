#pragma once

#include "fieldcalc/engine/job_parameter.h"
#include "geodesy/angles.h"

#include <string>

/// A site at 30.5° N, 114.4° E whose job has a value in every parameter set, and the same for PROJ.
namespace fieldcalc::site {

inline constexpr int krassovskyRow = 0;
inline constexpr int wgs84Row = 2;
inline constexpr double arcSecond = geodesy::Radians(1.0 / 3600);

inline const std::string gaussKruger = "+proj=tmerc +ellps=krass +lon_0=114 +x_0=500000";
inline const std::string helmert = "+proj=helmert +convention=coordinate_frame +x=-15.8 +y=154.4 +z=82.3 "
                                   "+rx=0.35 +ry=-1.2 +rz=1.8 +s=2.4";

/// From longitude, latitude and height on WGS 84 to east, north and height.
inline const std::string wgs84ToGrid = "+proj=pipeline +step +proj=cart +ellps=WGS84 +step " + helmert +
                                       " +step +inv +proj=cart +ellps=krass +step " + gaussKruger;

/// No set is switched on.
inline void EnterParameters(JobParameter& job)
{
    job.szdCenter = 114;
    job.szdCenter1 = 117;

    job.szddx = -15.8;
    job.szddy = 154.4;
    job.szddz = 82.3;
    job.szdWx = 0.35 * arcSecond;
    job.szdWy = -1.2 * arcSecond;
    job.szdWz = 1.8 * arcSecond;
    job.szddK = 2.4e-6;

    job.szdCx1 = 120;
    job.szdCy1 = -45;
    job.szdCa1 = 12 * arcSecond;
    job.szdCk1 = 1.00002;
    job.szdCx2 = -3;
    job.szdCy2 = 7;
    job.szdCa2 = -2 * arcSecond;
    job.szdCk2 = 0.99999;

    job.szdCorrX = 100;
    job.szdCorrY = -200;
    job.szdCorrH = 1.5;

    job.szA0 = 12;
    job.szA1 = 2e-4;
    job.szA2 = -3e-4;
    job.szX0 = 3370000;
    job.szY0 = 530000;
    job.szB0 = geodesy::Radians(30);
    job.szL0 = geodesy::Radians(114);

    job.szOffsetNorth = 20;
    job.szOffsetEast = 30;
    job.szRotateAngle = 10 * arcSecond;
    job.szPlanScale = 1.00001;

    job.szHeightConst = 0.25;
    job.szHOriginNorth = 3375000;
    job.szHOriginEast = 535000;
    job.szHNorthSlope = 40;
    job.szHEastSlpe = -60;
}

inline void UseEverySet(JobParameter& job)
{
    job.nSevenPar = job.nDifang = job.nUseCorr = job.nUseNihe = job.nPlanCheck = job.nHeightCheck = 1;
}

} // namespace fieldcalc::site
