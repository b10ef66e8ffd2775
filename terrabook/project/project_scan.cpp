#include "terrabook/project/project_scan.h"

#include "platform/binary.h"
#include "terrabook/project/project_format.h"

#include <QHashFunctions>

namespace terrabook {

using platform::BinaryReader;

std::size_t StoredEntity::Fingerprint() const
{
    return qHash(record, qHash(index));
}

std::optional<ProjectScan> ProjectScan::Of(QByteArrayView file)
{
    ProjectScan scan(file);
    if (!tgs::CheckBlockFcs(file) || !tgs::HasMagic(file, tgs::header::magic) || !scan.ScanBlocks()) {
        return std::nullopt;
    }
    scan.PairRecords();
    return scan;
}

std::int32_t ProjectScan::CreationTime() const
{
    return BinaryReader(file_).Get<std::int32_t>(tgs::header::creationTime);
}

QString ProjectScan::NameOf(const StoredEntity& entity) const
{
    return BinaryReader(firstIndexById_.at(entity.id)).Text(tgs::index::name, tgs::index::nameSize);
}

bool ProjectScan::BorrowsName(const StoredEntity& entity) const
{
    return firstIndexById_.at(entity.id).data() != entity.index.data();
}

qsizetype ProjectScan::FilePosition(const StoredEntity& entity, qsizetype offset) const
{
    const qsizetype position = entity.streamPosition + offset;
    return dataBlockPositions_.at(position / tgs::block::payloadSize) + tgs::block::payload +
           position % tgs::block::payloadSize;
}

bool ProjectScan::ScanBlocks()
{
    using namespace tgs;
    bool libraryPassed = false;
    for (qsizetype position = block::size; position + block::size <= file_.size(); position += block::size) {
        const QByteArrayView bytes = file_.sliced(position, block::size);
        if (bytes.startsWith(block::indexTag)) {
            ScanIndexBlock(position);
        } else if (bytes.startsWith(block::dataTag)) {
            dataBlockPositions_.push_back(position);
            stream_.Append(bytes.sliced(block::payload, block::payloadSize));
        } else if (bytes.startsWith(block::detailTag)) {
            detailBlocks_.push_back(bytes);
        } else if (bytes.startsWith(block::libraryTag) && !libraryPassed) {
            if (!HoldsTemplate(bytes)) {
                return false;
            }
            libraryPassed = true;
            position += library::size - block::size;
        }
    }
    return true;
}

/// Only the library block that the header names has the signature before its template.
bool ProjectScan::HoldsTemplate(QByteArrayView libraryBlock) const
{
    const bool named = BinaryReader(libraryBlock).Get<std::int16_t>(tgs::block::number) ==
                       BinaryReader(file_).Get<std::int16_t>(tgs::header::libraryBlock);
    const qsizetype start = named ? tgs::library::featureTemplate : tgs::block::payload;
    return tgs::HasMagic(libraryBlock.sliced(start), tgs::library::templateMagic);
}

void ProjectScan::ScanIndexBlock(qsizetype blockPosition)
{
    for (qsizetype slot = 0; slot < tgs::index::perBlock; ++slot) {
        const qsizetype position = blockPosition + tgs::block::payload + slot * tgs::index::size;
        const QByteArrayView index = file_.sliced(position, tgs::index::size);
        if (const auto id = BinaryReader(index).Get<std::uint16_t>(tgs::index::id); id != 0) {
            indexPositions_.push_back(position);
            firstIndexById_.try_emplace(id, index);
        }
    }
}

/// The n-th index record goes with the n-th entity record, whether it is deleted or not.
void ProjectScan::PairRecords()
{
    qsizetype streamPosition = 0;
    for (const qsizetype indexPosition : indexPositions_) {
        BinaryReader record(stream_.Peek(tgs::entity::size));
        const bool isSurface = EntityKind{record.Get<std::uint8_t>(tgs::entity::kind)} == EntityKind::Surface;
        const qsizetype size = isSurface ? tgs::entity::surfaceSize : tgs::entity::size;
        if (stream_.GetSize() < size) {
            return;
        }
        const StoredEntity entity{.id = record.Get<std::uint16_t>(tgs::entity::id),
                                  .kind = EntityKind{record.Get<std::int16_t>(tgs::entity::kind)},
                                  .index = file_.sliced(indexPosition, tgs::index::size),
                                  .record = stream_.Read(size),
                                  .indexPosition = indexPosition,
                                  .streamPosition = streamPosition};
        streamPosition += size;

        BinaryReader index(entity.index);
        if (index.Get<std::uint16_t>(tgs::index::id) == entity.id &&
            index.Get<std::uint8_t>(tgs::index::deleted) == 0) {
            entities_.push_back(entity);
        }
    }
}

} // namespace terrabook
