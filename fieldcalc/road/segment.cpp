#include "fieldcalc/road/segment.h"

#include "geodesy/angles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fieldcalc {
namespace {

using geodesy::NorthEast;

constexpr double fullTurn = 2 * geodesy::pi;

/// Radians. Bounds the work on a spiral, far beyond anything that can be built.
constexpr double maxSpiralTurn = 200;

struct QuadratureNode {
    double position;
    double weight;
};

/// The positive half of the 16-point Gauss-Legendre rule on -1..1.
constexpr std::array<QuadratureNode, 8> gaussLegendre{{
    {0.0950125098376374402, 0.1894506104550684963},
    {0.2816035507792589132, 0.1826034150449235889},
    {0.4580167776572273863, 0.1691565193950025382},
    {0.6178762444026437484, 0.1495959888165767321},
    {0.7554044083550030339, 0.1246289712555338721},
    {0.8656312023878317439, 0.0951585116824927848},
    {0.9445750230732325761, 0.0622535239386478929},
    {0.9894009349916499326, 0.0271524594117540949},
}};

int PieceCount(double turn, double turnPerPiece)
{
    return 1 + static_cast<int>(turn / turnPerPiece);
}

bool IsFinite(const Pose& pose)
{
    return geodesy::IsFinite(pose.point) && std::isfinite(pose.azimuth);
}

} // namespace

std::optional<Segment> Segment::Create(Pose start, double length, double startCurvature, double endCurvature)
{
    Segment segment;
    segment.start_ = start;
    segment.length_ = length;
    segment.curvature_ = startCurvature;
    if (endCurvature != startCurvature) {
        segment.curvatureRate_ = (endCurvature - startCurvature) / length;
        if (!std::isfinite(segment.curvatureRate_) || !(segment.TurnBound() <= maxSpiralTurn)) {
            return std::nullopt;
        }
    }
    if (length < 0 && (startCurvature != 0 || endCurvature != 0)) {
        return std::nullopt;
    }
    segment.middle_ = segment.At(length / 2).point;
    segment.end_ = segment.At(length);
    return IsFinite(segment.end_) ? std::optional(segment) : std::nullopt;
}

Pose Segment::At(double distance, double offset) const
{
    const Local chord = ChordTo(distance);
    const double turn = TurnAt(distance);
    const Local local{chord.along - offset * std::sin(turn), chord.right + offset * std::cos(turn)};
    const auto [north, east] = InFrame(local, -start_.azimuth);
    return {{start_.point.north + north, start_.point.east + east}, start_.azimuth + turn};
}

std::optional<Foot> Segment::Locate(NorthEast point) const
{
    if (!geodesy::IsFinite(point)) {
        return std::nullopt;
    }
    const Local local = FromStart(point);
    if (curvatureRate_ != 0) {
        return LocateOnSpiral(local);
    }
    return curvature_ != 0 ? LocateOnArc(local) : FootAt(local.along, local.right);
}

std::optional<Foot> Segment::LocateAcrossCentre(NorthEast point) const
{
    if (curvatureRate_ != 0 || curvature_ == 0) {
        return std::nullopt;
    }
    const double diameter = 2 / curvature_;
    const Local local = FromStart(point);
    std::optional<Foot> foot = LocateOnArc({-local.along, diameter - local.right});
    if (foot) {
        foot->offset = diameter - foot->offset;
    }
    return foot;
}

std::vector<NorthEast> Segment::Polyline(double step) const
{
    constexpr double maxSteps = 4096;
    std::vector<NorthEast> points{start_.point};
    if (curvature_ != 0 || curvatureRate_ != 0) {
        const double spacing = std::max(length_ / maxSteps, step);
        for (int i = 1; i < maxSteps && i * spacing < length_; ++i) {
            points.push_back(At(i * spacing).point);
        }
    }
    points.push_back(end_.point);
    return points;
}

/// The vector in a frame that is turned to the right by that angle.
Segment::Local Segment::InFrame(Local vector, double turn)
{
    const double cosine = std::cos(turn);
    const double sine = std::sin(turn);
    return {vector.along * cosine + vector.right * sine, vector.right * cosine - vector.along * sine};
}

Segment::Local Segment::FromStart(NorthEast point) const
{
    return InFrame({point.north - start_.point.north, point.east - start_.point.east}, start_.azimuth);
}

