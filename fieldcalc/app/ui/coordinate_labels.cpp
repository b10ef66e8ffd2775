#include "fieldcalc/app/ui/coordinate_labels.h"

#include "fieldcalc/engine/ui/bilingual.h"

#include <array>

namespace fieldcalc {

QStringList CoordinateLabels(CoordinateType type, platform::Language language)
{
    static constexpr std::array<std::array<Bilingual, 3>, 3> labelsByType = {{
        {{{"空间坐标X:", "Space X:"}, {"空间坐标Y", "Space Y"}, {"空间坐标Z:", "Space Z:"}}},
        {{{"大地纬度B", "B:"}, {"大地经度L:", "L:"}, {"大地高H:", "H:"}}},
        {{{"投影坐标X", "Project X:"}, {"投影坐标Y", "Project Y:"}, {"  水准高H:", "Project H:"}}},
    }};
    QStringList labels;
    for (const Bilingual& label : labelsByType.at(static_cast<std::size_t>(type))) {
        labels.append(label.In(language));
    }
    return labels;
}

QStringList JobCoordinateLabels(CoordinateType type)
{
    static const std::array<QStringList, 3> labelsByType = {{
        {"空间坐标X:", "空间坐标Y:", "空间坐标Z:"},
        {"大地纬度B:", "大地经度L:", "  大地高H:"},
        {"投影坐标X:", "投影坐标Y:", "  水准高H:"},
    }};
    return labelsByType.at(static_cast<std::size_t>(type));
}

} // namespace fieldcalc
