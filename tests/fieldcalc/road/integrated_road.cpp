#include "tests/fieldcalc/road/integrated_road.h"

#include "geodesy/angles.h"
#include "platform/format.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace fieldcalc {
namespace {

double Curvature(double radius)
{
    return radius == 0 ? 0 : 1 / radius;
}

} // namespace

Pose IntegratedRoad::At(Station station) const
{
    constexpr int steps = 400;
    std::complex<double> place; // north + i east
    double azimuth = start.azimuth;
    double remaining = station.chainage - startChainage;
    for (const DesignElement& element : elements) {
        const double length = std::clamp(remaining, 0.0, element.length);
        const double curvature = Curvature(element.startRadius);
        const double rate = (Curvature(element.endRadius) - curvature) / element.length;
        const auto azimuthAt = [&](double s) { return azimuth + curvature * s + rate * s * s / 2; };
        const double step = length / steps;
        for (int i = 0; i < steps && length > 0; ++i) {
            place += std::polar(step / 6, azimuthAt(i * step)) +
                     std::polar(step / 6, azimuthAt((i + 1) * step)) +
                     std::polar(step * 4 / 6, azimuthAt((i + 0.5) * step));
        }
        azimuth = azimuthAt(length);
        remaining -= length;
    }
    place += std::complex(0.0, station.offset) * std::polar(1.0, azimuth);
    return {{start.point.north + place.real(), start.point.east + place.imag()}, azimuth};
}

std::vector<double> IntegratedRoad::Joints() const
{
    std::vector<double> joints{startChainage};
    for (const DesignElement& element : elements) {
        joints.push_back(joints.back() + element.length);
    }
    return joints;
}

QString IntegratedRoad::ElementFile() const
{
    using platform::Format;
    QString text = Format("CLINE FILE V1.0(Element)\nSTART CHAINAGE,{:.4f}\nRN,road\nPT,{},{},\n",
                          startChainage, start.point.east, start.point.north);
    const std::vector<double> joints = Joints();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto [length, startRadius, endRadius] = elements[i];
        if (startRadius != endRadius) {
            const double parameter =
                std::sqrt(length / std::abs(Curvature(endRadius) - Curvature(startRadius)));
            text += Format("CL,{},{:.10f},\n", length, parameter);
        } else if (startRadius != 0) {
            text += Format("CC,{},{},\n", length, startRadius);
        } else {
            const double degrees = std::fmod(geodesy::Degrees(At({joints[i]}).azimuth) + 720, 360);
            text += Format("R.,{},{:.12f},\n", length, degrees);
        }
    }
    return text;
}

} // namespace fieldcalc
