#include "fieldcalc/transform/ui/point_prompts.h"

#include "platform/prompts.h"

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
