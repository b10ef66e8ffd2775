#include "fieldcalc/road/ui/road_prompts.h"

#include "platform/desktop/wait_cursor.h"
#include "platform/prompts.h"

#include <QLineEdit>

namespace fieldcalc {

bool Report(const RoadResult& result)
{
    if (!result) {
        platform::ShowError(result.Message());
    }
    return static_cast<bool>(result);
}

bool RunAndReport(const std::function<RoadResult()>& work)
{
    RoadResult result;
    {
        const platform::WaitCursor waiting;
        result = work();
    }
    return Report(result);
}

bool CheckNoCommas(const QList<QLineEdit*>& edits)
{
    for (QLineEdit* edit : edits) {
        if (edit->isEnabled() && edit->text().contains(u',')) {
            platform::ShowMessage("输入内容不能包含逗号!", {}, platform::Icon::Warning);
            edit->setFocus();
            edit->selectAll();
            return false;
        }
    }
    return true;
}

} // namespace fieldcalc
