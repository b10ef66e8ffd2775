#pragma once

#include <QStringList>

namespace fieldcalc {

class CPrintJob;

/// Prints the lines of a field-job report on numbered pages, as one document of a job that has been
/// started. False when the device refuses.
[[nodiscard]] bool PrintReport(const QStringList& lines, CPrintJob& job);

} // namespace fieldcalc
