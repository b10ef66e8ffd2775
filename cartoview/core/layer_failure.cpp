#include "cartoview/layer_failure.h"

#include <QFileInfo>

namespace cartoview {

QString DescribeFailure(const LayerFailure& failure)
{
    return QStringLiteral("无法读取 %1:%2").arg(QFileInfo(failure.path).fileName(), failure.reason);
}

} // namespace cartoview
