#include "fieldcalc/app/job_ellipsoids.h"

#include "fieldcalc/engine/workspace.h"

namespace fieldcalc {

void AdoptSourceEllipsoid(Workspace& workspace, const EllipsoidChoice& choice)
{
    workspace.SetSourceEllipsoid(choice.row);
    JobParameter& job = workspace.Job();
    job.nCoord = choice.row;
    job.settings.sourceEllipsoid = choice.row;
    job.szdDa1 = choice.semiMajorAxis;
    job.szdDf1 = choice.inverseFlattening;

    // A job has room for one typed ellipsoid, in the fields of the target.
    if (workspace.IsUserEllipsoid(choice.row)) {
        job.szdDa = choice.semiMajorAxis;
        job.szdDf = choice.inverseFlattening;
    }
}

void AdoptTargetEllipsoid(Workspace& workspace, const EllipsoidChoice& choice)
{
    workspace.SetTargetEllipsoid(choice.row);
    JobParameter& job = workspace.Job();
    job.nsCoord = choice.row;
    job.settings.targetEllipsoid = choice.row;
    job.szdDa = choice.semiMajorAxis;
    job.szdDf = choice.inverseFlattening;
}

} // namespace fieldcalc
