#pragma once

#include "cartoview/coordinate_transform.h"
#include "cartoview/coordinates.h"
#include "cartoview/export.h"
#include "cartoview/map_convert.h"

#include <QRectF>

#include <optional>

namespace cartoview {

/// The coordinate system of a shapefile or TAB file.
struct ShapeSystem {
    QString projectionName{};
    EllipsoidParameter ellipsoid{};

    /// Of type `Unset` for latitudes and longitudes. Its false origin is in the linear unit, and its
    /// central meridian counts from the prime meridian.
    ProjectParameter projection{.type = ProjectionType::Unset};

    QString primeMeridianName = "Greenwich";
    double primeMeridian = 0; ///< degrees east of Greenwich
    double angularUnit = 0;   ///< radians; 0 means degrees
    double linearUnit = 1;    ///< metres

    /// Without a projection: the coordinates are no angles, but survey coordinates already.
    bool isSurveyGrid = false;
};

/// Converts between a shape layer's coordinates, survey coordinates and pixels. Latitude and longitude
/// carry over from one ellipsoid to the other: there is no datum shift.
class CARTOVIEW_EXPORT CMap_ShapeConvert {
public:
    /// Both sides begin on WGS84, the shape side in degrees.
    CMap_ShapeConvert();

    /// The map's view, which is only borrowed.
    void SetConvert(const CMapConvert* view) { view_ = view; }

    void SetSurveyDestinationEllipsoid(const EllipsoidParameter& ellipsoid);
    void SetSurveyProjection(const ProjectParameter& projection);

    void SetShapeSystem(const ShapeSystem& system);
    void SetShapeDestinationEllipsoid(const EllipsoidParameter& ellipsoid);
    void SetShapeProjection(const ProjectParameter& projection);
    [[nodiscard]] const ShapeSystem& GetShapeSystem() const { return system_; }

    [[nodiscard]] Coordinate ShapeToSurvey(const Coordinate& shape) const;
    [[nodiscard]] Coordinate SurveyToShape(const Coordinate& survey) const;

    /// The survey box of the part of a shape box that the survey system places; NaN where it places none.
    [[nodiscard]] RangeData ShapeToSurvey(const RangeData& shape) const;

    /// Fits `ShapeView` to the map's view; false when there is none, or none that the shape system has.
    /// Where the view reaches beyond what the survey system places, `ShapeView` is fitted to the part within,
    /// and `Reach` tells the pixels of that part.
    [[nodiscard]] bool ResetConvert();

    /// The client rectangle's pixels whose positions the survey system places, when it does not place them
    /// all: a shape drawn beyond them would lie at a made-up place.
    [[nodiscard]] const std::optional<QRectF>& Reach() const { return reach_; }

    /// The map's view in shape coordinates. It is linear, and so exact only at the top-left and
    /// bottom-right corners: the convergence of the meridians is ignored.
    [[nodiscard]] const CMapConvert& ShapeView() const { return shapeView_; }

    [[nodiscard]] QPoint ShapeToClient(const Coordinate& shape) const
    {
        return shapeView_.WorldToClient(shape);
    }
    [[nodiscard]] Coordinate ClientToShape(QPoint pixel) const { return shapeView_.ClientToWorld(pixel); }

    /// The client rectangle in shape coordinates.
    [[nodiscard]] RangeData GetShapeRange() const;
    [[nodiscard]] ClientRect GetClientRect() const;

private:
    [[nodiscard]] bool IsProjected() const { return system_.projection.type != ProjectionType::Unset; }
    [[nodiscard]] bool IsSameSystem() const;

    [[nodiscard]] bool IsSurveyPlane() const { return IsProjected() ? IsSameSystem() : system_.isSurveyGrid; }

    /// Empty for shape coordinates that are survey coordinates already.
    [[nodiscard]] std::optional<CoordinateBLH> ShapeToGeodetic(const Coordinate& shape) const;
    [[nodiscard]] double RadiansPerUnit() const;

    ShapeSystem system_;
    CCoordinateTransform shape_; ///< in metres, from Greenwich
    CCoordinateTransform survey_;
    const CMapConvert* view_ = nullptr;
    CMapConvert shapeView_;
    std::optional<QRectF> reach_;
};

} // namespace cartoview
