#pragma once

#include "cartoview/export.h"

namespace cartoview {

/// A point or direction in the plane. Angles are radians from the x axis towards the y axis.
class CARTOVIEW_EXPORT CVector {
public:
    constexpr CVector() = default;
    constexpr CVector(double first, double second) : x(first), y(second) {}

    void set(double first, double second) { *this = {first, second}; }
    void setPolar(double radius, double direction);

    [[nodiscard]] double magnitude() const;

    /// From 0 to 2 pi; 0 for a vector no longer than 1e-6.
    [[nodiscard]] double angle() const;
    [[nodiscard]] double angleTo(const CVector& other) const { return (other - *this).angle(); }
    [[nodiscard]] double distanceTo(const CVector& other) const { return (*this - other).magnitude(); }
    [[nodiscard]] CVector lerp(const CVector& other, double t) const { return *this + (other - *this) * t; }

    /// In the box with these opposite corners, edges included.
    [[nodiscard]] bool isInWindow(const CVector& first, const CVector& second) const;

    // These change the vector and return its new value.
    CVector move(CVector offset) { return *this += offset; }
    CVector rotate(double turn);
    CVector rotate(CVector center, double turn) { return *this = center + (*this - center).rotate(turn); }
    CVector scale(CVector factors) { return *this = {x * factors.x, y * factors.y}; }
    CVector scale(CVector center, CVector factors)
    {
        return *this = center + (*this - center).scale(factors);
    }

    /// In the line through the two points.
    CVector mirror(CVector first, CVector second);

    [[nodiscard]] CVector operator+(const CVector& other) const { return {x + other.x, y + other.y}; }
    [[nodiscard]] CVector operator-(const CVector& other) const { return {x - other.x, y - other.y}; }
    [[nodiscard]] CVector operator-() const { return {-x, -y}; }
    [[nodiscard]] CVector operator*(double factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] CVector operator/(double divisor) const { return {x / divisor, y / divisor}; }
    CVector& operator+=(const CVector& other) { return *this = *this + other; }
    CVector& operator-=(const CVector& other) { return *this = *this - other; }
    CVector& operator*=(double factor) { return *this = *this * factor; }
    bool operator==(const CVector&) const = default;

    [[nodiscard]] static CVector minimum(const CVector& a, const CVector& b);
    [[nodiscard]] static CVector maximum(const CVector& a, const CVector& b);
    [[nodiscard]] static double dotP(const CVector& a, const CVector& b) { return a.x * b.x + a.y * b.y; }

    double x = 0;
    double y = 0;
};

} // namespace cartoview
