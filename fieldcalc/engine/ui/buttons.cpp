#include "fieldcalc/engine/ui/buttons.h"

#include "platform/desktop/guarded_application.h"

namespace fieldcalc {

QPushButton* NewButton(const QString& text, const QString& name, std::function<void()> action,
                       QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, platform::Guarded(std::move(action)));
    return button;
}

} // namespace fieldcalc
