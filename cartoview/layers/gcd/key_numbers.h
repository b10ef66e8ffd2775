#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace cartoview {

/// Numbers byte strings from 0 in the order in which they first come, and finds them again.
///
/// A GCD load spends most of its time here, and its IDs mostly come in order. So a guess of the number is
/// tried first, and the keys are hashed only once a guess fails or a key comes out of order. In order,
/// each key is longer than the one before, or as long and greater, and so is new without a search.
class KeyNumbers {
public:
    static constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

    /// The key's number, a new one for a key not seen before.
    std::uint32_t Add(std::string_view key, std::uint32_t guess = none);

    /// `none` for a key that was never added. Hashes the keys if the guess fails and they are not hashed yet.
    [[nodiscard]] std::uint32_t Find(std::string_view key, std::uint32_t guess = none);

    /// The guess for the key after that of `number`, for keys that come in order: the first for `none`.
    [[nodiscard]] static std::uint32_t After(std::uint32_t number) { return number == none ? 0 : number + 1; }

    [[nodiscard]] std::uint32_t size() const { return static_cast<std::uint32_t>(starts_.size() - 1); }

private:
    struct Slot {
        std::uint32_t tag = 0;       ///< the high half of the key's hash
        std::uint32_t number = none; ///< none while the slot is empty
    };

    [[nodiscard]] std::string_view KeyOf(std::uint32_t number) const;
    [[nodiscard]] bool IsKeyOf(std::uint32_t number, std::string_view key) const;
    std::uint32_t Append(std::string_view key);

    [[nodiscard]] bool IsHashed() const { return !slots_.empty(); }

    /// The slot of the key, or the empty one where it would go.
    [[nodiscard]] std::size_t SlotOf(std::string_view key, std::size_t hash) const;

    /// Hashes every key anew, with room for one more.
    void Rehash();

    std::string keys_;                      ///< one after the other, by number
    std::vector<std::size_t> starts_ = {0}; ///< of each key in `keys_`, and the end of the last
    std::vector<Slot> slots_;               ///< by hash, at most half in use; empty until needed
};

} // namespace cartoview
