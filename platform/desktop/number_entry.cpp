#include "platform/desktop/number_entry.h"

#include "platform/prompts.h"

#include <QLineEdit>

namespace platform {

void RefuseEntry(QLineEdit& edit, const QString& complaint)
{
    ShowMessage(complaint, {}, Icon::Warning);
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
