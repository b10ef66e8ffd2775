#include "geodesy/solvers.h"

#include "geodesy/matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace geodesy {
namespace {

constexpr double coincidenceRadius = 1e-6;

template <typename Item, typename Function>
double Mean(std::span<const Item> items, Function valueOf)
{
    double sum = 0;
    for (const Item& item : items) {
        sum += valueOf(item);
    }
    return sum / static_cast<double>(items.size());
}

template <typename Item>
NorthEast Centre(std::span<const Item> items, NorthEast Item::*position)
{
    return {Mean(items, [&](const Item& item) { return (item.*position).north; }),
            Mean(items, [&](const Item& item) { return (item.*position).east; })};
}

NorthEast Difference(NorthEast point, NorthEast origin)
{
    return {point.north - origin.north, point.east - origin.east};
}

CartesianPoint Difference(CartesianPoint point, CartesianPoint origin)
{
    return {point.x - origin.x, point.y - origin.y, point.z - origin.z};
}

bool Coincide(std::span<const PlanePair> pairs, NorthEast PlanePair::*side)
{
    const NorthEast centre = Centre(pairs, side);
    return std::ranges::all_of(pairs, [&](const PlanePair& pair) {
        const auto [north, east] = Difference(pair.*side, centre);
        return std::hypot(north, east) <= coincidenceRadius;
    });
}

/// An overdetermined linear system, filled row by row.
class Equations {
public:
    Equations(std::size_t count, std::size_t unknowns) : design_(count, unknowns), observed_(count) {}

    /// Factors beyond the number of unknowns are left out.
    void Add(std::initializer_list<double> factors, double observed)
    {
        for (std::size_t col = 0; col < design_.GetCols(); ++col) {
            design_.SetAt(count_, col, std::data(factors)[col]);
        }
        observed_.SetAt(count_++, 0, observed);
    }

    [[nodiscard]] std::optional<Matrix> Solve() const
    {
        const Matrix transposed = design_.Transpose();
        const std::optional<Matrix> inverse = transposed.Multiply(design_).Inverted();
        if (!inverse) {
            return std::nullopt;
        }
        // Normal equations square the condition number; solving again for the residuals wins that back.
        const Matrix first = inverse->Multiply(transposed.Multiply(observed_));
        const Matrix residuals = Sum(observed_, design_.Multiply(first).Scale(-1));
        return Sum(first, inverse->Multiply(transposed.Multiply(residuals)));
    }

private:
    static Matrix Sum(Matrix column, const Matrix& other)
    {
        for (std::size_t row = 0; row < column.GetRows(); ++row) {
            column.SetAt(row, 0, column.GetAt(row, 0) + other.GetAt(row, 0));
        }
        return column;
    }

    Matrix design_;
    Matrix observed_;
    std::size_t count_ = 0;
};

SevenParameters MeanShift(std::span<const CartesianPair> pairs)
{
    return {.dx = Mean(pairs, [](const CartesianPair& pair) { return pair.target.x - pair.source.x; }),
            .dy = Mean(pairs, [](const CartesianPair& pair) { return pair.target.y - pair.source.y; }),
            .dz = Mean(pairs, [](const CartesianPair& pair) { return pair.target.z - pair.source.z; })};
}

} // namespace

std::optional<FourParameters> FitFourParameters(std::span<const PlanePair> pairs)
{
    if (pairs.empty() || Coincide(pairs, &PlanePair::source) || Coincide(pairs, &PlanePair::target)) {
        return std::nullopt;
    }
    const NorthEast sourceCentre = Centre(pairs, &PlanePair::source);
    const NorthEast targetCentre = Centre(pairs, &PlanePair::target);
    double dot = 0;
    double cross = 0;
    double spread = 0;
    for (const PlanePair& pair : pairs) {
        const NorthEast source = Difference(pair.source, sourceCentre);
        const NorthEast target = Difference(pair.target, targetCentre);
        dot += source.north * target.north + source.east * target.east;
        cross += source.north * target.east - source.east * target.north;
        spread += source.north * source.north + source.east * source.east;
    }
    const FourParameters turn{.rotation = std::atan2(cross, dot), .scale = std::hypot(dot, cross) / spread};
    if (!std::isnormal(turn.scale)) {
        return std::nullopt;
    }
    const NorthEast shift = Difference(targetCentre, turn.Apply(sourceCentre));
    return FourParameters{shift.north, shift.east, turn.rotation, turn.scale};
}

