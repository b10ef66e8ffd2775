#pragma once

#include "fieldcalc/road/road_result.h"

#include <QList>

#include <functional>

class QLineEdit;

namespace fieldcalc {

/// Tells the user of a failure. True on success.
bool Report(const RoadResult& result);

/// The same for work that is done under the wait cursor.
bool RunAndReport(const std::function<RoadResult()>& work);

/// Whether the enabled ones of these edits are free of commas and of line breaks within the text, which
/// would split a road file's field or line. If not, the user is told and taken to the first that has one.
[[nodiscard]] bool CheckNoSeparators(const QList<QLineEdit*>& edits);

} // namespace fieldcalc
