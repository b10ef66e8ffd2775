#pragma once

#include "geodesy/angles.h"
#include "platform/format.h"
#include "tests/support/proj_judge.h"

#include <QStringList>

#include <array>
#include <string>

namespace fieldcalc {

/// A site 16 km across. PROJ makes its grid: a projection, then a plane similarity. Its height anomaly is
/// a tilted plane.
class ControlSite {
public:
    /// Whole minutes of latitude and longitude from 30° N on the site's meridian.
    struct Place {
        int north;
        int east;
    };

    static constexpr std::array<Place, 7> places{
        {{21, 11}, {29, 12}, {28, 20}, {22, 19}, {25, 14}, {24, 17}, {27, 16}}};
    static constexpr double gpsHeight = 65;

    explicit ControlSite(int meridian = 114, const std::string& projection = "+proj=tmerc")
        : meridian_(meridian), grid_(fmt::format("+proj=pipeline +step {} +lon_0={} +ellps=krass +x_0=500000 "
                                                 "+step +proj=helmert +x=-45 +y=120 +theta=12 +s=1.00002",
                                                 projection, meridian))
    {
    }

    [[nodiscard]] geodesy::PlanePoint Known(Place place) const
    {
        const auto [north, east] = Grid(place);
        const geodesy::NorthEast first = Grid(places.front());
        return {north, east, gpsHeight - (14.5 + 2e-5 * (north - first.north) - 3e-5 * (east - first.east))};
    }

    /// "B,L,H"
    [[nodiscard]] QString Measured(Place place) const
    {
        return platform::Format("30.{:02},{}.{:02},{}", place.north, meridian_, place.east, gpsHeight);
    }

    /// A control-point file of the first places, named P1, P2 and so on.
    [[nodiscard]] QString Library(std::size_t count = places.size()) const
    {
        QString text;
        for (std::size_t index = 0; index < count; ++index) {
            const auto [north, east, height] = Known(places.at(index));
            text += platform::Format("P{},{:.5f},{:.5f},{:.5f},{},,,Y,Y,\r\n", index + 1, north, east, height,
                                     Measured(places.at(index)));
        }
        return text;
    }

private:
    [[nodiscard]] geodesy::NorthEast Grid(Place place) const
    {
        return grid_.Forward(support::AtDegrees(30 + place.north / 60.0, meridian_ + place.east / 60.0));
    }

    int meridian_;
    support::ProjJudge grid_;
};

} // namespace fieldcalc
