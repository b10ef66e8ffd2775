#pragma once

#include <array>
#include <cmath>
#include <cstddef>

namespace geodesy {

/// c0 + c1 x + c2 x² + ...
template <typename... Higher>
[[nodiscard]] constexpr double Polynomial([[maybe_unused]] double x, double constant, Higher... higher)
{
    if constexpr (sizeof...(higher) == 0) {
        return constant;
    } else {
        return constant + x * Polynomial(x, higher...);
    }
}

/// c0 sin 2x + c1 sin 4x + ..., by Clenshaw's recurrence from the sine and cosine of x.
template <std::size_t Terms>
[[nodiscard]] constexpr double SineSeries(const std::array<double, Terms>& coefficients, double sine,
                                          double cosine)
{
    const double twiceCos2x = 2 * (cosine - sine) * (cosine + sine);
    double current = 0;
    double previous = 0;
    for (std::size_t i = Terms; i-- > 0;) {
        const double next = coefficients[i] + twiceCos2x * current - previous;
        previous = current;
        current = next;
    }
    return 2 * sine * cosine * current;
}

template <std::size_t Terms>
[[nodiscard]] double SineSeries(const std::array<double, Terms>& coefficients, double x)
{
    return SineSeries(coefficients, std::sin(x), std::cos(x));
}

} // namespace geodesy
