#include "platform/typed_number.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

const QString noNumber = "请输入一个数字!";
const QString badDms = "度分秒格式错误!";

TEST(TypedNumber, RefusesWhatIsNotWhollyANumber)
{
    struct Case {
        const char* text;
        NumberRule rule;
        QString complaint;
    };
    for (const auto& [text, rule, complaint] : {
             Case{" 12.5 ", {}, ""},
             {"-0.5", {}, ""},
             {"1e3", {}, ""},
             {"", {}, noNumber},
             {"   ", {}, noNumber},
             {"", {.mayBeEmpty = true}, ""},
             {"  ", {.mayBeEmpty = true}, ""},
             {"abc", {.mayBeEmpty = true}, noNumber},
             {"1x4", {}, noNumber},
             {"12.5m", {}, noNumber},
             {"4,5", {}, noNumber},
             {"1..2", {}, noNumber},
             {"nan", {}, noNumber},
             {"inf", {}, noNumber},
             {"0x10", {}, noNumber},
             {"1 2", {}, noNumber},
             // dd.mmss: minutes and seconds below 60, at the ten printed decimals
             {"30.5959999999", dmsRule, ""},
             {"30.59599999999", dmsRule, badDms},
             {"30.5960", dmsRule, badDms},
             {"30.6000", dmsRule, badDms},
             {"30.1560", dmsRule, badDms},
             {"30.156", dmsRule, badDms},
             {"30.15599", dmsRule, ""},
             {"30.5", dmsRule, ""},
             {"30.99", dmsRule, badDms},
             {"-23.0760", dmsRule, badDms},
             {"-23.0759", dmsRule, ""},
             {"359.5959", dmsRule, ""},
             {"3320000", dmsRule, ""},
             {"114.60", {}, ""},
             {"x", dmsRule, noNumber},
             {"", {.dms = true, .mayBeEmpty = true}, ""},
         }) {
        EXPECT_EQ(NumberComplaint(text, rule), complaint) << text;
    }
}

} // namespace
} // namespace platform
