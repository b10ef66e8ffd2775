#include "cartoview/layers/dxf/group_table.h"

#include "cartoview/dxf_codec.h"
#include "platform/cp936.h"

namespace cartoview::dxf {

void GroupTable::Store(int code, QByteArrayView value)
{
    if (!Has(code) && !value.isEmpty()) {
        usedCodes_.push_back(code);
    }
    values_[code].assign(value.begin(), value.end());
}

void GroupTable::Clear()
{
    for (const int code : usedCodes_) {
        values_[code].clear();
    }
    usedCodes_.clear();
}

void GroupTable::Read(int code, double& field) const
{
    field = CDxfCodec::toReal(Bytes(code), field);
}

void GroupTable::Read(int code, int& field) const
{
    field = CDxfCodec::toInt(Bytes(code), field);
}

void GroupTable::Read(int code, bool& field) const
{
    field = CDxfCodec::toInt(Bytes(code), field ? 1 : 0) != 0;
}

void GroupTable::Read(int code, QString& field) const
{
    if (Has(code)) {
        field = platform::DecodeCp936(Bytes(code));
    }
}

void GroupTable::Read(int code, DxfVector& field) const
{
    Read(code, field.x);
    Read(code + 10, field.y);
    Read(code + 20, field.z);
}

} // namespace cartoview::dxf
