#include "fieldcalc/engine/ui/form_dialog.h"

#include "fieldcalc/engine/ui/buttons.h"
#include "platform/environment.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QRadioButton>

namespace fieldcalc {
namespace {

QBoxLayout* NewFlushLine(QWidget* holder)
{
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins({});
    return line;
}

} // namespace

FormDialog::FormDialog(const QString& title, QWidget* parent)
    : QDialog(parent), groupLines_(new QVBoxLayout), extraButtons_(new QHBoxLayout),
      ok_(NewButton("确定", "ok", [this] { accept(); })),
      cancel_(NewButton("取消", "cancel", [this] { reject(); }))
{
    setWindowTitle(title);

    auto* buttons = new QHBoxLayout;
    buttons->addLayout(extraButtons_);
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* whole = new QVBoxLayout(this);
    whole->addLayout(groupLines_, 1);
    whole->addLayout(buttons);
    ok_->setDefault(true);
}

void FormDialog::BeginGroup(const QString& title, Place place)
{
    if (groupLine_ == nullptr || place == Place::Below) {
        groupLine_ = new QHBoxLayout;
        groupLines_->addLayout(groupLine_);
    }
    form_ = new QFormLayout;
    if (title.isEmpty()) {
        groupLine_->addLayout(form_);
    } else {
        auto* frame = new QGroupBox(title);
        frame->setLayout(form_);
        groupLine_->addWidget(frame);
    }
}

NumberEdit* FormDialog::AddNumber(const QString& label, const QString& name, double& value, NumberUnit unit)
{
    auto* edit = new NumberEdit(name, std::move(unit));
    AddRow(label, edit);
    Bind({.show = [edit, &value] { edit->SetValue(value); },
          .read = [edit, &value] { value = edit->Value(); }});
    return edit;
}

QLineEdit* FormDialog::AddText(const QString& label, const QString& name, QString& value)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    AddRow(label, edit);
    BindText(edit, value);
    return edit;
}

NumberEdit* FormDialog::AddNumberText(const QString& label, const QString& name, QString& value,
                                      NumberRule rule)
{
    auto* edit = new NumberEdit(name, {.rule = rule});
    AddRow(label, edit);
    Bind({.show = [edit, &value] { edit->setText(value); },
          .read = [edit, &value] { value = edit->text().trimmed(); }});
    return edit;
}

QComboBox* FormDialog::AddCombo(const QString& label, const QString& name, const QStringList& items,
                                int& index)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->addItems(items);
    AddRow(label, combo);
    Bind({.show = [combo,
                   &index] { combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0); },
          .read = [combo, &index] { index = combo->currentIndex(); }});
    return combo;
}

QCheckBox* FormDialog::AddCheck(const QString& text, const QString& name, int& flag)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    AddRow({}, box);
    Bind({.show = [box, &flag] { box->setChecked(flag != 0); },
          .read = [box, &flag] { flag = box->isChecked() ? 1 : 0; }});
    return box;
}

QButtonGroup* FormDialog::AddRadios(const QString& name, const QStringList& texts, int& index)
{
    auto* holder = new QWidget;
    QBoxLayout* line = NewFlushLine(holder);
    auto* group = new QButtonGroup(holder);
    for (int id = 0; id < texts.size(); ++id) {
        auto* radio = new QRadioButton(texts[id]);
        radio->setObjectName(name + QString::number(id));
        group->addButton(radio, id);
        line->addWidget(radio);
    }
    AddRow({}, holder);
    Bind({.show = [group,
                   &index] { group->button(group->button(index) != nullptr ? index : 0)->setChecked(true); },
          .read = [group, &index] { index = group->checkedId(); }});
    return group;
}

QLineEdit* FormDialog::AddPath(const QString& label, const QString& name, QString& path,
                               platform::FileMode mode, const platform::FileRequest& request,
                               const QString& buttonText)
{
    constexpr int pathLetters = 40;
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMinimumWidth(pathLetters * fontMetrics().averageCharWidth());
    const auto browse = [edit, mode, request] {
        if (const auto chosen = platform::CurrentPrompts().ChooseFile(mode, request)) {
            edit->setText(*chosen);
        }
    };

    AddLine(label, {edit, NewButton(buttonText, name + "Browse", browse)});
    BindText(edit, path);
    return edit;
}

QLineEdit* FormDialog::AddOutput(const QString& label, const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    AddRow(label, edit);
    return edit;
}

void FormDialog::AddRow(const QString& label, QWidget* control)
{
    if (form_ == nullptr) {
        BeginGroup();
    }
    if (label.isEmpty()) {
        form_->addRow(control);
    } else {
        form_->addRow(label, control);
    }
    PutButtonsLastInTabOrder();
}

void FormDialog::AddLine(const QString& label, const QWidgetList& controls)
{
    auto* holder = new QWidget;
    QBoxLayout* line = NewFlushLine(holder);
    for (QWidget* control : controls) {
        line->addWidget(control);
    }
    AddRow(label, holder);
}

QPushButton* FormDialog::AddButton(const QString& text, const QString& name, std::function<void()> action)
{
    QPushButton* button = NewButton(text, name, std::move(action));
    extraButtons_->addWidget(button);
    PutButtonsLastInTabOrder();
    return button;
}

bool FormDialog::ReadControls()
{
    if (!CheckNumbers(*this)) {
        return false;
    }
    TakeControls();
    return true;
}

void FormDialog::TakeControls()
{
    for (const Binding& binding : bindings_) {
        binding.read();
    }
}

void FormDialog::ShowValues()
{
    for (const Binding& binding : bindings_) {
        binding.show();
    }
}

bool FormDialog::Run()
{
    return exec() == Accepted;
}

void FormDialog::accept()
{
    if (ReadControls()) {
        QDialog::accept();
    }
}

void FormDialog::Bind(Binding binding)
{
    binding.show();
    bindings_.push_back(std::move(binding));
}

void FormDialog::BindText(QLineEdit* edit, QString& value)
{
    Bind(
        {.show = [edit, &value] { edit->setText(value); }, .read = [edit, &value] { value = edit->text(); }});
}

/// Qt orders controls as they join the window, and the buttons were there first.
void FormDialog::PutButtonsLastInTabOrder()
{
    QWidgetList buttons;
    for (int index = 0; index < extraButtons_->count(); ++index) {
        buttons.append(extraButtons_->itemAt(index)->widget());
    }
    buttons << ok_ << cancel_;

    QWidget* last = previousInFocusChain();
    while (last != this && (last->focusPolicy() == Qt::NoFocus || buttons.contains(last))) {
        last = last->previousInFocusChain();
    }
    // Backwards, because Qt does not move a widget that already follows `last` by wrapping round.
    while (!buttons.isEmpty()) {
        setTabOrder(last, buttons.takeLast());
    }
}

} // namespace fieldcalc
