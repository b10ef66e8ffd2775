#include "platform/typed_number.h"

#include "platform/dms_split.h"
#include "platform/numbers.h"

namespace platform {

QString NumberComplaint(const QString& text, NumberRule rule)
{
    if (rule.mayBeEmpty && text.trimmed().isEmpty()) {
        return {};
    }
    const std::optional<double> number = ParseNumber(text);
    if (!number) {
        return "请输入一个数字!";
    }
    if (rule.dms && !SplitDms(*number).IsAngle()) {
        return "度分秒格式错误!";
    }
    return {};
}

} // namespace platform
