#pragma once

#include <QPlainTextEdit>

namespace fieldcalc {

/// A read-only log of messages.
class CLogRichEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CLogRichEdit(QWidget* parent = nullptr);

    /// Adds plain text as the last line, and scrolls to it.
    void AppendLine(const QString& text);
};

} // namespace fieldcalc
