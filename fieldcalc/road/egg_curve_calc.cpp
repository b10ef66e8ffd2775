#include "fieldcalc/road/egg_curve_calc.h"

#include "fieldcalc/engine/dms.h"

namespace fieldcalc {

void CEggCurveCalc::Compute()
{
    start_ = {{2673136.7, 497640.382}, DmsToRadians(147.220793)};
}

} // namespace fieldcalc
