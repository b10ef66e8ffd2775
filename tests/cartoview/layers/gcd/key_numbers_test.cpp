#include "cartoview/layers/gcd/key_numbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace cartoview {
namespace {

using namespace std::string_literals;

struct Keys {
    const char* name;
    std::vector<std::string> added;
};

/// Numbers given on first sight, by a plain map.
std::map<std::string, std::uint32_t> Judge(const std::vector<std::string>& keys)
{
    std::map<std::string, std::uint32_t> numbers;
    for (const std::string& key : keys) {
        numbers.try_emplace(key, static_cast<std::uint32_t>(numbers.size()));
    }
    return numbers;
}

/// "0" to "1999", so that the first hash needs more than its fewest slots; then `more`.
std::vector<std::string> ManyInOrder(std::vector<std::string> more)
{
    std::vector<std::string> keys;
    for (int key = 0; key < 2000; ++key) {
        keys.push_back(std::to_string(key));
    }
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

class KeyNumbersTest : public testing::TestWithParam<Keys> {};

// Every guess, right or wrong, and keys that were never added.
TEST_P(KeyNumbersTest, NumberKeysOnFirstSightAndFindThemAgain)
{
    const std::map<std::string, std::uint32_t> judged = Judge(GetParam().added);
    KeyNumbers numbers;
    std::uint32_t last = KeyNumbers::none;
    for (const std::string& key : GetParam().added) {
        last = numbers.Add(key, last);
        EXPECT_EQ(last, judged.at(key)) << key;
    }
    ASSERT_EQ(numbers.size(), judged.size());
    for (const auto& [key, number] : judged) {
        for (const std::uint32_t guess : {KeyNumbers::none, 0U, number, number + 1, numbers.size()}) {
            EXPECT_EQ(numbers.Find(key, guess), number) << key << " guessing " << guess;
            EXPECT_EQ(numbers.Add(key, guess), number) << key << " guessing " << guess;
        }
    }
    for (const std::string& absent : {""s, "0"s, "zz"s, "b\0"s, "10"s, "ab"s}) {
        if (!judged.contains(absent)) {
            EXPECT_EQ(numbers.Find(absent), KeyNumbers::none) << absent;
            EXPECT_EQ(numbers.Find(absent, 0), KeyNumbers::none) << absent;
        }
    }
    EXPECT_EQ(numbers.Add("later"), judged.size());
    EXPECT_EQ(numbers.Find("later"), judged.size());
}

INSTANTIATE_TEST_SUITE_P(
    InOrderAndNot, KeyNumbersTest,
    testing::Values(Keys{"Ascending", {"1", "2", "9", "10", "11", "a\0"s, "a\1"s, "100", "b\0\0"s}},
                    Keys{"RepeatedInTurn", {"", "1", "1", "2", "2", "2", "3"}},
                    Keys{"RepeatedLater", {"1", "2", "3", "4", "5", "6", "2", "7", "1", "8"}},
                    Keys{"Descending", {"c", "b", "a", "ab", "a", "ba"}},
                    Keys{"Many",
                         [] {
                             std::vector<std::string> keys;
                             for (int key = 0; key < 3000; ++key) {
                                 keys.push_back(std::to_string(key * 7 % 1009));
                             }
                             return keys;
                         }()},
                    Keys{"ManyInOrder", ManyInOrder({})},
                    Keys{"ManyInOrderThenOneBack", ManyInOrder({"7", "2000"})}),
    [](const testing::TestParamInfo<Keys>& keys) { return std::string(keys.param.name); });

} // namespace
} // namespace cartoview
