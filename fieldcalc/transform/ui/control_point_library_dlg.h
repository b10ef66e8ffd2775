#pragma once

#include "fieldcalc/engine/ui/form_dialog.h"
#include "fieldcalc/transform/control_point_file.h"

#include <vector>

namespace fieldcalc {

class ReportList;

/// An editor of control-point files. Only "保存" writes the points.
class CControlPointLibraryDlg : public FormDialog {
public:
    explicit CControlPointLibraryDlg(QWidget* parent = nullptr);

private:
    void OnOpen();
    void OnNew();
    void OnSave();
    void OnAdd();
    void OnModify();
    void OnDelete();

    void SetPath(const QString& path);
    void RefreshList();

    ReportList* list_;
    std::vector<ControlPoint> points_;
    QString path_;
};

} // namespace fieldcalc
