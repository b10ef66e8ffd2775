#pragma once

#include "platform/desktop/number_entry.h"
#include "platform/numbers.h"

#include <QLineEdit>

#include <functional>

namespace fieldcalc {

using platform::CheckEntry;
using platform::dmsRule;
using platform::NumberComplaint;
using platform::NumberRule;
using platform::RefuseEntry;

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
