#include "platform/desktop/number_entry.h"

#include "platform/prompts.h"

#include <QLineEdit>
#include <QPointer>

namespace platform {

void RefuseEntry(QLineEdit& edit, const QString& complaint)
{
    // The message runs an event loop, in which the edit's window may close it or delete it.
    const QPointer<QLineEdit> alive = &edit;
    ShowMessage(complaint, {}, Icon::Warning);
    if (alive != nullptr) {
        SelectForRetyping(*alive);
    }
}

void SelectForRetyping(QLineEdit& edit)
{
    edit.setFocus();
    edit.selectAll();
}

bool CheckEntry(QLineEdit& edit, NumberRule rule)
{
    const QString complaint = NumberComplaint(edit.text(), rule);
    if (!complaint.isEmpty()) {
        RefuseEntry(edit, complaint);
    }
    return complaint.isEmpty();
}

} // namespace platform
