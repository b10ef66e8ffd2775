#include "terrabook/project/project_writer.h"

#include "platform/binary.h"
#include "platform/cp936.h"
#include "terrabook/project/project_format.h"

#include <algorithm>
#include <vector>

namespace terrabook {
namespace {

using platform::BinaryWriter;

constexpr std::int16_t libraryBlockNumber = 1;
constexpr std::int16_t firstFreeBlockNumber = 3;

void PutShort(BinaryWriter& bytes, qsizetype offset, qsizetype value)
{
    bytes.Put<std::int16_t>(offset, static_cast<std::int16_t>(value));
}

/// Stores the check of everything before it.
void Seal(BinaryWriter& bytes, qsizetype checkOffset)
{
    bytes.Put<std::uint16_t>(checkOffset,
                             tgs::ComputeFcs16(QByteArrayView(bytes.Bytes()).first(checkOffset)));
}

BinaryWriter PointRecord(const CPointInfo& point, qsizetype id)
{
    BinaryWriter record(tgs::entity::size);
    PutShort(record, tgs::entity::id, id);
    PutShort(record, tgs::entity::kind, static_cast<qsizetype>(EntityKind::Point));
    record.Put<std::int32_t>(tgs::entity::duration, point.duration);
    record.Put<std::int32_t>(tgs::entity::time, point.time);
    record.Put<double>(tgs::entity::latitude, point.latitude);
    record.Put<double>(tgs::entity::longitude, point.longitude);
    record.Put<float>(tgs::entity::height, static_cast<float>(point.height));
    record.Put<std::int32_t>(tgs::point::alwaysOne, 1);
    record.Put<float>(tgs::point::accuracy, point.accuracy);
    record.Put<float>(tgs::point::pdop, point.pdop);
    record.Put<float>(tgs::point::accuracyCopy, point.accuracy);
    record.Put<std::int32_t>(tgs::point::satellites, point.satellites);
    return record;
}

QByteArray LibraryBlock(QByteArrayView featureTemplate)
{
    BinaryWriter library(tgs::library::size);
    library.PutBytes(0, tgs::block::libraryTag);
    PutShort(library, tgs::block::number, libraryBlockNumber);
    library.PutBytes(tgs::library::signature, tgs::library::signatureBytes);
    library.PutBytes(tgs::library::featureTemplate, featureTemplate);
    return library.Bytes();
}

/// Spreads points over text, data and index blocks, which are numbered as they come to be needed.
class BlockLayout {
public:
    BlockLayout()
    {
        Open(text_);
        Open(data_);
        Open(index_);
    }

    void Add(const CPointInfo& point, qsizetype id)
    {
        BinaryWriter record = PointRecord(point, id);
        AddTexts(point.name, record);
        Seal(record, tgs::point::check);

        BinaryWriter index(tgs::index::size);
        PutShort(index, tgs::index::id, id);
        index.Put<std::uint8_t>(tgs::index::isPoint, 1);
        PutShort(index, tgs::index::dataBlock, data_.number);
        PutShort(index, tgs::index::dataOffset, data_.position);
        index.PutText(tgs::index::name, tgs::index::nameSize, point.name);

        AddRecord(record.Bytes());
        AddIndex(index);
    }

    [[nodiscard]] QByteArray Header(std::int32_t creationTime) const
    {
        BinaryWriter header(tgs::block::size);
        header.PutBytes(0, tgs::header::magic);
        PutShort(header, tgs::header::alwaysFour, 4);
        PutShort(header, tgs::header::alwaysOne, 1);
        PutShort(header, tgs::header::indexBlockCount, index_.count);
        PutShort(header, tgs::header::libraryBlock, libraryBlockNumber);
        PutShort(header, tgs::header::firstTextBlock, firstFreeBlockNumber);
        PutShort(header, tgs::header::firstDataBlock, firstFreeBlockNumber + 1);
        PutShort(header, tgs::header::firstIndexBlock, firstFreeBlockNumber + 2);
        header.Put<std::int32_t>(tgs::header::creationTime, creationTime);
        Seal(header, tgs::block::check);
        return header.Bytes();
    }

