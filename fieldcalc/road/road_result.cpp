#include "fieldcalc/road/road_result.h"

#include "fieldcalc/engine/geodetic_engine.h"
#include "platform/format.h"

namespace fieldcalc {

QString RoadResult::Message() const
{
    switch (fault) {
    case RoadFault::None:
        break;
    case RoadFault::Computation:
        return "线路计算错误!";
    case RoadFault::Format:
        return platform::Format("线路文件格式错误! 第{}行\n", line) + path;
    case RoadFault::Interval:
        return "桩距间隔太小，请重新输入!";
    case RoadFault::Unreadable:
        return "无法读取文件!\n" + path;
    case RoadFault::Unwritable:
        return "无法写入文件!\n" + path;
    case RoadFault::OwnSource:
        return "结果文件与源文件同名，请更改源文件的扩展名!\n" + path;
    case RoadFault::UnknownKind:
        return "线路文件的扩展名应为rod或ip!\n" + path;
    case RoadFault::NotOnTheGlobe:
        return "无法按当前工程参数求得经纬度，未生成结果文件!";
    case RoadFault::BeyondZone:
        return BeyondZoneText(zoneDistance);
    case RoadFault::SpiralWithoutRadius:
        return platform::Format("{} 第{}行\n", spiralWithoutRadiusText, line) + path;
    }
    return {};
}

} // namespace fieldcalc
