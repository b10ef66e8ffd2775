#include "terrabook/project/project_format.h"

#include "platform/binary.h"
#include "platform/cp936.h"

namespace terrabook::tgs {

std::uint16_t ComputeFcs16(QByteArrayView bytes)
{
    return qChecksum(bytes, Qt::ChecksumIso3309);
}

bool CheckBlockFcs(QByteArrayView bytes)
{
    return bytes.size() >= block::size && platform::BinaryReader(bytes).Get<std::uint16_t>(block::check) ==
                                              ComputeFcs16(bytes.first(block::check));
}

bool HasMagic(QByteArrayView bytes, QByteArrayView magic)
{
    return bytes.startsWith(magic.toByteArray().leftJustified(magicSize, '\0'));
}

bool FitsNameField(const QString& name)
{
    const QByteArray bytes = platform::EncodeCp936(name);
    return bytes.size() < index::nameSize && !bytes.contains('\0') && platform::DecodeCp936(bytes) == name;
}

} // namespace terrabook::tgs
