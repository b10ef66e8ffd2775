#include "fieldcalc/road/ui/road_prompts.h"

#include "platform/desktop/number_entry.h"
#include "platform/desktop/wait_cursor.h"
#include "platform/prompts.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace fieldcalc {

bool Report(const RoadResult& result)
{
    if (!result) {
        platform::ShowError(result.Message(), "提示");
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

bool CheckNoSeparators(const QList<QLineEdit*>& edits)
{
    static const QRegularExpression separator("[,\r\n]");
    for (QLineEdit* edit : edits) {
        if (edit->isEnabled() && edit->text().trimmed().contains(separator)) {
            platform::RefuseEntry(*edit, "输入内容不能包含逗号或换行!");
            return false;
        }
    }
    return true;
}

} // namespace fieldcalc
