#include "terrabook/project/buffer.h"

#include <algorithm>

namespace terrabook {
namespace {

qsizetype WholePages(qsizetype size)
{
    constexpr qsizetype pageSize = 1024;
    return (size + pageSize - 1) / pageSize * pageSize;
}

} // namespace

void CBuffer::Append(QByteArrayView bytes)
{
    Reserve(GetSize() + bytes.size());
    bytes_.append(bytes);
}

QByteArrayView CBuffer::Peek(qsizetype count) const
{
    return QByteArrayView(bytes_).sliced(cursor_, count > capacity_ ? 0 : std::min(count, GetSize()));
}

QByteArrayView CBuffer::Read(qsizetype count)
{
    const QByteArrayView front = Peek(count);
    cursor_ += front.size();
    return front;
}

qsizetype CBuffer::Find(QByteArrayView pattern) const
{
    return pattern.isEmpty() ? -1 : Peek(GetSize()).indexOf(pattern);
}

qsizetype CBuffer::Reserve(qsizetype size)
{
    if (size < capacity_) {
        return 0;
    }
    capacity_ = WholePages(size);
    return capacity_;
}

qsizetype CBuffer::Compact(qsizetype size)
{
    if (size < GetSize() || WholePages(size) < capacity_) {
        return 0;
    }
    bytes_.remove(0, cursor_);
    cursor_ = 0;
    return Reserve(WholePages(size));
}

void CBuffer::Clear()
{
    bytes_.clear();
    cursor_ = 0;
}

} // namespace terrabook
