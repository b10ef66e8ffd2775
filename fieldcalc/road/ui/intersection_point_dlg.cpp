#include "fieldcalc/road/ui/intersection_point_dlg.h"

#include "fieldcalc/road/intersection_rows.h"
#include "fieldcalc/road/ui/road_prompts.h"

#include <QPushButton>

namespace fieldcalc {

CIntersectionPointDlg::CIntersectionPointDlg(const QString& line, bool inner, QWidget* parent)
    : FormDialog("交点输入", parent), cells_(IntersectionCells(line)), inner_(inner)
{
    auto cell = cells_.begin();
    AddText("交点名称：", "name", *cell++);
    // The ends of a road have no curve, and only the first point needs a chainage.
    constexpr NumberRule optional{.mayBeEmpty = true};
    AddNumberText("X坐标(北): ", "north", *cell++);
    AddNumberText("Y坐标(东): ", "east", *cell++);
    AddNumberText("左缓曲长: ", "entryLength", *cell++, optional);
    AddNumberText("半径: ", "radius", *cell++, optional);
    AddNumberText("右缓曲长: ", "exitLength", *cell++, optional);
    AddNumberText("桩号", "chainage", *cell, optional);
    OkButton()->setText("插入");
    CancelButton()->setText("退出");
}

void CIntersectionPointDlg::accept()
{
    // A text that is no number is told so first, and is no missing radius.
    if (!CheckNoSeparators(findChildren<QLineEdit*>()) || !CheckNumbers(*this)) {
        return;
    }
    const auto text = [this](const char* name) { return findChild<QLineEdit*>(name)->text(); };
    const QStringList typed{{}, {}, {}, text("entryLength"), text("radius"), text("exitLength")};
    if (inner_ && HasSpiralWithoutRadius(typed)) {
        RefuseEntry(*findChild<QLineEdit*>("radius"), spiralWithoutRadiusText);
        return;
    }
    FormDialog::accept();
}

} // namespace fieldcalc
