#include "cartoview/vector.h"

#include "geodesy/angles.h"

#include <algorithm>
#include <cmath>

namespace cartoview {
namespace {

/// A vector this short has no direction.
constexpr double negligibleLength = 1e-6;

} // namespace

void CVector::setPolar(double radius, double direction)
{
    set(radius * std::cos(direction), radius * std::sin(direction));
}

double CVector::magnitude() const
{
    return std::hypot(x, y);
}

double CVector::angle() const
{
    if (magnitude() <= negligibleLength) {
        return 0;
    }
    const double direction = std::atan2(y, x);
    return direction < 0 ? direction + 2 * geodesy::pi : direction;
}

bool CVector::isInWindow(const CVector& first, const CVector& second) const
{
    const CVector least = minimum(first, second);
    const CVector most = maximum(first, second);
    return x >= least.x && x <= most.x && y >= least.y && y <= most.y;
}

CVector CVector::rotate(double turn)
{
    setPolar(magnitude(), angle() + turn);
    return *this;
}

CVector CVector::mirror(CVector first, CVector second)
{
    if (distanceTo(first) < negligibleLength || distanceTo(second) < negligibleLength) {
        return *this;
    }
    return rotate(first, 2 * (first.angleTo(second) - first.angleTo(*this)));
}

CVector CVector::minimum(const CVector& a, const CVector& b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

CVector CVector::maximum(const CVector& a, const CVector& b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

} // namespace cartoview
