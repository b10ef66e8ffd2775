#include "fieldcalc/road/alignment_stakes.h"

#include "platform/format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fieldcalc {
namespace {

struct Joint {
    ElementKind before;
    ElementKind after;
    const char* label;
};

constexpr std::array<Joint, 6> joints{{
    {ElementKind::Arc, ElementKind::Straight, "YZ"},
    {ElementKind::Spiral, ElementKind::Straight, "HZ"},
    {ElementKind::Straight, ElementKind::Arc, "ZY"},
    {ElementKind::Spiral, ElementKind::Arc, "HY"},
    {ElementKind::Straight, ElementKind::Spiral, "ZH"},
    {ElementKind::Arc, ElementKind::Spiral, "YH"},
}};

class StakeSetter {
public:
    StakeSetter(const StakeLayout& layout, double origin) : layout_(layout), origin_(origin) {}

    void Set(const QString& name, const CRoadElement& element, double chainage)
    {
        stakes_.push_back(MakeStake(name, chainage, element.PointAt({chainage, layout_.offset}).value()));
    }

    /// A joint without a label of its own repeats the name of the stake before it.
    [[nodiscard]] QString NameJoint(ElementKind before, ElementKind after)
    {
        for (std::size_t i = 0; i < joints.size(); ++i) {
            if (joints[i].before == before && joints[i].after == after) {
                return platform::Format("{}-{:02}", joints[i].label, ++jointCounts_[i]);
            }
        }
        return stakes_.empty() ? QString() : stakes_.back().name;
    }

    void SetNumberedStakes(const CRoadElement& element)
    {
        // After a point, the chainage may have jumped ahead of the series.
        step_ = std::max(step_, std::floor((element.startChainage - origin_) / layout_.interval));
        const double middle = element.startChainage + element.length / 2;
        for (; NextChainage() < element.endChainage; ++step_) {
            const double chainage = NextChainage();
            if (element.kind == ElementKind::Arc && chainage > middle && middle > stakes_.back().chainage) {
                Set("QZ", element, middle);
            }
            if (element.startChainage - chainage < Segment::endTolerance) {
                Set(QString::number(++number_), element, chainage);
            }
        }
    }

    [[nodiscard]] std::vector<StakeData> Take() { return std::move(stakes_); }

private:
    [[nodiscard]] double NextChainage() const { return origin_ + step_ * layout_.interval; }

    StakeLayout layout_;
    double origin_;
    double step_ = 1;
    int number_ = 0;
    std::array<int, joints.size()> jointCounts_{};
    std::vector<StakeData> stakes_;
};

} // namespace

std::optional<std::vector<StakeData>> AlignmentStakes(std::span<const CRoadElement> elements,
                                                      const StakeLayout& layout)
{
    if (elements.empty() || !IsStakeable(elements.front().startChainage)) {
        return std::nullopt;
    }
    const double start = elements.front().startChainage;
    const bool rounded = layout.mode == StakeMode::RoundedStart;
    StakeSetter setter(layout, rounded ? RoundedChainage(start, layout.interval) : start);

    const CRoadElement* last = nullptr;
    for (std::size_t i = 1; i < elements.size(); ++i) {
        const CRoadElement& element = elements[i];
        if (element.kind == ElementKind::Point) {
            continue;
        }
        const bool startsRoad = i == 1 && element.kind == ElementKind::Straight;
        const QString name = startsRoad ? "QD" : setter.NameJoint(elements[i - 1].kind, element.kind);
        setter.Set(name, element, element.startChainage);
        setter.SetNumberedStakes(element);
        last = &element;
    }
    if (last != nullptr) {
        setter.Set("ZD", *last, last->endChainage);
    }
    return setter.Take();
}

} // namespace fieldcalc
