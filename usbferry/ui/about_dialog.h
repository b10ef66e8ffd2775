#pragma once

#include <QDialog>

namespace usbferry {

class AboutDialog : public QDialog {
public:
    /// Shows the icon of `parent`.
    explicit AboutDialog(QWidget& parent);
};

} // namespace usbferry
