#pragma once

#include "terrabook/ui/dialogs/set_up_page.h"

class QComboBox;

namespace terrabook {

/// The units of the side bars.
class CSetUpUnit : public SetUpPage {
public:
    explicit CSetUpUnit(const ConfigSettings& settings);

    [[nodiscard]] bool StoreInto(ConfigSettings& settings) const override;

private:
    QComboBox* length_;
    QComboBox* angle_;
    QComboBox* height_;
    QComboBox* area_;
};

} // namespace terrabook
