#include "cartoview/layers/degree_convert.h"

#include "geodesy/angles.h"

namespace cartoview {

DegreeConvert::DegreeConvert()
{
    transform_.SetDestinationEllipsoid(transform_.GetSouceEllipsoid());
}

void DegreeConvert::SetSurveySystem(const SurveySystem& system)
{
    transform_.SetDestinationEllipsoid(system.ellipsoid);
    transform_.SetProjection(system.projection);
}

Coordinate DegreeConvert::ToSurvey(const Coordinate& degrees) const
{
    CoordinateXYH plane;
    transform_.BLHToxyh({geodesy::Radians(degrees.x), geodesy::Radians(degrees.y), 0}, plane);
    return {plane.x, plane.y};
}

Coordinate DegreeConvert::ToDegrees(const Coordinate& survey) const
{
    CoordinateBLH geodetic;
    transform_.xyhToBLH({survey.x, survey.y, 0}, geodetic);
    return {geodesy::Degrees(geodetic.B), geodesy::Degrees(geodetic.L)};
}

} // namespace cartoview
