#include "fieldcalc/engine/matrix.h"

#include "platform/prompts.h"

namespace fieldcalc {

void ReportSingularMatrix()
{
    platform::ShowInformation("发生错误，不能正确计算该矩阵的逆阵!\n", "矩阵运算提示");
}

CMatrix CMatrix::Inverse() const
{
    const std::optional<Matrix> inverse = Inverted();
    if (!inverse) {
        ReportSingularMatrix();
    }
    return inverse.value_or(Matrix());
}

} // namespace fieldcalc
