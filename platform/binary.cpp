#include "platform/binary.h"

#include "platform/cp936.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

bool LiesInside(QByteArrayView bytes, qsizetype offset, qsizetype size)
{
    return offset >= 0 && size >= 0 && size <= bytes.size() - offset;
}

} // namespace

QByteArrayView BinaryReader::Bytes(qsizetype offset, qsizetype size)
{
    if (!LiesInside(bytes_, offset, size)) {
        ok_ = false;
        return {};
    }
    return bytes_.sliced(offset, size);
}

QString BinaryReader::Text(qsizetype offset, qsizetype size)
{
    const QByteArrayView field = Bytes(offset, size);
    return DecodeCp936({field.begin(), std::find(field.begin(), field.end(), '\0')});
}

void BinaryWriter::PutBytes(qsizetype offset, QByteArrayView bytes)
{
    std::copy(bytes.begin(), bytes.end(), Field(offset, bytes.size()));
}

void BinaryWriter::PutText(qsizetype offset, qsizetype size, QStringView text)
{
    PutBytes(offset, EncodeCp936(text, size - 1).leftJustified(size, '\0'));
}

char* BinaryWriter::Field(qsizetype offset, qsizetype size)
{
    if (!LiesInside(bytes_, offset, size)) {
        throw std::out_of_range("field outside its record");
    }
    return bytes_.data() + offset;
}

} // namespace platform
