#include "fieldcalc/engine/ui/number_edit.h"

namespace fieldcalc {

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
