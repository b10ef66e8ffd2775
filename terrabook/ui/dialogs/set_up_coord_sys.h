#pragma once

#include "terrabook/ui/dialogs/set_up_page.h"

namespace terrabook {

class EllipsoidGroup;

/// The two ellipsoids and the central meridian.
class CSetUpCoordSys : public SetUpPage {
public:
    explicit CSetUpCoordSys(const ConfigSettings& settings);

    [[nodiscard]] bool StoreInto(ConfigSettings& settings) const override;

private:
    QLineEdit* name_;
    EllipsoidGroup* source_;
    EllipsoidGroup* target_;
    QLineEdit* meridian_;
};

} // namespace terrabook
