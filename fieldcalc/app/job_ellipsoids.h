#pragma once

#include "fieldcalc/engine/ellipsoid_choice.h"

namespace fieldcalc {

class Workspace;

/// These make an ellipsoid one side's, both in the workspace's choices and in the job.
void AdoptSourceEllipsoid(Workspace& workspace, const EllipsoidChoice& choice);
void AdoptTargetEllipsoid(Workspace& workspace, const EllipsoidChoice& choice);

} // namespace fieldcalc
