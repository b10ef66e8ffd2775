#include "cartoview/layers/gcd/key_numbers.h"

#include <algorithm>
#include <functional>

namespace cartoview {
namespace {

/// The order in which keys come that need no hash.
bool Precedes(std::string_view key, std::string_view other)
{
    return key.size() != other.size() ? key.size() < other.size() : key < other;
}

std::size_t HashOf(std::string_view key)
{
    return std::hash<std::string_view>()(key);
}

std::uint32_t TagOf(std::size_t hash)
{
    constexpr int tagShift = 32;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash) >> tagShift);
}

} // namespace

std::uint32_t KeyNumbers::Add(std::string_view key, std::uint32_t guess)
{
    if (IsKeyOf(guess, key)) {
        return guess;
    }
    if (!IsHashed() && (size() == 0 || Precedes(KeyOf(size() - 1), key))) {
        return Append(key);
    }
    if (2 * (std::size_t(size()) + 1) > slots_.size()) {
        Rehash();
    }
    const std::size_t hash = HashOf(key);
    Slot& slot = slots_[SlotOf(key, hash)];
    if (slot.number == none) {
        slot = {TagOf(hash), Append(key)};
    }
    return slot.number;
}

std::uint32_t KeyNumbers::Find(std::string_view key, std::uint32_t guess)
{
    if (IsKeyOf(guess, key)) {
        return guess;
    }
    if (size() == 0) {
        return none;
    }
    if (!IsHashed()) {
        Rehash();
    }
    return slots_[SlotOf(key, HashOf(key))].number;
}

std::string_view KeyNumbers::KeyOf(std::uint32_t number) const
{
    return std::string_view(keys_).substr(starts_[number], starts_[number + 1] - starts_[number]);
}

bool KeyNumbers::IsKeyOf(std::uint32_t number, std::string_view key) const
{
    return number < size() && KeyOf(number) == key;
}

std::uint32_t KeyNumbers::Append(std::string_view key)
{
    const std::uint32_t number = size();
    keys_ += key;
    starts_.push_back(keys_.size());
    return number;
}

std::size_t KeyNumbers::SlotOf(std::string_view key, std::size_t hash) const
{
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = TagOf(hash);
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots_[index];
        if (slot.number == none || (slot.tag == tag && KeyOf(slot.number) == key)) {
            return index;
        }
    }
}

void KeyNumbers::Rehash()
{
    constexpr std::size_t fewestSlots = 1024;
    std::size_t count = std::max(fewestSlots, 2 * slots_.size());
    while (count < 2 * (std::size_t(size()) + 1)) {
        count *= 2;
    }
    slots_.assign(count, Slot());
    for (std::uint32_t number = 0; number < size(); ++number) {
        const std::string_view key = KeyOf(number);
        const std::size_t hash = HashOf(key);
        slots_[SlotOf(key, hash)] = {TagOf(hash), number};
    }
}

} // namespace cartoview
