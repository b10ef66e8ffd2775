#pragma once

#include "fieldcalc/transform/point_transform.h"
#include "platform/prompts.h"

namespace fieldcalc {

[[nodiscard]] inline platform::Message RefusalMessage(TransformRefusal refusal)
{
    if (refusal == TransformRefusal::SameType) {
        return {"同一椭球系不可进行同类型转换!", "信息提示:", platform::Icon::Error};
    }
    return {"不同椭球系的坐标变换必须打开工程文件!", "信息提示:", platform::Icon::Information};
}

} // namespace fieldcalc
