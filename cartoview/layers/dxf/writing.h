#pragma once

#include "cartoview/dxf_group_writer.h"
#include "cartoview/layers/dxf/complain.h"

#include <array>
#include <string_view>

/// What the codec's writing routines share.
namespace cartoview::dxf {

/// The model space or a paper space: a block with fixed handles, and its layout.
struct Space {
    const char* blockName;
    DxfHandle record;
    DxfHandle begin;
    DxfHandle end;
    DxfHandle layout;
};

inline constexpr Space modelSpace{"*Model_Space", DxfHandle{0x1F}, DxfHandle{0x20}, DxfHandle{0x21},
                                  DxfHandle{0x22}};
inline constexpr Space paperSpace{"*Paper_Space", DxfHandle{0x1B}, DxfHandle{0x1C}, DxfHandle{0x1D},
                                  DxfHandle{0x1E}};
inline constexpr Space secondPaperSpace{"*Paper_Space0", DxfHandle{0x23}, DxfHandle{0x24}, DxfHandle{0x25},
                                        DxfHandle{0x26}};
inline constexpr std::array spaces{&modelSpace, &paperSpace, &secondPaperSpace};

/// The plot style that every layer has.
inline constexpr DxfHandle normalPlotStyle{0xF};

[[nodiscard]] inline bool IsNamed(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

/// False, with a complaint, for an empty name.
[[nodiscard]] inline bool RequireName(const QString& name, std::string_view routine, std::string_view owner)
{
    if (name.isEmpty()) {
        Complain("CDxfCodec::{}: {} name must not be empty", routine, owner);
    }
    return !name.isEmpty();
}

/// The groups with which every entry of a symbol table begins.
inline void WriteEntryStart(CDxfGroupWriter& writer, const char* type, DxfHandle handle, const char* subclass,
                            const QString& name)
{
    writer.Write({{0, type}, {5, handle}, {100, "AcDbSymbolTableRecord"}, {100, subclass}, {2, name}});
}

} // namespace cartoview::dxf
