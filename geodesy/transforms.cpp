#include "geodesy/transforms.h"

#include <cmath>

namespace geodesy {
namespace {

NorthEast Rotated(NorthEast point, double angle)
{
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    return {point.north * cosine - point.east * sine, point.north * sine + point.east * cosine};
}

FourParameters AboutZero(const PlaneCorrection& correction)
{
    const auto& [offset, origin, rotation, scale] = correction;
    const NorthEast turned = Rotated(origin, rotation);
    return {offset.north + scale * ((2 - scale) * origin.north - turned.north),
            offset.east + scale * ((2 - scale) * origin.east - turned.east), rotation, scale};
}

} // namespace

CartesianPoint SevenParameters::Apply(CartesianPoint point) const
{
    const auto [x, y, z] = point;
    return {x + (dx + scale * x + wz * y - wy * z), y + (dy - wz * x + scale * y + wx * z),
            z + (dz + wy * x - wx * y + scale * z)};
}

CartesianPoint SevenParameters::Inverse(CartesianPoint point) const
{
    // The matrix is k I - [w]x, whose inverse is (k² I + k [w]x + w wᵀ) / (k (k² + |w|²)).
    const double x = point.x - dx;
    const double y = point.y - dy;
    const double z = point.z - dz;
    const double k = 1 + scale;
    const double along = (wx * x + wy * y + wz * z) / k;
    const double divisor = k * k + wx * wx + wy * wy + wz * wz;
    return {(k * x + (wy * z - wz * y + wx * along)) / divisor,
            (k * y + (wz * x - wx * z + wy * along)) / divisor,
            (k * z + (wx * y - wy * x + wz * along)) / divisor};
}

NorthEast FourParameters::Apply(NorthEast point) const
{
    const NorthEast turned = Rotated(point, rotation);
    return {northShift + scale * turned.north, eastShift + scale * turned.east};
}

NorthEast FourParameters::Inverse(NorthEast point) const
{
    return Rotated({(point.north - northShift) / scale, (point.east - eastShift) / scale}, -rotation);
}

NorthEast PlaneCorrection::Apply(NorthEast point) const
{
    return AboutZero(*this).Apply(point);
}

NorthEast PlaneCorrection::Inverse(NorthEast point) const
{
    return AboutZero(*this).Inverse(point);
}

double HeightSurface::ValueAt(NorthEast point) const
{
    const double north = point.north - origin.north;
    const double east = point.east - origin.east;
    const auto& a = coefficients;
    return a[0] + a[1] * north + a[2] * east + a[3] * north * north + a[4] * east * east +
           a[5] * north * east;
}

} // namespace geodesy
