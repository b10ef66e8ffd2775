#include "fieldcalc/transform/ui/point_prompts.h"

#include "platform/format.h"
#include "platform/prompts.h"

#include <QStringList>

#include <algorithm>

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

QString SkippedLinesText(qint64 count, std::span<const qint64> firstLines)
{
    constexpr std::size_t mostListed = 100;
    QStringList numbers;
    for (const qint64 line : firstLines.first(std::min(firstLines.size(), mostListed))) {
        numbers.append(QString::number(line));
    }
    if (count > numbers.size()) {
        numbers.append("...");
    }
    return platform::Format("已跳过{}行,行号: {}", count, numbers.join(", "));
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
