#pragma once

#include <QString>

namespace platform {

/// What a number that a person types may look like.
struct NumberRule {
    bool dms = false;        ///< an angle in dd.mmss, whose minutes and seconds are below 60
    bool mayBeEmpty = false; ///< an empty text means no value, as the field's own meaning has it
};

inline constexpr NumberRule dmsRule{.dms = true};

/// What is wrong with a typed text by the rule: "请输入一个数字!" for a text that is not wholly a number
/// (blanks around it aside) or is empty where a value is needed, "度分秒格式错误!" for a dd.mmss angle
/// whose minutes or seconds are 60 or more at the ten decimals with which angles are printed. Empty
/// when nothing is wrong.
[[nodiscard]] QString NumberComplaint(const QString& text, NumberRule rule = {});

} // namespace platform
