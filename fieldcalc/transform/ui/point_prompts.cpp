#include "fieldcalc/transform/ui/point_prompts.h"

#include "platform/prompts.h"

namespace fieldcalc {

bool CheckPointName(const QString& name)
{
    const bool storable = !name.contains(u',') && !name.contains(u'\n');
    if (!storable) {
        platform::ShowInformation("点名中不能有逗号或换行!", "信息提示");
    }
    return storable;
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
