#pragma once

#include <QString>

namespace fieldcalc {

struct JobParameter;

enum class DcImport {
    Done,
    Missing, ///< there is no such file
    Failed,  ///< it cannot be read, or holds no complete record of a coordinate system
};

/// Takes the projection, the datum and the plane and height corrections of a field controller's DC file
/// into the job. What the file does not hold stays as it is.
[[nodiscard]] DcImport ImportDcFile(const QString& path, JobParameter& job);

} // namespace fieldcalc
