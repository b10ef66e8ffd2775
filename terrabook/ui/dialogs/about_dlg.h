#pragma once

#include <QDialog>

namespace terrabook {

class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};

} // namespace terrabook
