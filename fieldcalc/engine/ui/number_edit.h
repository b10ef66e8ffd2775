#pragma once

#include "platform/numbers.h"

#include <QLineEdit>

#include <functional>

namespace fieldcalc {

/// What a typed number may look like. Every field and cell where a person types a number has one.
struct NumberRule {
    bool dms = false;        ///< dd.mmss: minutes and seconds below 60
    bool mayBeEmpty = false; ///< an empty text means no value, as the field's own meaning has it
};

inline constexpr NumberRule dmsRule{.dms = true};

/// What is wrong with a typed text by the rule: "请输入一个数字!" for a text that is not wholly a number
/// (blanks around it aside) or empty where a value is needed, "度分秒格式错误!" for a dd.mmss angle whose
/// minutes or seconds are 60 or more. Empty when nothing is.
[[nodiscard]] QString NumberComplaint(const QString& text, NumberRule rule);

/// Tells the user, then gives the edit the focus with its whole text selected.
void RefuseEntry(QLineEdit& edit, const QString& complaint);

/// Whether the edit holds a number by the rule; if not, it is refused.
[[nodiscard]] bool CheckEntry(QLineEdit& edit, NumberRule rule);

/// How a value appears to the user, such as radians in dd.mmss. By default it appears as it is, with
/// 15 significant digits.
struct NumberUnit {
    std::function<QString(double value)> show = platform::NumberText;
    std::function<double(double typed)> take = std::identity{};
    NumberRule rule{};
};

/// A value typed and shown in dd.mmss as it is.
[[nodiscard]] NumberUnit DmsUnit();

/// A line edit for one number. While its text is the one that `SetValue` put there, its value is
/// exactly the one that was set, whatever the display has rounded.
class NumberEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit NumberEdit(const QString& name, NumberUnit unit = {}, QWidget* parent = nullptr);

    void SetValue(double value);

    /// The value last set when the text is no number; `CheckNumbers` rules that out first.
    [[nodiscard]] double Value() const;
    [[nodiscard]] bool HoldsNumber() const;
    [[nodiscard]] NumberRule Rule() const { return unit_.rule; }

    [[nodiscard]] QSize sizeHint() const override;

private:
    NumberUnit unit_;
    double value_ = 0;
    QString shown_;
};

/// Whether every enabled, editable number edit of a dialog or page holds a number by its rule. If not,
/// the first that does not is refused.
[[nodiscard]] bool CheckNumbers(const QWidget& window);

} // namespace fieldcalc
