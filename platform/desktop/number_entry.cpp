#include "platform/desktop/number_entry.h"

#include "platform/prompts.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace platform {

void StoreOpenEditors()
{
    // Qt stores an editor when it loses the focus, or after Enter once the events have gone round, which
    // is too late for a button that a key presses without taking the focus. No window of ours keeps an
    // editor open for good (Qt cannot tell such a one from the others).
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            const QModelIndex index = view->currentIndex();
            QWidget* editor = index.isValid() ? view->indexWidget(index) : nullptr;
            QAbstractItemDelegate* delegate = index.isValid() ? view->itemDelegateForIndex(index) : nullptr;
            if (editor == nullptr || delegate == nullptr) {
                continue;
            }
            emit delegate->commitData(editor);
            emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
}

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
