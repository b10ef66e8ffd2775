#pragma once

#include "terrabook/ui/dialogs/set_up_page.h"

#include <utility>
#include <vector>

class QCheckBox;

namespace terrabook {

class CButtonColor;

/// What the map shows, and in which colours.
class CSetUpView : public SetUpPage {
public:
    explicit CSetUpView(const ConfigSettings& settings);

    [[nodiscard]] bool StoreInto(ConfigSettings& settings) const override;

private:
    using Flag = bool ConfigSettings::*;
    using Color = QColor ConfigSettings::*;

    QCheckBox* NewCheckBox(const char* name, const QString& text, Flag flag);
    CButtonColor* NewSwatch(const char* name, Color color);
    QWidget* NewColorGroup();
    void ShowColors(const ConfigSettings& settings);

    std::vector<std::pair<QCheckBox*, Flag>> checkBoxes_;
    std::vector<std::pair<CButtonColor*, Color>> swatches_;
};

} // namespace terrabook