double Segment::TurnBound() const
{
    return std::max(std::abs(curvature_), std::abs(CurvatureAt(length_))) * std::abs(length_);
}

/// From the start to the point at that distance, in the start's frame. A spiral is integrated from its
/// own start, because the series about the clothoid's origin diverges between two close radii.
Segment::Local Segment::ChordTo(double distance) const
{
    if (curvatureRate_ == 0) {
        const double halfTurn = TurnAt(distance) / 2;
        const double chord = halfTurn == 0 ? distance : distance * (std::sin(halfTurn) / halfTurn);
        return {chord * std::cos(halfTurn), chord * std::sin(halfTurn)};
    }

    constexpr double turnPerPanel = 4;
    const int panels = PieceCount(TurnBound(), turnPerPanel);
    const double halfWidth = distance / (2 * panels);
    Local sum;
    for (int panel = 0; panel < panels; ++panel) {
        for (const QuadratureNode& node : gaussLegendre) {
            for (const double position : {-node.position, node.position}) {
                const double turn = TurnAt((2 * panel + 1 + position) * halfWidth);
                sum.along += node.weight * std::cos(turn);
                sum.right += node.weight * std::sin(turn);
            }
        }
    }
    return {sum.along * halfWidth, sum.right * halfWidth};
}

/// A point of the start's frame in the frame of the tangent at that distance. At a foot, `along` is zero.
Segment::Local Segment::SeenFrom(double distance, Local point) const
{
    const Local chord = ChordTo(distance);
    return InFrame({point.along - chord.along, point.right - chord.right}, TurnAt(distance));
}

std::optional<Foot> Segment::FootAt(double distance, double offset) const
{
    const double inside = std::max(0.0, std::min(distance, length_));
    const double overshoot = std::abs(distance - inside);
    if (!(overshoot <= endTolerance) || !std::isfinite(offset)) {
        return std::nullopt;
    }
    return Foot{inside, offset, overshoot};
}

std::optional<Foot> Segment::LocateOnArc(Local point) const
{
    constexpr double centreTolerance = 0.001;
    const double radius = 1 / std::abs(curvature_);

    // The point as seen from the centre, in radii. No step subtracts two radii, so flat arcs stay exact.
    const double forward = point.along / radius;
    const double outward = 1 - point.right * curvature_;
    const double reach = std::hypot(forward, outward);
    if (reach * radius < centreTolerance) {
        return Foot{0, radius};
    }

    double distance = std::atan2(forward, outward) * radius;
    if (distance < -endTolerance) {
        distance += fullTurn * radius;
    }
    const double squaredChord = point.along * point.along + point.right * point.right;
    return FootAt(distance, (2 * point.right - curvature_ * squaredChord) / (1 + reach));
}

std::optional<Foot> Segment::LocateOnSpiral(Local point) const
{
    constexpr double turnPerPiece = 0.25;
    const int pieces = PieceCount(TurnBound(), turnPerPiece);

    std::optional<Foot> nearest;
    Gap from = GapAt(-endTolerance, point);
    for (int piece = 1; piece <= pieces; ++piece) {
        const Gap to = GapAt(piece == pieces ? length_ + endTolerance : length_ * piece / pieces, point);
        KeepNearestFootBetween(from, to, point, nearest);
        from = to;
    }
    return nearest;
}

Segment::Gap Segment::GapAt(double distance, Local point) const
{
    const Local seen = SeenFrom(distance, point);
    return {distance, seen.along, seen.right};
}

