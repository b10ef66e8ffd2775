#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/complain.h"
#include "cartoview/layers/dxf/writing.h"

#include <algorithm>
#include <vector>

namespace cartoview {
namespace {

struct LineType {
    const char* name;
    const char* description;
    double patternLength;
    std::vector<double> elements; ///< dashes, dots (0) and gaps (negative)
    std::optional<DxfHandle> fixedHandle{};
};

const std::vector<LineType> lineTypes{
    {"BYBLOCK", "", 0, {}, DxfHandle{0x14}},
    {"BYLAYER", "", 0, {}, DxfHandle{0x15}},
    {"CONTINUOUS", "Solid line", 0, {}, DxfHandle{0x16}},
    {"ACAD_ISO02W100", "ISO Dashed __ __ __ __ __ __ __ __ __ __ _", 15.0, {12, -3}},
    {"ACAD_ISO03W100", "ISO Dashed with Distance __    __    __    _", 30.0, {12, -18}},
    {"ACAD_ISO04W100", "ISO Long Dashed Dotted ____ . ____ . __", 30.0, {24, -3, 0, -3}},
    {"ACAD_ISO05W100", "ISO Long Dashed Double Dotted ____ .. __", 33.0, {24, -3, 0, -3, 0, -3}},
    {"BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ .", 44.45, {12.7, -6.35, 12.7, -6.35, 0, -6.35}},
    {"BORDER2",
     "Border (.5x) __.__.__.__.__.__.__.__.__.__.__.",
     22.225,
     {6.35, -3.175, 6.35, -3.175, 0, -3.175}},
    {"BORDERX2", "Border (2x) ____  ____  .  ____  ____  .  ___", 88.9, {25.4, -12.7, 25.4, -12.7, 0, -12.7}},
    {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", 50.8, {31.75, -6.35, 6.35, -6.35}},
    {"CENTER2", "Center (.5x) ___ _ ___ _ ___ _ ___ _ ___ _ ___", 28.575, {19.05, -3.175, 3.175, -3.175}},
    {"CENTERX2", "Center (2x) ________  __  ________  __  _____", 101.6, {63.5, -12.7, 12.7, -12.7}},
    {"DASHDOT", "Dash dot __ . __ . __ . __ . __ . __ . __ . __", 25.4, {12.7, -6.35, 0, -6.35}},
    {"DASHDOT2", "Dash dot (.5x) _._._._._._._._._._._._._._._.", 12.7, {6.35, -3.175, 0, -3.175}},
    {"DASHDOTX2", "Dash dot (2x) ____  .  ____  .  ____  .  ___", 50.8, {25.4, -12.7, 0, -12.7}},
    {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", 19.05, {12.7, -6.35}},
    {"DASHED2", "Dashed (.5x) _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", 9.525, {6.35, -3.175}},
    {"DASHEDX2", "Dashed (2x) ____  ____  ____  ____  ____  ___", 38.1, {25.4, -12.7}},
    {"DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____", 31.75, {12.7, -6.35, 0, -6.35, 0, -6.35}},
    {"DIVIDE2",
     "Divide (.5x) __..__..__..__..__..__..__..__.._",
     15.875,
     {6.35, -3.175, 0, -3.175, 0, -3.175}},
    {"DIVIDEX2", "Divide (2x) ________  .  .  ________  .  .  _", 63.5, {25.4, -12.7, 0, -12.7, 0, -12.7}},
    {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . .", 6.35, {0, -6.35}},
    {"DOT2", "Dot (.5x) .....................................", 3.175, {0, -3.175}},
    {"DOTX2", "Dot (2x) .  .  .  .  .  .  .  .  .  .  .  .  .", 12.7, {0, -12.7}},
};

} // namespace

void CDxfCodec::writeLineTypes(CDxfGroupWriter& writer)
{
    writeTableStart(writer, "LTYPE", DxfHandle{5}, static_cast<int>(lineTypes.size()));
    for (const LineType& type : lineTypes) {
        writeLineType(writer, {type.name});
    }
    writer.dxfString(0, "ENDTAB");
}

void CDxfCodec::writeLineType(CDxfGroupWriter& writer, const DxfLineTypeData& data)
{
    if (!dxf::RequireName(data.name, "writeLineType", "Line type")) {
        return;
    }
    const auto type = std::ranges::find_if(
        lineTypes, [&data](const LineType& known) { return dxf::IsNamed(data.name, known.name); });
    const bool isKnown = type != lineTypes.end();
    const DxfHandle handle = isKnown && type->fixedHandle ? *type->fixedHandle : writer.TakeHandle();
    dxf::WriteEntryStart(writer, "LTYPE", handle, "AcDbLinetypeTableRecord", data.name);
    writer.dxfInt(70, data.flags);
    if (!isKnown) {
        dxf::Complain("quorix warning: CDxfCodec::writeLineType: Unknown Line Type");
        return;
    }
    writer.Write({{3, type->description},
                  {72, 65},
                  {73, static_cast<int>(type->elements.size())},
                  {40, type->patternLength}});
    for (const double element : type->elements) {
        writer.Write({{49, element}, {74, 0}});
    }
}

} // namespace cartoview
