#pragma once

#include <QByteArray>

namespace terrabook {

/// A queue of bytes. Reading only moves a cursor, so taking a file apart costs no copies.
/// The views that it hands out last until it is next appended to, resized or cleared.
class CBuffer {
public:
    void Append(QByteArrayView bytes);

    /// Up to `count` bytes from the front, which `Read` also consumes; none when `count` exceeds the
    /// capacity.
    [[nodiscard]] QByteArrayView Peek(qsizetype count) const;
    QByteArrayView Read(qsizetype count);

    [[nodiscard]] qsizetype GetSize() const { return bytes_.size() - cursor_; }

    /// The offset of the pattern among the bytes held, or -1.
    [[nodiscard]] qsizetype Find(QByteArrayView pattern) const;

    /// The capacity is a multiple of 1024 and never shrinks. Both return the new one, or 0 when asked
    /// for less than there is; `Compact` also frees the room of the bytes that were read.
    qsizetype Reserve(qsizetype size);
    qsizetype Compact(qsizetype size);

    void Clear();

private:
    QByteArray bytes_;
    qsizetype cursor_ = 0;
    qsizetype capacity_ = 0;
};

} // namespace terrabook
