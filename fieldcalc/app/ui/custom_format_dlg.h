#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"

namespace fieldcalc {

/// Lists a job's custom formats. Formats cannot be added here: nothing that is entered is kept.
class CCustomFormatDlg : public FormDialog {
public:
    explicit CCustomFormatDlg(const QString& jobPath, QWidget* parent = nullptr);

private:
    void AddFormatList(const QString& path);

    QString name_ = "格式名称";
    QString description_ = "自定义格式";
    QString extension_ = "dat";
    QString layoutText_;
    int separator_ = 0;
    int item_ = 0;
};

} // namespace fieldcalc
