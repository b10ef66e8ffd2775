#include "fieldcalc/engine/ui/tip_dlg.h"

#include "platform/lines.h"
#include "platform/prompts.h"

#include <QLabel>
#include <QPushButton>

namespace fieldcalc {

CTipDlg::CTipDlg(const QString& tipsPath, QWidget* parent)
    : FormDialog("Tip of the Day", parent), tips_(platform::ReadLines(tipsPath).value_or(QStringList())),
      tip_(new QLabel)
{
    tips_.removeIf(
        [](const QString& line) { return line.isEmpty() || QStringView(u" \t;").contains(line[0]); });

    tip_->setObjectName("tip");
    tip_->setTextFormat(Qt::PlainText);
    tip_->setWordWrap(true);
    tip_->setBackgroundRole(QPalette::Base);
    tip_->setAutoFillBackground(true);
    BeginGroup("Did you know...");
    AddRow({}, tip_);
    AddButton("&Next Tip", "nextTip", [this] { OnNextTip(); });
    CancelButton()->hide();
    OnNextTip();
}

void CTipDlg::OnNextTip()
{
    if (tips_.isEmpty()) {
        platform::ShowMessage("Trouble reading the tips file");
        return;
    }
    tip_->setText(tips_[next_]);
    next_ = (next_ + 1) % tips_.size();
}

} // namespace fieldcalc
