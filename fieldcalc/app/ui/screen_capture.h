#pragma once

namespace fieldcalc {

class CLogRichEdit;

/// Saves the primary screen as a bitmap in the home folder, named after the time, and logs its path.
/// A failure is shown instead.
void CaptureScreen(CLogRichEdit& log);

} // namespace fieldcalc
