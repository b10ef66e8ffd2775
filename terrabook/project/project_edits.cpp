#include "terrabook/project/project_edits.h"

#include "platform/binary.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "terrabook/project/project_format.h"
#include "terrabook/project/project_scan.h"

#include <algorithm>
#include <functional>

namespace terrabook {
namespace {

using platform::BinaryWriter;

/// Copies of an entity's two records, for an edit to change.
struct Records {
    EntityKind kind;
    QString name;
    bool nameIsBorrowed;
    BinaryWriter index;
    BinaryWriter entity;
};

EditResult Patch(const RecordSource& source, const std::function<EditResult(Records&)>& edit)
{
    const std::optional<QByteArray> bytes = platform::ReadFile(source.path);
    if (!bytes) {
        return EditResult::Unreadable;
    }
    const std::optional<ProjectScan> scan = ProjectScan::Of(*bytes);
    if (!scan) {
        return EditResult::FileChanged;
    }
    const auto stored =
        std::ranges::find(scan->Entities(), source.indexPosition, &StoredEntity::indexPosition);
    if (stored == scan->Entities().end() || stored->Fingerprint() != source.fingerprint) {
        return EditResult::FileChanged;
    }

    Records records{stored->kind, scan->NameOf(*stored), scan->BorrowsName(*stored),
                    BinaryWriter(stored->index.toByteArray()), BinaryWriter(stored->record.toByteArray())};
    if (const EditResult result = edit(records); result != EditResult::Done) {
        return result;
    }

    BinaryWriter file(*bytes);
    file.PutBytes(stored->indexPosition, records.index.Bytes());
    for (qsizetype offset = 0; offset < stored->record.size(); ++offset) {
        file.Put<char>(scan->FilePosition(*stored, offset), records.entity.Bytes().at(offset));
    }
    return platform::WriteFile(source.path, file.Bytes()) ? EditResult::Done : EditResult::Unwritable;
}

std::uint8_t StoredDirection(float direction)
{
    if (direction >= 1) {
        return tgs::figure::forward;
    }
    return direction <= -1 ? tgs::figure::backward : tgs::figure::undirected;
}

void PutOffsets(Records& records, const EditRequest& request)
{
    BinaryWriter& record = records.entity;
    if (records.kind == EntityKind::Point) {
        record.Put<float>(tgs::point::direction, request.direction);
        record.Put<float>(tgs::point::horizontalDistance, request.horizontalDistance);
        record.Put<float>(tgs::point::verticalDistance, request.verticalDistance);
    } else {
        record.Put<std::uint8_t>(tgs::figure::direction, StoredDirection(request.direction));
        record.Put<float>(tgs::figure::horizontalDistance, request.horizontalDistance);
        record.Put<float>(tgs::figure::verticalDistance, request.verticalDistance);
    }
}

} // namespace

QString MessageFor(EditResult result)
{
    switch (result) {
    case EditResult::Done:
        break;
    case EditResult::NotInProject:
        return "该数据不属于当前打开的工程文件，不能删除或编辑！";
    case EditResult::BadName:
        return "数据名称过长(最多59字节)或含有无法保存的字符！";
    case EditResult::BorrowedName:
        return "该数据的编号与工程文件中的其他数据重复，不能改名，数据未修改！";
    case EditResult::Unreadable:
        return "读取工程文件失败，数据未修改！";
    case EditResult::FileChanged:
        return "工程文件已被改动，请重新打开后再试！";
    case EditResult::Unwritable:
        return "写入工程文件失败，数据未修改！";
    }
    return {};
}

EditResult MarkRecordDeleted(const RecordSource& source)
{
    return Patch(source, [](Records& records) {
        records.index.Put<std::uint8_t>(tgs::index::deleted, 1);
        return EditResult::Done;
    });
}

EditResult UpdateRecord(const RecordSource& source, const EditRequest& request)
{
    return Patch(source, [&](Records& records) {
        // A name that stays keeps its bytes, even those that could not be written anew.
        if (request.name != records.name) {
            if (records.nameIsBorrowed) {
                return EditResult::BorrowedName;
            }
            if (!tgs::FitsNameField(request.name)) {
                return EditResult::BadName;
            }
            records.index.PutText(tgs::index::name, tgs::index::nameSize, request.name);
        }
        PutOffsets(records, request);
        return EditResult::Done;
    });
}

} // namespace terrabook
