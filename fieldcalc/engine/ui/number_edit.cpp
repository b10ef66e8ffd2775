#include "fieldcalc/engine/ui/number_edit.h"

#include "platform/prompts.h"

#include <cmath>
#include <cstdint>

namespace fieldcalc {
namespace {

/// Minutes and seconds at the ten decimals with which angles are printed, so that a value that
/// prints as 30.5960000000 counts as 60 seconds.
bool IsDms(double value)
{
    constexpr double unitsPerDegree = 1e10;
    constexpr std::int64_t unitsPerMinute = 100'000'000; // 0.01 of the dd.mmss number
    constexpr std::int64_t unitsPerSecond = 1'000'000;   // 0.0001
    constexpr std::int64_t sixty = 60;
    const double magnitude = std::abs(value);
    const std::int64_t units = std::llround((magnitude - std::floor(magnitude)) * unitsPerDegree);
    const std::int64_t minutes = units / unitsPerMinute;
    const std::int64_t seconds = units % unitsPerMinute / unitsPerSecond;
    return (minutes < sixty || units == static_cast<std::int64_t>(unitsPerDegree)) && seconds < sixty;
}

} // namespace

QString NumberComplaint(const QString& text, NumberRule rule)
{
    if (rule.mayBeEmpty && text.trimmed().isEmpty()) {
        return {};
    }
    const std::optional<double> number = platform::ParseNumber(text);
    if (!number) {
        return "请输入一个数字!";
    }
    if (rule.dms && !IsDms(*number)) {
        return "度分秒格式错误!";
    }
    return {};
}

void RefuseEntry(QLineEdit& edit, const QString& complaint)
{
    platform::ShowMessage(complaint, {}, platform::Icon::Warning);
    edit.setFocus();
    edit.selectAll();
}

bool CheckEntry(QLineEdit& edit, NumberRule rule)
{
    const QString complaint = NumberComplaint(edit.text(), rule);
    if (!complaint.isEmpty()) {
        RefuseEntry(edit, complaint);
    }
    return complaint.isEmpty();
}

NumberUnit DmsUnit()
{
    return {.rule = dmsRule};
}

NumberEdit::NumberEdit(const QString& name, NumberUnit unit, QWidget* parent)
    : QLineEdit(parent), unit_(std::move(unit))
{
    setObjectName(name);
    SetValue(0);
}

void NumberEdit::SetValue(double value)
{
    value_ = value;
    shown_ = unit_.show(value);
    setText(shown_);
    setCursorPosition(0);
}

double NumberEdit::Value() const
{
    if (text() == shown_) {
        return value_;
    }
    const std::optional<double> typed = platform::ParseNumber(text());
    return typed ? unit_.take(*typed) : value_;
}

bool NumberEdit::HoldsNumber() const
{
    return NumberComplaint(text(), unit_.rule).isEmpty();
}

QSize NumberEdit::sizeHint() const
{
    const int longestNumber = fontMetrics().horizontalAdvance(QStringLiteral(" -0.000123456789012345 "));
    return QLineEdit::sizeHint().expandedTo({longestNumber, 0});
}

bool CheckNumbers(const QWidget& window)
{
    for (NumberEdit* edit : window.findChildren<NumberEdit*>()) {
        if (edit->window() == window.window() && edit->isEnabled() && !edit->isReadOnly() &&
            !CheckEntry(*edit, edit->Rule())) {
            return false;
        }
    }
    return true;
}

} // namespace fieldcalc
