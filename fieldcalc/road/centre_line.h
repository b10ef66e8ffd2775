#pragma once

#include "fieldcalc/road/segment.h"

#include <optional>
#include <vector>

namespace fieldcalc {

/// A place given by the road instead of by coordinates.
struct Station {
    double chainage = 0;
    double offset = 0;
};

/// Both bounds are included, and may come in either order.
struct ChainageRange {
    double from = 0;
    double to = 0;

    [[nodiscard]] bool Contains(double chainage, double tolerance = 0) const;
    [[nodiscard]] bool Overlaps(ChainageRange other) const;
};

/// A segment at its place along a road.
struct Stretch {
    Segment shape;
    double startChainage = 0;

    [[nodiscard]] double EndChainage() const { return startChainage + shape.Length(); }
    [[nodiscard]] double MidChainage() const { return startChainage + shape.Length() / 2; }
    [[nodiscard]] ChainageRange Range() const { return {startChainage, EndChainage()}; }
    [[nodiscard]] geodesy::NorthEast StartPoint() const { return shape.Start().point; }
    [[nodiscard]] geodesy::NorthEast EndPoint() const { return shape.End().point; }
};

struct LocateOptions {
    std::optional<ChainageRange> limit{};
    bool acrossCentres = false; ///< an arc also answers for points on the far side of its centre
};

/// Converts between stations and coordinates. Where two stretches answer equally, the one added first does.
class CentreLine {
public:
    void Add(const Stretch& stretch) { stretches_.push_back(stretch); }

    [[nodiscard]] const std::vector<Stretch>& Stretches() const { return stretches_; }

    /// Empty more than 1 mm off the road's chainages. The azimuth is not wrapped.
    [[nodiscard]] std::optional<Pose> PointAt(Station station) const;

    /// Of all perpendiculars from the point to the road, the shortest; empty when there is none.
    [[nodiscard]] std::optional<Station> Locate(geodesy::NorthEast point,
                                                const LocateOptions& options = {}) const;

private:
    std::vector<Stretch> stretches_;
};

} // namespace fieldcalc
