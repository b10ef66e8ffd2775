#include "fieldcalc/engine/ui/number_edit.h"

#include "platform/prompts.h"

namespace fieldcalc {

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
    return HoldsNumber() && text() != shown_ ? unit_.take(platform::LeadingNumber(text())) : value_;
}

bool NumberEdit::HoldsNumber() const
{
    return unit_.acceptsAnyText || platform::ParseNumber(text()).has_value();
}

QSize NumberEdit::sizeHint() const
{
    const int longestNumber = fontMetrics().horizontalAdvance(QStringLiteral(" -0.000123456789012345 "));
    return QLineEdit::sizeHint().expandedTo({longestNumber, 0});
}

bool CheckNumbers(const QWidget& window)
{
    for (NumberEdit* edit : window.findChildren<NumberEdit*>()) {
        if (edit->window() == window.window() && edit->isEnabled() && !edit->HoldsNumber()) {
            platform::ShowMessage("请输入一个数字!", {}, platform::Icon::Warning);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

} // namespace fieldcalc
