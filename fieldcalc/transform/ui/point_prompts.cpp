#include "fieldcalc/transform/ui/point_prompts.h"

#include "fieldcalc/engine/ui/skipped_lines_text.h"
#include "platform/prompts.h"

#include <array>

namespace fieldcalc {

bool BreaksField(const QString& text)
{
    return text.contains(u',') || text.contains(u'\n');
}

bool CheckPointName(const QString& name)
{
    const bool storable = !BreaksField(name);
    if (!storable) {
        platform::ShowInformation("点名中不能有逗号或换行!", "信息提示");
    }
    return storable;
}

QString SkippedPointsText(const SkippedLines& skipped)
{
    const std::array<SkipReason, lineFaultCount> reasons = {
        SkipReason{"非点位", skipped.For(LineFault::NotAPoint)},
        SkipReason{"数字格式错误", skipped.For(LineFault::BadNumber)},
        SkipReason{"度分秒格式错误", skipped.For(LineFault::BadDms)},
        SkipReason{"超出投影带范围", skipped.For(LineFault::BeyondZone)},
    };
    return SkippedLinesText(skipped.count, skipped.first, reasons);
}

void ShowSaved()
{
    platform::ShowInformation("数据保存完毕!", "信息提示:");
}

void ShowReadFailure(const QString& path)
{
    platform::ShowError("读文件失败!\n" + path);
}

void ShowWriteFailure(const QString& path)
{
    platform::ShowError("写文件失败!\n" + path);
}

} // namespace fieldcalc
