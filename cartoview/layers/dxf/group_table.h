#pragma once

#include "cartoview/dxf_records.h"

#include <QByteArrayView>

#include <array>
#include <string>
#include <type_traits>
#include <vector>

namespace cartoview::dxf {

/// The last value of each group code within one object. An empty value is the same as none.
class GroupTable {
public:
    static constexpr int codeCount = 1100;

    void Store(int code, QByteArrayView value);
    void Clear();

    [[nodiscard]] QByteArrayView Bytes(int code) const { return values_[code]; }
    [[nodiscard]] bool Has(int code) const { return !values_[code].empty(); }

    // Each leaves its field as it is when the group is missing.
    void Read(int code, double& field) const;
    void Read(int code, int& field) const;
    void Read(int code, bool& field) const;
    void Read(int code, QString& field) const;

    /// Y and Z have the codes 10 and 20 above that of X.
    void Read(int code, DxfVector& field) const;

    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Read(int code, Enum& field) const { field = static_cast<Enum>(Get(code, static_cast<int>(field))); }

    template <typename Value>
    [[nodiscard]] Value Get(int code, Value fallback = {}) const
    {
        Read(code, fallback);
        return fallback;
    }

private:
    // The strings keep their memory from object to object, and only those in use are cleared.
    std::array<std::string, codeCount> values_;
    std::vector<int> usedCodes_;
};

} // namespace cartoview::dxf
