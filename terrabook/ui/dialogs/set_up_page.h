#pragma once

#include "terrabook/settings/config_settings.h"
#include "terrabook/ui/controls/form_parts.h"

#include <QKeyEvent>
#include <QWidget>

namespace terrabook {

/// One tab of the settings dialog. Enter in any of its fields does nothing.
class SetUpPage : public QWidget {
public:
    SetUpPage() { UseWhiteBackground(*this); }

    /// Sets the page's own fields; false when it has refused what was typed.
    [[nodiscard]] virtual bool StoreInto(ConfigSettings& settings) const = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        event->setAccepted(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    }
};

} // namespace terrabook