/// Every foot between the two distances, found where the gap ahead changes sign. Along the spiral the gap
/// g changes at the rate g' = k r - 1, k the curvature and r the gap to the right, r' = -k g, and
/// g'' = k' r - k k g. A piece where g' keeps its sign holds one foot at a change of sign of g and none
/// without; one that keeps g too far from zero for g'' to bring it there holds none. Any other piece is
/// halved: it lies near a centre of curvature, where g' vanishes and two feet may lie between ends of the
/// same sign.
void Segment::KeepNearestFootBetween(Gap from, Gap to, Local point, std::optional<Foot>& nearest) const
{
    // Metres. A piece as short is taken to hold one foot at a change of sign, and none without.
    constexpr double finestPiece = 1e-6;

    const double width = to.distance - from.distance;
    const double bend = MostBendBetween(from, to);
    const double fromRate = CurvatureAt(from.distance) * from.right - 1;
    const double toRate = CurvatureAt(to.distance) * to.right - 1;
    const bool crosses = (to.along > 0) != (from.along > 0);
    const bool monotonic =
        (fromRate > 0) == (toRate > 0) && std::abs(fromRate) + std::abs(toRate) > bend * width;
    if (monotonic || width < finestPiece) {
        if (crosses) {
            const auto foot = from.along > 0 ? FootBetween(from, to, point) : FootBetween(to, from, point);
            if (foot && (!nearest || std::abs(foot->offset) < std::abs(nearest->offset))) {
                nearest = foot;
            }
        }
        return;
    }
    if (!crosses && std::min(std::abs(from.along), std::abs(to.along)) > bend * width * width / 8) {
        return;
    }
    const Gap middle = GapAt((from.distance + to.distance) / 2, point);
    KeepNearestFootBetween(from, middle, point, nearest);
    KeepNearestFootBetween(middle, to, point, nearest);
}

/// At least |g''| anywhere in the piece between the two gaps, by the rates of `KeepNearestFootBetween`.
double Segment::MostBendBetween(Gap from, Gap to) const
{
    const double width = to.distance - from.distance;
    const double curvature =
        std::max(std::abs(CurvatureAt(from.distance)), std::abs(CurvatureAt(to.distance)));
    const double curvatureRate = std::abs(curvatureRate_);
    const double endGap = std::max(std::abs(from.along), std::abs(to.along));
    const double endRight = std::max(std::abs(from.right), std::abs(to.right));
    // No point of the piece is farther from the point than this, so neither |g| nor |r| is.
    const double reach =
        (std::abs(from.along) + std::abs(from.right) + std::abs(to.along) + std::abs(to.right) + width) / 2;
    // Near a centre of curvature the point is a radius away but g stays small, and bounding |g''| by the
    // reach alone would halve such pieces down to the finest. With G and R the most of |g| and |r| in the
    // piece: R <= endRight + k G width, as r' = -k g; g strays from the line between its ends by at most
    // |g''| width^2 / 8, so G <= endGap + (|k'| R + k k G) width^2 / 8, here solved for G.
    const double share = (curvatureRate * curvature * width + curvature * curvature) * width * width / 8;
    const double mostGap =
        share < 1 ? std::min(reach, (endGap + curvatureRate * endRight * width * width / 8) / (1 - share))
                  : reach;
    const double mostRight = std::min(reach, endRight + curvature * mostGap * width);
    return curvatureRate * mostRight + curvature * curvature * mostGap;
}

/// Newton's method from where the line between the two gaps meets zero, kept by bisection between a
/// distance behind the point and one ahead of it.
std::optional<Foot> Segment::FootBetween(Gap behindGap, Gap aheadGap, Local point) const
{
    constexpr int maxSteps = 100;
    constexpr double accuracy = 1e-9;

    double behind = behindGap.distance;
    double ahead = aheadGap.distance;
    const double share = behindGap.along / (behindGap.along - aheadGap.along);
    double distance = std::isfinite(share) && share > 0 && share < 1 ? behind + share * (ahead - behind)
                                                                     : (behind + ahead) / 2;
    Local seen = SeenFrom(distance, point);
    for (int step = 0; step < maxSteps; ++step) {
        const double correction = seen.along / (1 - CurvatureAt(distance) * seen.right);
        if (std::abs(correction) < accuracy || std::abs(ahead - behind) < accuracy) {
            break;
        }
        (seen.along > 0 ? behind : ahead) = distance;
        distance += correction;
        if (!((distance - behind) * (distance - ahead) < 0)) {
            distance = (behind + ahead) / 2;
        }
        seen = SeenFrom(distance, point);
    }
    return FootAt(distance, seen.right);
}

double Azimuth(NorthEast from, NorthEast to)
{
    return std::atan2(to.east - from.east, to.north - from.north);
}

double Distance(NorthEast from, NorthEast to)
{
    const double north = to.north - from.north;
    const double east = to.east - from.east;
    return std::sqrt(north * north + east * east);
}

double WrapAzimuth(double azimuth)
{
    if (azimuth >= 0 && azimuth <= fullTurn) {
        return azimuth;
    }
    return azimuth - fullTurn * std::floor(azimuth / fullTurn);
}

} // namespace fieldcalc
