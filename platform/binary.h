#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <type_traits>

/// Little-endian fields at explicit offsets. No struct is ever laid over the bytes of a file.
namespace platform {

/// A field that does not lie wholly inside the bytes reads as zero or empty and clears `Ok`, so a
/// decoder reads all its fields and asks once. The bytes must outlive the reader.
class BinaryReader {
public:
    explicit BinaryReader(QByteArrayView bytes) : bytes_(bytes) {}
    explicit BinaryReader(QByteArray&&) = delete;

    template <typename Number>
    [[nodiscard]] Number Get(qsizetype offset)
    {
        static_assert(std::is_arithmetic_v<Number>);
        const QByteArrayView field = Bytes(offset, sizeof(Number));
        return field.isEmpty() ? Number{} : qFromLittleEndian<Number>(field.data());
    }

    [[nodiscard]] QByteArrayView Bytes(qsizetype offset, qsizetype size);

    /// Code page 936 text up to the field's first NUL, or its end.
    [[nodiscard]] QString Text(qsizetype offset, qsizetype size);

    [[nodiscard]] bool Ok() const { return ok_; }

private:
    QByteArrayView bytes_;
    bool ok_ = true;
};

/// Fills a record of fixed size. A field outside it is the caller's bug and throws std::out_of_range.
class BinaryWriter {
public:
    /// A record of zeros.
    explicit BinaryWriter(qsizetype size) : bytes_(size, '\0') {}

    /// A record to be changed in some fields.
    explicit BinaryWriter(QByteArray bytes) : bytes_(std::move(bytes)) {}

    /// The type is always spelled out, `Put<std::int16_t>(4, count)`, since it decides the width.
    template <typename Number>
    void Put(qsizetype offset, std::type_identity_t<Number> value)
    {
        static_assert(std::is_arithmetic_v<Number>);
        qToLittleEndian(value, Field(offset, sizeof(Number)));
    }

    void PutBytes(qsizetype offset, QByteArrayView bytes);

    /// Code page 936 text, cut between characters so that a NUL ends it, and padded with NULs.
    void PutText(qsizetype offset, qsizetype size, QStringView text);

    [[nodiscard]] const QByteArray& Bytes() const { return bytes_; }

private:
    char* Field(qsizetype offset, qsizetype size);

    QByteArray bytes_;
};

} // namespace platform