std::optional<SevenParameters> FitSevenParameters(std::span<const CartesianPair> pairs)
{
    if (pairs.empty()) {
        return std::nullopt;
    }
    const SevenParameters shift = MeanShift(pairs);
    if (pairs.size() < 3) {
        return shift;
    }

    const CartesianPoint centre{Mean(pairs, [](const CartesianPair& pair) { return pair.source.x; }),
                                Mean(pairs, [](const CartesianPair& pair) { return pair.source.y; }),
                                Mean(pairs, [](const CartesianPair& pair) { return pair.source.z; })};
    const double radius = std::sqrt(Mean(pairs, [&](const CartesianPair& pair) {
        const auto [x, y, z] = Difference(pair.source, centre);
        return x * x + y * y + z * z;
    }));

    Equations equations(3 * pairs.size(), 7);
    for (const CartesianPair& pair : pairs) {
        const CartesianPoint offset = Difference(pair.source, centre);
        const double x = offset.x / radius;
        const double y = offset.y / radius;
        const double z = offset.z / radius;
        const CartesianPoint moved = Difference(pair.target, pair.source);
        equations.Add({1, 0, 0, x, 0, -z, y}, moved.x);
        equations.Add({0, 1, 0, y, z, 0, -x}, moved.y);
        equations.Add({0, 0, 1, z, -y, x, 0}, moved.z);
    }
    const std::optional<Matrix> solution = equations.Solve();
    if (!solution) {
        return std::nullopt;
    }

    SevenParameters result{.wx = solution->GetAt(4, 0) / radius,
                           .wy = solution->GetAt(5, 0) / radius,
                           .wz = solution->GetAt(6, 0) / radius,
                           .scale = solution->GetAt(3, 0) / radius};
    const CartesianPoint centreMoved = Difference(result.Apply(centre), centre);
    result.dx = solution->GetAt(0, 0) - centreMoved.x;
    result.dy = solution->GetAt(1, 0) - centreMoved.y;
    result.dz = solution->GetAt(2, 0) - centreMoved.z;
    return result;
}

std::optional<HeightSurface> FitHeightSurface(std::span<const HeightSample> samples, SurfaceShape shape)
{
    if (samples.empty()) {
        return std::nullopt;
    }
    HeightSurface surface{.origin = Centre(samples, &HeightSample::position)};
    if (shape == SurfaceShape::Constant) {
        surface.coefficients[0] = Mean(samples, [](const HeightSample& sample) { return sample.value; });
        return surface;
    }

    const double radius = std::sqrt(Mean(samples, [&](const HeightSample& sample) {
        const auto [north, east] = Difference(sample.position, surface.origin);
        return north * north + east * east;
    }));
    const std::size_t unknowns = shape == SurfaceShape::Plane ? 3 : 6;
    Equations equations(samples.size(), unknowns);
    for (const HeightSample& sample : samples) {
        const NorthEast offset = Difference(sample.position, surface.origin);
        const double north = offset.north / radius;
        const double east = offset.east / radius;
        equations.Add({1, north, east, north * north, east * east, north * east}, sample.value);
    }
    const std::optional<Matrix> solution = equations.Solve();
    if (!solution) {
        return std::nullopt;
    }

    const double area = radius * radius;
    const std::array<double, 6> units{1, radius, radius, area, area, area};
    for (std::size_t i = 0; i < unknowns; ++i) {
        surface.coefficients[i] = solution->GetAt(i, 0) / units[i];
    }
    return surface;
}

} // namespace geodesy
