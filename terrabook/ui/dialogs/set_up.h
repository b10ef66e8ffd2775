#pragma once

#include "terrabook/settings/config_settings.h"

#include <QDialog>

#include <array>

class QTabWidget;

namespace terrabook {

class SetUpPage;

/// Edits the settings. OK writes "Config.ini" and reads it back, so the record always says what the
/// next start will find.
class CSetUp : public QDialog {
public:
    CSetUp(ConfigSettings& settings, QWidget* parent);

    /// After OK: the target ellipsoid or the meridian is another, so all plane coordinates are.
    [[nodiscard]] bool CoordinateSystemChanged() const { return coordinateSystemChanged_; }

    void accept() override;

private:
    ConfigSettings& settings_;
    QTabWidget* tabs_;
    std::array<SetUpPage*, 3> pages_;
    bool coordinateSystemChanged_ = false;
};

} // namespace terrabook
