#pragma once

#include "cartoview/coordinate_system.h"
#include "cartoview/export.h"

#include <memory>

namespace cartoview {

class ProjectionCore;

/// Converts between earth-centred, geodetic and plane coordinates. From source to destination:
///
///     seven parameters → projection → four parameters → correction → height fitting → vertical balancing
///
/// Without seven parameters, latitudes and longitudes pass unchanged between the two ellipsoids. Until a
/// projection is set, every point is projected to (0, 0).
///
/// A value: copies are cheap and independent, and converting changes nothing. A conversion returns false
/// when the projection refuses its parameters or the point; the position that it gives is then NaN.
class CARTOVIEW_EXPORT CCoordinateTransform {
public:
    /// From WGS84 to 北京54.
    CCoordinateTransform();

    /// This form keeps the name.
    void SetSouceEllipsoid(double a, double inverseFlattening);
    void SetSouceEllipsoid(const EllipsoidParameter& ellipsoid) { source_ = ellipsoid; }
    [[nodiscard]] EllipsoidParameter GetSouceEllipsoid() const { return source_; }

    /// This form empties the name.
    void SetDestinationEllipsoid(double a, double inverseFlattening);
    void SetDestinationEllipsoid(const EllipsoidParameter& ellipsoid);
    [[nodiscard]] EllipsoidParameter GetDestinationEllipsoid() const { return destination_; }

    void SetProjection(ProjectionType type, double falseNorthing, double falseEasting, double centralMeridian,
                       double scale, double standardParallel1, double standardParallel2,
                       double originLatitude, double projectionHeight);
    void SetProjection(const ProjectParameter& projection);
    [[nodiscard]] ProjectParameter GetProjection() const { return projection_; }

    void SetSevenParameter(bool use, double dX, double dY, double dZ, double rX, double rY, double rZ,
                           double m);
    void SetSevenParameter(const SevenParameter& seven) { seven_ = seven; }
    [[nodiscard]] SevenParameter GetSevenParameter() const { return seven_; }

    void SetFourParameter(bool use, double northShift, double eastShift, double rotation, double scale,
                          double originNorth, double originEast);
    void SetFourParameter(const FourParameter& four) { four_ = four; }
    [[nodiscard]] FourParameter GetFourParameter() const { return four_; }

    void SetCorrectPar(bool use, double northShift, double eastShift, double heightShift);
    void SetCorrectPar(const CorrectParameter& correction) { correction_ = correction; }
    [[nodiscard]] CorrectParameter GetCorrectPar() const { return correction_; }

    void SetHeightFittingPar(int mode, double a0, double a1, double a2, double a3, double a4, double a5,
                             double originNorth, double originEast);
    void SetHeightFittingPar(const HeightFittingParameter& fitting) { heightFitting_ = fitting; }
    [[nodiscard]] HeightFittingParameter GetHeightFittingPar() const { return heightFitting_; }

    void SetVerticalBalancingPar(bool use, int reserved, double originNorth, double originEast, double shift,
                                 double northSlope, double eastSlope);
    void SetVerticalBalancingPar(const VerticalBalancingParameter& balancing) { balancing_ = balancing; }
    [[nodiscard]] VerticalBalancingParameter GetVerticalBalancingPar() const { return balancing_; }

    // From the source to the destination

    void XYZToXYZ(CoordinateXYZ& point) const;
    bool XYZToBLH(CoordinateXYZ from, CoordinateBLH& to) const;
    bool XYZToxyh(CoordinateXYZ from, CoordinateXYH& to) const;
    bool BLHToXYZ(CoordinateBLH from, CoordinateXYZ& to) const;
    bool BLHToBLH(CoordinateBLH from, CoordinateBLH& to) const;
    bool BLHToxyh(CoordinateBLH from, CoordinateXYH& to) const;

    /// The plane and height adjustments alone.
    bool xyhToxyh(CoordinateXYH from, CoordinateXYH& to) const;

    // Back to the source, each step undone exactly

    bool xyhToBLH(CoordinateXYH from, CoordinateBLH& to) const;
    bool xyhToXYZ(CoordinateXYH from, CoordinateXYZ& to) const;

    // For parameter sets that lead away from the plane: the adjustments and the seven parameters are
    // applied, not undone.

    /// Ends on the source ellipsoid.
    bool xyhToBLH_2(CoordinateXYH from, CoordinateBLH& to) const;

    /// The source ellipsoid takes no part.
    bool xyhToXYZ_2(CoordinateXYH from, CoordinateXYZ& to) const;

    // The same with single numbers

    void XYZToXYZ(double& X, double& Y, double& Z) const;
    bool XYZToBLH(double X, double Y, double Z, double& B, double& L, double& H) const;
    bool XYZToxyh(double X, double Y, double Z, double& x, double& y, double& h) const;
    bool BLHToXYZ(double B, double L, double H, double& X, double& Y, double& Z) const;
    bool BLHToBLH(double B, double L, double H, double& toB, double& toL, double& toH) const;
    bool BLHToxyh(double B, double L, double H, double& x, double& y, double& h) const;
    bool xyhToxyh(double x, double y, double h, double& toX, double& toY, double& toH) const;
    bool xyhToBLH(double x, double y, double h, double& B, double& L, double& H) const;
    bool xyhToXYZ(double x, double y, double h, double& X, double& Y, double& Z) const;
    bool xyhToBLH_2(double x, double y, double h, double& B, double& L, double& H) const;
    bool xyhToXYZ_2(double x, double y, double h, double& X, double& Y, double& Z) const;

private:
    [[nodiscard]] CoordinateXYH Adjusted(CoordinateXYH point) const;
    [[nodiscard]] CoordinateXYH Unadjusted(CoordinateXYH point) const;

    /// What height fitting and vertical balancing together add at a point.
    [[nodiscard]] double HeightChange(double x, double y) const;

    EllipsoidParameter source_;
    EllipsoidParameter destination_;
    ProjectParameter projection_;
    std::shared_ptr<const ProjectionCore> core_; ///< made anew when either of the two above changes
    SevenParameter seven_;
    FourParameter four_;
    CorrectParameter correction_;
    HeightFittingParameter heightFitting_;
    VerticalBalancingParameter balancing_;
};

} // namespace cartoview
