#pragma once

#include "platform/numbers.h"

#include <QLineEdit>

#include <functional>

namespace fieldcalc {

/// How a value appears to the user, such as radians in dd.mmss. By default it appears as it is, with
/// 15 significant digits.
struct NumberUnit {
    std::function<QString(double value)> show = platform::NumberText;
    std::function<double(double typed)> take = std::identity{};
    bool acceptsAnyText = false; ///< then a text counts as the number that it starts with, or 0
};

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

    [[nodiscard]] QSize sizeHint() const override;

private:
    NumberUnit unit_;
    double value_ = 0;
    QString shown_;
};

/// Whether every enabled number edit of a dialog or page holds a number. If not, the user is told
/// and taken to the first that does not.
[[nodiscard]] bool CheckNumbers(const QWidget& window);

} // namespace fieldcalc
