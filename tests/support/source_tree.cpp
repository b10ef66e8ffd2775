#include "tests/support/source_tree.h"

namespace support {

QString SourcePath(const QString& relativePath)
{
    return SUITE_SOURCE_FOLDER "/" + relativePath;
}

} // namespace support
