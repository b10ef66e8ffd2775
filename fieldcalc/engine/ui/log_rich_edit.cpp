#include "fieldcalc/engine/ui/log_rich_edit.h"

namespace fieldcalc {

CLogRichEdit::CLogRichEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void CLogRichEdit::AppendLine(const QString& text)
{
    appendPlainText(text);
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

} // namespace fieldcalc
