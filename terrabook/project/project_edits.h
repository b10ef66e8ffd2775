#pragma once

#include "terrabook/project/entities.h"

/// Changes to one entity of a project file. They alter its fields and no other byte, not even the
/// checks, and leave the file as it was unless they succeed.
namespace terrabook {

struct EditRequest {
    QString name;
    float direction = 0; ///< a line or surface keeps only the sign of its whole part
    float horizontalDistance = 0;
    float verticalDistance = 0;

    bool operator==(const EditRequest&) const = default;
};

enum class EditResult {
    Done,
    NotInProject, ///< the entity was imported from another file
    BadName,
    BorrowedName, ///< the entity repeats an earlier one's id, and so goes by that one's name
    Unreadable,
    FileChanged, ///< the file no longer holds the entity as it was loaded
    Unwritable,
};

/// What to tell the user; empty for `Done`.
[[nodiscard]] QString MessageFor(EditResult result);

[[nodiscard]] EditResult MarkRecordDeleted(const RecordSource& source);
[[nodiscard]] EditResult UpdateRecord(const RecordSource& source, const EditRequest& request);

} // namespace terrabook