    [[nodiscard]] QByteArray SealedBlocks()
    {
        QByteArray bytes;
        for (BinaryWriter& block : blocks_) {
            Seal(block, tgs::block::check);
            bytes += block.Bytes();
        }
        return bytes;
    }

private:
    /// The block of one kind that is being filled.
    struct Cursor {
        QByteArrayView tag;
        bool chained = false;
        qsizetype number = 0;
        qsizetype position = 0;
        qsizetype count = 0; ///< of the blocks of this kind
    };

    BinaryWriter& Block(const Cursor& cursor) { return blocks_.at(cursor.number - firstFreeBlockNumber); }

    void Open(Cursor& cursor)
    {
        const qsizetype number = firstFreeBlockNumber + std::ssize(blocks_);
        BinaryWriter block(tgs::block::size);
        block.PutBytes(0, cursor.tag);
        PutShort(block, tgs::block::number, number);
        if (cursor.chained && cursor.count > 0) {
            PutShort(block, tgs::block::previous, cursor.number);
            PutShort(Block(cursor), tgs::block::next, number);
        }
        blocks_.push_back(std::move(block));
        cursor.number = number;
        cursor.position = tgs::block::payload;
        ++cursor.count;
    }

    void Write(Cursor& cursor, QByteArrayView bytes)
    {
        Block(cursor).PutBytes(cursor.position, bytes);
        cursor.position += bytes.size();
    }

    void AddTexts(const QString& name, BinaryWriter& record)
    {
        constexpr qsizetype alignment = 4;
        constexpr QByteArrayView classText("Point\0\0", 8);
        QByteArray nameText = platform::EncodeCp936(name);
        nameText.append(alignment - nameText.size() % alignment, '\0');
        if (text_.position + nameText.size() + classText.size() > tgs::block::check) {
            Open(text_);
        }
        PutShort(record, tgs::point::nameBlock, text_.number);
        PutShort(record, tgs::point::nameOffset, text_.position - tgs::block::payload);
        Write(text_, nameText);
        PutShort(record, tgs::point::classBlock, text_.number);
        PutShort(record, tgs::point::classOffset, text_.position - tgs::block::payload);
        Write(text_, classText);
        PutShort(Block(text_), tgs::block::fill, text_.position - tgs::block::payload);
    }

    /// A record that runs over into a new block moves the fill value of neither.
    void AddRecord(QByteArrayView record)
    {
        const qsizetype fitting = std::min(record.size(), tgs::block::payloadEnd - data_.position);
        Write(data_, record.first(fitting));
        if (fitting == record.size()) {
            PutShort(Block(data_), tgs::block::fill, data_.position);
        } else {
            Open(data_);
            Write(data_, record.sliced(fitting));
        }
    }

    void AddIndex(BinaryWriter& record)
    {
        const auto recordsInBlock = [this] {
            return (index_.position - tgs::block::payload) / tgs::index::size;
        };
        if (recordsInBlock() == tgs::index::perBlock) {
            Open(index_);
        }
        record.Put<std::int32_t>(tgs::index::ownBlock, static_cast<std::int32_t>(index_.number));
        Write(index_, record.Bytes());
        PutShort(Block(index_), tgs::block::fill, recordsInBlock());
    }

    std::vector<BinaryWriter> blocks_;
    Cursor text_{.tag = tgs::block::textTag};
    Cursor data_{.tag = tgs::block::dataTag, .chained = true};
    Cursor index_{.tag = tgs::block::indexTag, .chained = true};
};

} // namespace

bool IsFeatureTemplate(QByteArrayView bytes)
{
    return tgs::HasMagic(bytes, tgs::library::templateMagic) &&
           bytes.size() <= tgs::library::size - tgs::library::featureTemplate;
}

QByteArray ComposeProject(std::span<const CPointInfo> points, QByteArrayView featureTemplate,
                          std::int32_t creationTime)
{
    BlockLayout layout;
    qsizetype id = 0;
    for (const CPointInfo& point : points) {
        layout.Add(point, ++id);
    }
    return layout.Header(creationTime) + LibraryBlock(featureTemplate) + layout.SealedBlocks();
}

} // namespace terrabook
