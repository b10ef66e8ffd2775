#include "cartoview/coordinate_transform.h"

#include "cartoview/core/projection_core.h"
#include "geodesy/cartesian.h"
#include "geodesy/transforms.h"

namespace cartoview {
namespace {

geodesy::CartesianPoint ToCartesian(const EllipsoidParameter& ellipsoid, CoordinateBLH point)
{
    return geodesy::ToCartesian(ToEllipsoid(ellipsoid), {point.B, point.L, point.H});
}

CoordinateBLH ToGeodetic(const EllipsoidParameter& ellipsoid, geodesy::CartesianPoint point)
{
    const auto [latitude, longitude, height] = geodesy::ToGeodetic(ToEllipsoid(ellipsoid), point);
    return {latitude, longitude, height};
}

CoordinateXYZ ToRecord(geodesy::CartesianPoint point)
{
    return {point.x, point.y, point.z};
}

geodesy::SevenParameters DatumShift(const SevenParameter& seven)
{
    return {seven.dX, seven.dY, seven.dZ, seven.rX, seven.rY, seven.rZ, seven.m};
}

geodesy::PlaneCorrection Similarity(const FourParameter& four)
{
    return {
        {four.northShift, four.eastShift}, {four.originNorth, four.originEast}, four.rotation, four.scale};
}

/// Calls the record form of a conversion, and hands its result out as single numbers.
template <typename From, typename To>
bool Spread(const CCoordinateTransform& transform, bool (CCoordinateTransform::*convert)(From, To&) const,
            From from, double& first, double& second, double& third)
{
    To to;
    const bool converted = (transform.*convert)(from, to);
    const auto [a, b, c] = to;
    first = a;
    second = b;
    third = c;
    return converted;
}

} // namespace

CCoordinateTransform::CCoordinateTransform()
    : source_{"WGS84", 6378137, 298.257223563}, destination_{"北京54", 6378245, 298.3}
{
    SetProjection({.type = ProjectionType::Unset});
}

void CCoordinateTransform::SetSouceEllipsoid(double a, double inverseFlattening)
{
    source_ = {source_.name, a, inverseFlattening};
}

void CCoordinateTransform::SetDestinationEllipsoid(double a, double inverseFlattening)
{
    SetDestinationEllipsoid({{}, a, inverseFlattening});
}

void CCoordinateTransform::SetDestinationEllipsoid(const EllipsoidParameter& ellipsoid)
{
    destination_ = ellipsoid;
    core_ = std::make_shared<ProjectionCore>(destination_, projection_);
}

void CCoordinateTransform::SetProjection(ProjectionType type, double falseNorthing, double falseEasting,
                                         double centralMeridian, double scale, double standardParallel1,
                                         double standardParallel2, double originLatitude,
                                         double projectionHeight)
{
    SetProjection({type, centralMeridian, falseNorthing, falseEasting, scale, projectionHeight,
                   projection_.spare, originLatitude, standardParallel1, standardParallel2});
}

void CCoordinateTransform::SetProjection(const ProjectParameter& projection)
{
    projection_ = projection;
    core_ = std::make_shared<ProjectionCore>(destination_, projection_);
}

void CCoordinateTransform::SetSevenParameter(bool use, double dX, double dY, double dZ, double rX, double rY,
                                             double rZ, double m)
{
    seven_ = {use, dX, dY, dZ, rX, rY, rZ, m};
}

void CCoordinateTransform::SetFourParameter(bool use, double northShift, double eastShift, double rotation,
                                            double scale, double originNorth, double originEast)
{
    four_ = {use, northShift, eastShift, rotation, scale, originNorth, originEast};
}

void CCoordinateTransform::SetCorrectPar(bool use, double northShift, double eastShift, double heightShift)
{
    correction_ = {use, northShift, eastShift, heightShift};
}

void CCoordinateTransform::SetHeightFittingPar(int mode, double a0, double a1, double a2, double a3,
                                               double a4, double a5, double originNorth, double originEast)
{
    heightFitting_ = {mode, {a0, a1, a2, a3, a4, a5}, originNorth, originEast};
}

void CCoordinateTransform::SetVerticalBalancingPar(bool use, int reserved, double originNorth,
                                                   double originEast, double shift, double northSlope,
                                                   double eastSlope)
{
    balancing_ = {use, reserved, originNorth, originEast, shift, northSlope, eastSlope};
}

double CCoordinateTransform::HeightChange(double x, double y) const
{
    double change = 0;
    if (heightFitting_.mode != 0) {
        const geodesy::HeightSurface anomaly{heightFitting_.a,
                                             {heightFitting_.originNorth, heightFitting_.originEast}};
        change -= anomaly.ValueAt({x, y});
    }
    if (balancing_.use) {
        change += balancing_.shift + (x - balancing_.originNorth) * balancing_.northSlope +
                  (y - balancing_.originEast) * balancing_.eastSlope;
    }
    return change;
}

CoordinateXYH CCoordinateTransform::Adjusted(CoordinateXYH point) const
{
    if (four_.use) {
        const auto [north, east] = Similarity(four_).Apply({point.x, point.y});
        point = {north, east, point.h};
    }
    if (correction_.use) {
        point = {point.x + correction_.northShift, point.y + correction_.eastShift,
                 point.h + correction_.heightShift};
    }
    point.h += HeightChange(point.x, point.y);
    return point;
}

CoordinateXYH CCoordinateTransform::Unadjusted(CoordinateXYH point) const
{
    point.h -= HeightChange(point.x, point.y);
    if (correction_.use) {
        point = {point.x - correction_.northShift, point.y - correction_.eastShift,
                 point.h - correction_.heightShift};
    }
    if (four_.use) {
        const auto [north, east] = Similarity(four_).Inverse({point.x, point.y});
        point = {north, east, point.h};
    }
    return point;
}

void CCoordinateTransform::XYZToXYZ(CoordinateXYZ& point) const
{
    if (seven_.use) {
        point = ToRecord(DatumShift(seven_).Apply({point.X, point.Y, point.Z}));
    }
}

bool CCoordinateTransform::XYZToBLH(CoordinateXYZ from, CoordinateBLH& to) const
{
    return BLHToBLH(ToGeodetic(source_, {from.X, from.Y, from.Z}), to);
}

bool CCoordinateTransform::XYZToxyh(CoordinateXYZ from, CoordinateXYH& to) const
{
    return BLHToxyh(ToGeodetic(source_, {from.X, from.Y, from.Z}), to);
}

bool CCoordinateTransform::BLHToXYZ(CoordinateBLH from, CoordinateXYZ& to) const
{
    BLHToBLH(from, from);
    to = ToRecord(ToCartesian(destination_, from));
    return true;
}

bool CCoordinateTransform::BLHToBLH(CoordinateBLH from, CoordinateBLH& to) const
{
    to = seven_.use ? ToGeodetic(destination_, DatumShift(seven_).Apply(ToCartesian(source_, from))) : from;
    return true;
}

bool CCoordinateTransform::BLHToxyh(CoordinateBLH from, CoordinateXYH& to) const
{
    BLHToBLH(from, from);
    const bool projected = core_->Forward(from, to);
    to = Adjusted(to);
    return projected;
}

bool CCoordinateTransform::xyhToxyh(CoordinateXYH from, CoordinateXYH& to) const
{
    to = Adjusted(from);
    return true;
}

bool CCoordinateTransform::xyhToBLH(CoordinateXYH from, CoordinateBLH& to) const
{
    const bool projected = core_->Inverse(Unadjusted(from), to);
    if (projected && seven_.use) {
        to = ToGeodetic(source_, DatumShift(seven_).Inverse(ToCartesian(destination_, to)));
    }
    return projected;
}

bool CCoordinateTransform::xyhToXYZ(CoordinateXYH from, CoordinateXYZ& to) const
{
    CoordinateBLH geodetic;
    const bool projected = xyhToBLH(from, geodetic);
    to = ToRecord(ToCartesian(source_, geodetic));
    return projected;
}

bool CCoordinateTransform::xyhToBLH_2(CoordinateXYH from, CoordinateBLH& to) const
{
    const bool projected = core_->Inverse(Adjusted(from), to);
    if (projected && seven_.use) {
        to = ToGeodetic(source_, DatumShift(seven_).Apply(ToCartesian(destination_, to)));
    }
    return projected;
}

bool CCoordinateTransform::xyhToXYZ_2(CoordinateXYH from, CoordinateXYZ& to) const
{
    CoordinateBLH geodetic;
    const bool projected = core_->Inverse(Adjusted(from), geodetic);
    to = ToRecord(ToCartesian(destination_, geodetic));
    XYZToXYZ(to);
    return projected;
}

void CCoordinateTransform::XYZToXYZ(double& X, double& Y, double& Z) const
{
    CoordinateXYZ point{X, Y, Z};
    XYZToXYZ(point);
    X = point.X;
    Y = point.Y;
    Z = point.Z;
}

bool CCoordinateTransform::XYZToBLH(double X, double Y, double Z, double& B, double& L, double& H) const
{
    return Spread(*this, &CCoordinateTransform::XYZToBLH, CoordinateXYZ{X, Y, Z}, B, L, H);
}

bool CCoordinateTransform::XYZToxyh(double X, double Y, double Z, double& x, double& y, double& h) const
{
    return Spread(*this, &CCoordinateTransform::XYZToxyh, CoordinateXYZ{X, Y, Z}, x, y, h);
}

bool CCoordinateTransform::BLHToXYZ(double B, double L, double H, double& X, double& Y, double& Z) const
{
    return Spread(*this, &CCoordinateTransform::BLHToXYZ, CoordinateBLH{B, L, H}, X, Y, Z);
}

bool CCoordinateTransform::BLHToBLH(double B, double L, double H, double& toB, double& toL, double& toH) const
{
    return Spread(*this, &CCoordinateTransform::BLHToBLH, CoordinateBLH{B, L, H}, toB, toL, toH);
}

bool CCoordinateTransform::BLHToxyh(double B, double L, double H, double& x, double& y, double& h) const
{
    return Spread(*this, &CCoordinateTransform::BLHToxyh, CoordinateBLH{B, L, H}, x, y, h);
}

bool CCoordinateTransform::xyhToxyh(double x, double y, double h, double& toX, double& toY, double& toH) const
{
    return Spread(*this, &CCoordinateTransform::xyhToxyh, CoordinateXYH{x, y, h}, toX, toY, toH);
}

bool CCoordinateTransform::xyhToBLH(double x, double y, double h, double& B, double& L, double& H) const
{
    return Spread(*this, &CCoordinateTransform::xyhToBLH, CoordinateXYH{x, y, h}, B, L, H);
}

bool CCoordinateTransform::xyhToXYZ(double x, double y, double h, double& X, double& Y, double& Z) const
{
    return Spread(*this, &CCoordinateTransform::xyhToXYZ, CoordinateXYH{x, y, h}, X, Y, Z);
}

bool CCoordinateTransform::xyhToBLH_2(double x, double y, double h, double& B, double& L, double& H) const
{
    return Spread(*this, &CCoordinateTransform::xyhToBLH_2, CoordinateXYH{x, y, h}, B, L, H);
}

bool CCoordinateTransform::xyhToXYZ_2(double x, double y, double h, double& X, double& Y, double& Z) const
{
    return Spread(*this, &CCoordinateTransform::xyhToXYZ_2, CoordinateXYH{x, y, h}, X, Y, Z);
}

} // namespace cartoview
