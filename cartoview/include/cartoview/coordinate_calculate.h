#pragma once

#include "cartoview/coordinate_system.h"
#include "cartoview/export.h"

#include <array>
#include <vector>

namespace cartoview {

/// A control point. Each text is read as far as it is a number, and as 0 when it is none.
struct ControlCoordinateLibraryData {
    QString name{}; ///< carried for the host, never read
    QString x{};    ///< known in the plane system
    QString y{};
    QString h{};
    QString geodeticName{}; ///< carried for the host, never read
    QString B{};            ///< measured on WGS84; the angles in dd.mmss
    QString L{};
    QString H{};
    double horizontalResidual = 0; ///< NaN for a point beyond the reach of the projection
    double verticalResidual = 0;   ///< converted minus known
    bool useHorizontal = false;
    bool useVertical = false;
    double reserved = 0; ///< carried for the host, never read
};

/// What is fitted to three or more heights. With too few points, and for any other value, it is a constant.
enum class HeightFittingMode : int {
    Constant = 0,
    Plane = 1,
    Quadric = 2,   ///< from 6 points
    Automatic = 3, ///< a plane from 4 points, a quadric from 7
};

/// Only the mode is read; the rest is carried for the host.
struct ConvertCalculateParameter {
    std::array<int, 3> leadingOptions{1, 0, 0};
    HeightFittingMode heightFittingMode = HeightFittingMode::Automatic;
    std::array<int, 2> trailingOptions{};
    std::array<double, 2> limits{0.1, 0.1};
};

/// Derives the adjustments of a coordinate system from control points, by unweighted least squares.
///
/// A computation returns false when no point is flagged for it. It also does so, after showing
/// "Calculate error!" and without storing any set, when the points do not determine a solution or one
/// that it projects lies beyond the reach of the projection.
class CARTOVIEW_EXPORT CCoordinateCalculate {
public:
    CCoordinateCalculate();

    /// The system that the computations start from, and the result until one has run.
    void SetCoordinateSystem(const CCoordinateSystemParameter& system);
    [[nodiscard]] CCoordinateSystemParameter GetCalculateCoordinateSystem() const { return result_; }

    void SetConvertCalculatePar(const ConvertCalculateParameter& settings) { settings_ = settings; }
    void HeightFittingParameter_SetMode(HeightFittingMode mode) { settings_.heightFittingMode = mode; }

    // These three also update the residuals of all points in the library.

    /// Seven parameters alone, from the points that have both flags; from one or two, only the shifts.
    bool Calculate_SevernPar();

    /// Four parameters, or shifts from a single point, and a height surface or shift. The input's
    /// correction is dropped. Its other sets stay in use only `withSets`, and unless they are replaced.
    bool Calculate_HAndVPar(bool withSets);

    /// Mean shifts alone.
    bool Calculate_CorrectPar();

    /// The correction that, on top of the input's other sets, fits this point. The input loses its own.
    bool Calculate_AnotherCorrectPar(const ControlCoordinateLibraryData& point);

    bool ControlCoordinateLibrary_Add(const ControlCoordinateLibraryData& point);
    void ControlCoordinateLibrary_RemoveAll() { library_ = std::vector<ControlCoordinateLibraryData>(); }
    [[nodiscard]] int ControlCoordinateLibrary_GetSize() const { return static_cast<int>(library_.size()); }

    /// False, changing nothing, for an index out of range.
    bool ControlCoordinateLibrary_GetAt(int index, ControlCoordinateLibraryData& point) const;
    bool ControlCoordinateLibrary_SetAt(int index, const ControlCoordinateLibraryData& point);

private:
    [[nodiscard]] bool HasPoint(int index) const { return index >= 0 && index < std::ssize(library_); }
    void ResetResultToProjection();

    /// Returns its argument.
    bool UpdateResidualsIf(bool solved);

    ConvertCalculateParameter settings_;
    CCoordinateSystemParameter input_;
    CCoordinateSystemParameter result_;
    std::vector<ControlCoordinateLibraryData> library_;
};

} // namespace cartoview
