#include "terrabook/ui/dialogs/dlg_edit_data.h"

#include "platform/format.h"
#include "terrabook/ui/controls/form_parts.h"

#include <QFormLayout>
#include <QLineEdit>

#include <cmath>
#include <limits>

namespace terrabook {
namespace {

/// Shows the shortest text that reads back as the same float, so a field left alone changes nothing.
QLineEdit* NewFloatEdit(const char* name, float value)
{
    return NewEdit(name, platform::Format("{}", value));
}

bool ReadFloat(QLineEdit& edit, float& value)
{
    const std::optional<double> number = ReadNumber(edit);
    if (!number) {
        return false;
    }
    if (std::abs(*number) > std::numeric_limits<float>::max()) {
        Refuse(edit, "数值超出范围！");
        return false;
    }
    value = static_cast<float>(*number);
    return true;
}

} // namespace

CDlgEditData::CDlgEditData(const EditRequest& values, QWidget* parent)
    : QDialog(parent), values_(values), name_(NewEdit("name", values.name)),
      direction_(NewFloatEdit("direction", values.direction)),
      horizontalDistance_(NewFloatEdit("horizontalDistance", values.horizontalDistance)),
      verticalDistance_(NewFloatEdit("verticalDistance", values.verticalDistance))
{
    setWindowTitle("编辑数据");
    name_->setMinimumWidth(30 * fontMetrics().horizontalAdvance(u'0'));

    auto* form = new QFormLayout(this);
    form->setSizeConstraint(QLayout::SetFixedSize);
    form->addRow("名称:", name_);
    form->addRow("方向:", direction_);
    form->addRow("水平距离:", horizontalDistance_);
    form->addRow("垂直距离:", verticalDistance_);
    form->addRow(NewOkCancelRow(*this));
}

void CDlgEditData::accept()
{
    values_.name = name_->text();
    if (ReadFloat(*direction_, values_.direction) &&
        ReadFloat(*horizontalDistance_, values_.horizontalDistance) &&
        ReadFloat(*verticalDistance_, values_.verticalDistance)) {
        QDialog::accept();
    }
}

} // namespace terrabook
