#include "fieldcalc/engine/parameter_sets.h"

#include "fieldcalc/engine/job_parameter.h"

namespace fieldcalc {

ProjectionConstants ProjectionOf(const JobParameter& job)
{
    return {job.szlTx,         job.szlTy,   job.szdCenter,    job.szdTk,
            job.szdProjectLat, job.szdHigh, job.szdParallel1, job.szdParallel2};
}

ProjectionConstants SecondProjectionOf(const JobParameter& job)
{
    return {job.szlTx1, job.szlTy1, job.szdCenter1, job.szdTk1, job.szdProjectLat1, job.szdHigh1};
}

geodesy::SevenParameters SevenParametersOf(const JobParameter& job)
{
    return {job.szddx, job.szddy, job.szddz, job.szdWx, job.szdWy, job.szdWz, job.szddK};
}

geodesy::FourParameters FourParametersOf(const JobParameter& job)
{
    return {job.szdCx1, job.szdCy1, job.szdCa1, job.szdCk1};
}

geodesy::FourParameters SecondFourParametersOf(const JobParameter& job)
{
    return {job.szdCx2, job.szdCy2, job.szdCa2, job.szdCk2};
}

geodesy::PlaneCorrection PlaneCorrectionOf(const JobParameter& job)
{
    return {{job.szOffsetNorth, job.szOffsetEast},
            {job.szOriginNorth, job.szOriginEast},
            job.szRotateAngle,
            job.szPlanScale};
}

HeightCorrection HeightCorrectionOf(const JobParameter& job)
{
    return {job.szHeightConst, {job.szHOriginNorth, job.szHOriginEast}, job.szHNorthSlope, job.szHEastSlpe};
}

HeightFit HeightFitOf(const JobParameter& job)
{
    return {{job.szA0, job.szA1, job.szA2, job.szA3, job.szA4, job.szA5},
            {job.szX0, job.szY0},
            {job.szB0, job.szL0},
            job.nNiheType};
}

void StoreSevenParameters(const geodesy::SevenParameters& seven, JobParameter& job)
{
    job.szddx = seven.dx;
    job.szddy = seven.dy;
    job.szddz = seven.dz;
    job.szdWx = seven.wx;
    job.szdWy = seven.wy;
    job.szdWz = seven.wz;
    job.szddK = seven.scale;
}

void StoreFourParameters(const geodesy::FourParameters& four, JobParameter& job)
{
    job.szdCx1 = four.northShift;
    job.szdCy1 = four.eastShift;
    job.szdCa1 = four.rotation;
    job.szdCk1 = four.scale;
}

bool UsesFourParameters(const JobParameter& job)
{
    return job.nDifang != 0 && job.szdCk1 != 0;
}

bool UsesSecondFourParameters(const JobParameter& job)
{
    return UsesFourParameters(job) && job.szdCk2 != 0;
}

bool UsesShifts(const JobParameter& job)
{
    return job.nUseCorr == 1;
}

bool UsesPlaneFit(const JobParameter& job)
{
    return job.nUseNihe == 1 && job.nNiheType != geodeticHeightFit;
}

bool UsesGeodeticFit(const JobParameter& job)
{
    return job.nUseNihe == 1 && job.nNiheType == geodeticHeightFit;
}

} // namespace fieldcalc
