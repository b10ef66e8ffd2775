#pragma once

#include "fieldcalc/engine/ellipsoid_entry.h"
#include "fieldcalc/engine/projections/equal_area.h"
#include "fieldcalc/engine/projections/oblique_mercator.h"
#include "fieldcalc/engine/projections/spherical.h"
#include "fieldcalc/engine/projections/transverse_mercator.h"
#include "geodesy/lambert.h"
#include "geodesy/mercator.h"

#include <optional>
#include <vector>

namespace fieldcalc {

/// The parameters of an ellipsoidal stereographic projection.
struct StereoRecord {
    /// Any other kind projects nothing: the angles are only multiplied by the axis.
    enum Kind : int { Oblique = 0, Double = 1 };

    double semiMajorAxis = 0;
    double inverseFlattening = 0;
    geodesy::Origin origin{};
    int kind = Oblique;
};

/// One module for each projection, each with parameters of its own that start as defaults on WGS84.
///
/// Angles are radians, and `f` is the flattening itself. A `Set` returns the flags that the module's
/// class describes; any flag leaves the module as it was.
class CProjectionEngine {
public:
    using LatLon = geodesy::LatLon;
    using NorthEast = geodesy::NorthEast;
    using Projected = geodesy::Outcome<NorthEast>;
    using Unprojected = geodesy::Outcome<LatLon>;

    CProjectionEngine();

    /// The standard ellipsoids, and last the row that stands for the user's own.
    [[nodiscard]] static const std::vector<EllipsoidEntry>& EllipsoidTable();

    /// Writes the standard rows to "ellipsoid.elp" in the program folder unless that holds something, as
    /// the application does at start. Constructing either engine does so, once in a process.
    static void PublishEllipsoidTable();
    static void PublishEllipsoidTableOnce();

    [[nodiscard]] static std::optional<NorthEast> StereoForward(const StereoRecord& record, LatLon point);
    [[nodiscard]] static std::optional<LatLon> StereoInverse(const StereoRecord& record, NorthEast point);

    int SetTransverseMercator(double a, double f, const geodesy::Origin& origin);
    Projected TransverseMercatorForward(LatLon point) const { return transverseMercator_->Forward(point); }
    Unprojected TransverseMercatorInverse(NorthEast point) const
    {
        return transverseMercator_->Inverse(point);
    }

    /// The value is the scale factor that follows from the origin's latitude.
    geodesy::Outcome<double> SetMercator(double a, double f, const geodesy::Origin& origin);
    Projected MercatorForward(LatLon point) const { return mercator_->Forward(point); }
    Unprojected MercatorInverse(NorthEast point) const { return mercator_->Inverse(point); }

    int SetLambert1(double a, double f, const geodesy::Origin& origin);
    Projected Lambert1Forward(LatLon point) const { return lambert1_->Forward(point); }
    Unprojected Lambert1Inverse(NorthEast point) const { return lambert1_->Inverse(point); }

    /// The checked form also holds the origin's latitude to the limit of the parallels.
    int SetLambert2(double a, double f, const geodesy::Origin& origin, geodesy::StandardParallels parallels);
    int SetLambert2Checked(double a, double f, const geodesy::Origin& origin,
                           geodesy::StandardParallels parallels);
    Projected Lambert2Forward(LatLon point) const { return lambert2_->Forward(point); }
    Unprojected Lambert2Inverse(NorthEast point) const { return lambert2_->Inverse(point); }

    int SetObliqueMercator(double a, double f, const geodesy::Origin& origin, LatLon first, LatLon second);
    Projected ObliqueMercatorForward(LatLon point) const { return obliqueMercator_->Forward(point); }
    Unprojected ObliqueMercatorInverse(NorthEast point) const { return obliqueMercator_->Inverse(point); }

    int SetAlbers(double a, double f, const geodesy::Origin& origin, geodesy::StandardParallels parallels);
    Projected AlbersForward(LatLon point) const { return albers_->Forward(point); }
    Unprojected AlbersInverse(NorthEast point) const { return albers_->Inverse(point); }

    int SetCylindricalEqualArea(double a, double f, const geodesy::Origin& origin);
    Projected CylindricalEqualAreaForward(LatLon point) const { return equalArea_->Forward(point); }
    Unprojected CylindricalEqualAreaInverse(NorthEast point) const { return equalArea_->Inverse(point); }

    int SetTransverseCylindricalEqualArea(double a, double f, const geodesy::Origin& origin);
    Projected TransverseCylindricalEqualAreaForward(LatLon point) const
    {
        return transverseEqualArea_->Forward(point);
    }
    Unprojected TransverseCylindricalEqualAreaInverse(NorthEast point) const
    {
        return transverseEqualArea_->Inverse(point);
    }

    int SetEquidistantCylindrical(double a, double f, const geodesy::Origin& origin);
    Projected EquidistantCylindricalForward(LatLon point) const { return equidistant_->Forward(point); }
    Unprojected EquidistantCylindricalInverse(NorthEast point) const { return equidistant_->Inverse(point); }

    int SetAzimuthalEquidistant(double a, double f, const geodesy::Origin& origin);
    Projected AzimuthalEquidistantForward(LatLon point) const { return azimuthal_->Forward(point); }
    Unprojected AzimuthalEquidistantInverse(NorthEast point) const { return azimuthal_->Inverse(point); }

    int SetOrthographic(double a, double f, const geodesy::Origin& origin);
    Projected OrthographicForward(LatLon point) const { return orthographic_->Forward(point); }
    Unprojected OrthographicInverse(NorthEast point) const { return orthographic_->Inverse(point); }

    int SetStereographic(double a, double f, const geodesy::Origin& origin);
    Projected StereographicForward(LatLon point) const { return stereographic_->Forward(point); }
    Unprojected StereographicInverse(NorthEast point) const { return stereographic_->Inverse(point); }

private:
    // None is empty after construction.
    std::optional<TransverseMercator> transverseMercator_;
    std::optional<geodesy::Mercator> mercator_;
    std::optional<geodesy::Lambert> lambert1_;
    std::optional<geodesy::Lambert> lambert2_;
    std::optional<ObliqueMercator> obliqueMercator_;
    std::optional<Albers> albers_;
    std::optional<CylindricalEqualArea> equalArea_;
    std::optional<TransverseCylindricalEqualArea> transverseEqualArea_;
    std::optional<EquidistantCylindrical> equidistant_;
    std::optional<AzimuthalEquidistant> azimuthal_;
    std::optional<Orthographic> orthographic_;
    std::optional<SphericalStereographic> stereographic_;
};

} // namespace fieldcalc
