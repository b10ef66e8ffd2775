#include "cartoview/layers/raster/tile_pack.h"

#include "platform/binary.h"
#include "platform/files.h"
#include "platform/format.h"

#include <algorithm>
#include <cstdint>

namespace cartoview {
namespace {

constexpr qint64 recordSize = 16;
constexpr qsizetype sizeField = 0;
constexpr qsizetype offsetField = 8;

/// Null when it cannot be read.
std::unique_ptr<QFile> OpenFile(const QString& path)
{
    auto file = std::make_unique<QFile>(platform::FindIgnoringCase(path).value_or(path));
    return file->open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? std::move(file) : nullptr;
}

/// The bytes at even positions are XORed with a key, which shows in the first: every JPEG begins with FF.
void Unscramble(QByteArray& tile)
{
    const char key = static_cast<char>(~tile.front());
    char* bytes = tile.data();
    for (qsizetype position = 0; position < tile.size(); position += 2) {
        bytes[position] ^= key;
    }
}

} // namespace

bool CGraphicUnpack::Open(const QString& base)
{
    Close();
    const std::unique_ptr<QFile> table = OpenFile(base + ".data");
    index_ = OpenFile(base + ".sko");
    OpenParts(base);
    if (!table || !index_ || parts_.empty()) {
        Close();
        return false;
    }
    ReadTable(*table);
    buffer_.reserve(largestTile);
    return true;
}

void CGraphicUnpack::Close()
{
    *this = {};
}

bool CGraphicUnpack::AddPart(const QString& path)
{
    std::unique_ptr<QFile> file = OpenFile(path);
    if (!file) {
        return false;
    }
    const qint64 length = file->size();
    parts_.push_back({std::move(file), length});
    return true;
}

void CGraphicUnpack::OpenParts(const QString& base)
{
    if (AddPart(base + ".pack")) {
        return;
    }
    int number = 1;
    while (AddPart(platform::Format("{}.part{}.pack", base, number))) {
        ++number;
    }
}

void CGraphicUnpack::ReadTable(QFile& table)
{
    const QByteArray bytes = table.readAll();
    platform::BinaryReader reader(bytes);
    qsizetype position = 0;
    const auto next = [&] {
        const auto number = reader.Get<std::int32_t>(position);
        position += sizeof(number);
        return number;
    };

    const qint64 recordCount = index_->size() / recordSize;
    qint64 recordsUsed = 0;
    const int levelCount = next();
    for (int level = 0; level < levelCount && reader.Ok(); ++level) {
        next(); // The level's own number: its position is what counts.
        const int rowCount = next();
        std::vector<Row>& rows = levels_.emplace_back();
        for (int row = 0; row < rowCount; ++row) {
            const qint64 tileCount = std::min<qint64>(next(), recordCount - recordsUsed);
            if (!reader.Ok() || tileCount < 0) {
                return;
            }
            rows.push_back({static_cast<int>(tileCount), recordsUsed * recordSize});
            recordsUsed += tileCount;
        }
    }
}

const CGraphicUnpack::Row* CGraphicUnpack::FindRow(int level, int row) const
{
    const bool exists =
        level >= 0 && level < std::ssize(levels_) && row >= 0 && row < std::ssize(levels_[level]);
    return exists ? &levels_[level][row] : nullptr;
}

std::vector<TileId> CGraphicUnpack::ListTiles(const TileRange& range) const
{
    std::vector<TileId> tiles;
    for (int row = range.rows.begin; row < range.rows.end; ++row) {
        const Row* found = FindRow(range.level, row);
        if (found == nullptr) {
            break;
        }
        const int end = std::min(range.columns.end, found->tileCount);
        for (int column = range.columns.begin; column < end; ++column) {
            tiles.push_back({range.level, row, column});
        }
    }
    return tiles;
}

std::optional<QByteArrayView> CGraphicUnpack::ReadTile(const TileId& tile)
{
    const Row* row = FindRow(tile.level, tile.row);
    if (row == nullptr || tile.column < 0 || tile.column >= row->tileCount ||
        !index_->seek(row->firstRecord + tile.column * recordSize)) {
        return std::nullopt;
    }
    const QByteArray bytes = index_->read(recordSize);
    platform::BinaryReader record(bytes);
    const auto size = record.Get<std::int64_t>(sizeField);
    const auto offset = record.Get<std::int64_t>(offsetField);
    if (!record.Ok() || size <= 0 || size > largestTile || offset < 0) {
        return std::nullopt;
    }
    buffer_.resize(size);
    if (!ReadAt(offset)) {
        return std::nullopt;
    }
    Unscramble(buffer_);
    return buffer_;
}

bool CGraphicUnpack::ReadAt(qint64 offset)
{
    qint64 filled = 0;
    for (const Part& part : parts_) {
        if (offset >= part.length) {
            offset -= part.length;
            continue;
        }
        const qint64 wanted = std::min(buffer_.size() - filled, part.length - offset);
        if (!part.file->seek(offset) || part.file->read(buffer_.data() + filled, wanted) != wanted) {
            return false;
        }
        filled += wanted;
        if (filled == buffer_.size()) {
            return true;
        }
        offset = 0;
    }
    return false;
}

} // namespace cartoview
