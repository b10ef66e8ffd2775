#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

namespace cartoview {

/// Values gathered by a number from 0, each group in the order in which its values came. Values that
/// come group by group stay where they are.
template <typename Value>
class NumberedGroups {
public:
    void Add(std::uint32_t number, const Value& value)
    {
        numbers_.push_back(number);
        values_.push_back(value);
    }

    /// Ends the adding. Every number added is below `count`.
    void Finish(std::uint32_t count)
    {
        starts_.assign(std::size_t(count) + 1, 0);
        for (const std::uint32_t number : numbers_) {
            ++starts_[number + 1];
        }
        std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
        if (!std::ranges::is_sorted(numbers_)) {
            Gather();
        }
        numbers_ = {};
    }

    /// Empty for a number without values.
    [[nodiscard]] std::span<const Value> Of(std::uint32_t number) const
    {
        if (std::size_t(number) + 1 >= starts_.size()) {
            return {};
        }
        return std::span(values_).subspan(starts_[number], starts_[number + 1] - starts_[number]);
    }

private:
    void Gather()
    {
        std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
        std::vector<Value> gathered(values_.size());
        for (std::size_t index = 0; index < values_.size(); ++index) {
            gathered[next[numbers_[index]]++] = values_[index];
        }
        values_ = std::move(gathered);
    }

    std::vector<std::uint32_t> numbers_; ///< of each value, until the adding ends
    std::vector<Value> values_;
    std::vector<std::uint32_t> starts_; ///< of each group in `values_`, and the end of the last
};

} // namespace cartoview
