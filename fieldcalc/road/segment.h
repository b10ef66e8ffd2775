#pragma once

#include "geodesy/coordinates.h"

#include <optional>
#include <vector>

/// Throughout road design, lengths are metres and azimuths are radians, clockwise from north. Offsets are
/// positive to the right of the direction of travel; a positive radius or curvature turns right.
namespace fieldcalc {

/// A point and the centre line's direction beside it.
struct Pose {
    geodesy::NorthEast point;
    double azimuth = 0;
};

/// Where the perpendicular from a point meets a segment.
struct Foot {
    double distance = 0; ///< from the segment's start, never outside the segment
    double offset = 0;
    double overshoot = 0; ///< how far past an end the true foot lies: at most `Segment::endTolerance`
};

/// A piece of centre line whose curvature changes linearly: a straight, an arc or any part of a clothoid.
/// Points and feet are good to 1e-7 m.
class Segment {
public:
    /// Coordinates rounded to 0.1 mm must still find the end of a segment that they stand for.
    static constexpr double endTolerance = 0.001;

    Segment() = default;

    /// Empty for numbers that are not finite, a curve of negative length, and a spiral of dozens of turns.
    [[nodiscard]] static std::optional<Segment> Create(Pose start, double length, double startCurvature,
                                                       double endCurvature);

    [[nodiscard]] double Length() const { return length_; }
    [[nodiscard]] const Pose& Start() const { return start_; }
    [[nodiscard]] const Pose& End() const { return end_; }
    [[nodiscard]] geodesy::NorthEast Middle() const { return middle_; }

    /// The azimuth runs on from the start azimuth and is not wrapped.
    [[nodiscard]] Pose At(double distance, double offset = 0) const;

    /// The foot with the smallest offset. An arc's centre counts as lying to the right of its start.
    [[nodiscard]] std::optional<Foot> Locate(geodesy::NorthEast point) const;

    /// The foot on an arc of a point that has the centre between itself and the arc.
    [[nodiscard]] std::optional<Foot> LocateAcrossCentre(geodesy::NorthEast point) const;

    /// Points from start to end, `step` apart on a curve, but never more than a few thousand.
    [[nodiscard]] std::vector<geodesy::NorthEast> Polyline(double step) const;

private:
    /// A vector in the frame of a tangent.
    struct Local {
        double along = 0;
        double right = 0;
    };

    [[nodiscard]] static Local InFrame(Local vector, double turn);
    [[nodiscard]] Local FromStart(geodesy::NorthEast point) const;
    [[nodiscard]] double CurvatureAt(double distance) const { return curvature_ + curvatureRate_ * distance; }
    [[nodiscard]] double TurnAt(double distance) const { return CurvatureAt(distance / 2) * distance; }
    [[nodiscard]] double TurnBound() const;
    [[nodiscard]] Local ChordTo(double distance) const;
    [[nodiscard]] Local SeenFrom(double distance, Local point) const;
    [[nodiscard]] std::optional<Foot> FootAt(double distance, double offset) const;
    [[nodiscard]] std::optional<Foot> LocateOnArc(Local point) const;
    [[nodiscard]] std::optional<Foot> LocateOnSpiral(Local point) const;
    /// How far ahead of the tangent at a distance a point lies, and how far to its right.
    struct Gap {
        double distance = 0;
        double along = 0;
        double right = 0;
    };

    [[nodiscard]] Gap GapAt(double distance, Local point) const;
    void KeepNearestFootBetween(Gap from, Gap to, Local point, std::optional<Foot>& nearest) const;
    [[nodiscard]] double MostBendBetween(Gap from, Gap to) const;
    [[nodiscard]] std::optional<Foot> FootBetween(Gap behind, Gap ahead, Local point) const;

    Pose start_;
    Pose end_;
    geodesy::NorthEast middle_;
    double length_ = 0;
    double curvature_ = 0;
    double curvatureRate_ = 0;
};

/// Within -pi..pi.
[[nodiscard]] double Azimuth(geodesy::NorthEast from, geodesy::NorthEast to);
[[nodiscard]] double Distance(geodesy::NorthEast from, geodesy::NorthEast to);

/// The same direction within 0..2 pi. A full turn stays a full turn.
[[nodiscard]] double WrapAzimuth(double azimuth);

} // namespace fieldcalc
