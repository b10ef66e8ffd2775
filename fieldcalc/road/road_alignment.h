#pragma once

#include "fieldcalc/road/road_element.h"
#include "fieldcalc/road/road_result.h"
#include "fieldcalc/road/stake_data.h"

#include <optional>
#include <vector>

namespace fieldcalc {

/// The newer computation of an element file ("新算法计算"). A spiral takes its radii from its neighbours,
/// a straight's azimuth holds as written, and a later point restarts the road at chainage 0.
class CRoadAlignment {
public:
    /// The element file, after which the stake file is named.
    void SetName(const QString& name) { name_ = name; }

    /// Reads the first 5000 lines, dropping elements without length. Fails for a file that is no element
    /// file, and when no element is left.
    RoadResult ReadFile(const QString& path);

    /// Joins each element to the one before it. After a failure the road answers nothing.
    RoadResult ChainElements();

    /// The azimuth is within 0..2 pi.
    [[nodiscard]] std::optional<Pose> ChainageToPoint(Station station) const;
    [[nodiscard]] std::optional<Station> PointToChainage(geodesy::NorthEast point) const;

    /// Builds the stakes of the chained road and writes them beside the element file, as *.dat.
    RoadResult BuildStakes(const StakeLayout& layout);

    [[nodiscard]] const std::vector<CRoadElement>& Elements() const { return elements_; }
    [[nodiscard]] const CentreLine& Line() const { return line_; }
    [[nodiscard]] const std::vector<StakeData>& Stakes() const { return stakes_; }

private:
    [[nodiscard]] bool Chain(std::size_t index);

    QString name_;
    std::vector<CRoadElement> elements_;
    CentreLine line_;
    std::vector<StakeData> stakes_;
};

} // namespace fieldcalc
