#include "terrabook/ui/controls/form_parts.h"

#include "platform/desktop/number_entry.h"
#include "platform/numbers.h"
#include "terrabook/ui/controls/xp_button.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>

namespace terrabook {

void UseWhiteBackground(QWidget& widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray); // locked numbers are still read
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLineEdit* NewEdit(const char* name, const QString& text)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    return edit;
}

QLayout* NewOkCancelRow(QDialog& dialog, const QString& okText)
{
    auto* ok = new CXpButton("ok", okText);
    auto* cancel = new CXpButton("cancel", "取消");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void Refuse(QLineEdit& edit, const QString& complaint)
{
    platform::RefuseEntry(edit, complaint);
}

std::optional<double> ReadNumber(QLineEdit& edit)
{
    if (!platform::CheckEntry(edit)) {
        return std::nullopt;
    }
    return platform::ParseNumber(edit.text());
}

} // namespace terrabook
