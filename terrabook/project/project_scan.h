#pragma once

#include "terrabook/project/buffer.h"
#include "terrabook/project/entities.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace terrabook {

/// An entity record together with the index record that goes with it.
struct StoredEntity {
    std::uint16_t id = 0;
    EntityKind kind{}; ///< as stored, so possibly none of the three
    QByteArrayView index;
    QByteArrayView record;
    qsizetype indexPosition = 0;  ///< in the file
    qsizetype streamPosition = 0; ///< of the record, in the payloads of all data blocks joined

    [[nodiscard]] std::size_t Fingerprint() const;
};

/// Finds the records in the bytes of a project file, which must outlive it. Reading and editing both
/// go by this one scan, so they cannot disagree on where an entity is.
///
/// Blocks count by their tag and their order alone. The links, fill values and checks that they store
/// are stale in any file that was ever edited or cut.
class ProjectScan {
public:
    /// Empty when the bytes are no project: the header's check or magic, or the template's magic, is wrong.
    [[nodiscard]] static std::optional<ProjectScan> Of(QByteArrayView file);

    [[nodiscard]] std::int32_t CreationTime() const;

    /// Those not deleted, in file order.
    [[nodiscard]] const std::vector<StoredEntity>& Entities() const { return entities_; }

    /// The name in the first index record that has the entity's id.
    [[nodiscard]] QString NameOf(const StoredEntity& entity) const;

    /// That first record is not the entity's own, so a name written to its own would never show.
    [[nodiscard]] bool BorrowsName(const StoredEntity& entity) const;

    [[nodiscard]] const std::vector<QByteArrayView>& DetailBlocks() const { return detailBlocks_; }

    /// Where a byte of the entity's record is in the file. A record may go on in a distant block.
    [[nodiscard]] qsizetype FilePosition(const StoredEntity& entity, qsizetype offset) const;

private:
    explicit ProjectScan(QByteArrayView file) : file_(file) {}

    [[nodiscard]] bool ScanBlocks();
    [[nodiscard]] bool HoldsTemplate(QByteArrayView libraryBlock) const;
    void ScanIndexBlock(qsizetype blockPosition);
    void PairRecords();

    QByteArrayView file_;
    std::vector<qsizetype> indexPositions_;
    std::unordered_map<std::uint16_t, QByteArrayView> firstIndexById_;
    std::vector<qsizetype> dataBlockPositions_;
    std::vector<QByteArrayView> detailBlocks_;
    CBuffer stream_;
    std::vector<StoredEntity> entities_;
};

} // namespace terrabook
