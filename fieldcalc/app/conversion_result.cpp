#include "fieldcalc/app/conversion_result.h"

#include "fieldcalc/engine/geodetic_engine.h"

namespace fieldcalc {

ConversionResult ConversionResult::OfWriting(bool written, const QString& target)
{
    return written ? ConversionResult{} : ConversionResult{ConversionFault::Unwritable, target};
}

QString ConversionResult::Message() const
{
    switch (fault) {
    case ConversionFault::None:
        break;
    case ConversionFault::Unreadable:
        return "无法读取文件!\n" + path;
    case ConversionFault::Malformed:
        return "文件格式错误或数据不完整!\n" + path;
    case ConversionFault::Unwritable:
        return "无法写入文件!\n" + path;
    case ConversionFault::OwnSource:
        return "目标文件不能与源文件相同!\n" + path;
    case ConversionFault::BeyondZone:
        return BeyondZoneText(zoneDistance) + "\n" + path;
    }
    return {};
}

} // namespace fieldcalc
