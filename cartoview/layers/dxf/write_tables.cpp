#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/writing.h"

#include <algorithm>

namespace cartoview {
namespace {

constexpr DxfHandle layerZero{0x10};
constexpr DxfHandle standardTextStyle{0x11};
constexpr DxfHandle standardApplication{0x12};
constexpr DxfHandle standardDimensionStyle{0x27};

const dxf::Space* SpaceNamed(const QString& name)
{
    const auto* found = std::ranges::find_if(
        dxf::spaces, [&name](const dxf::Space* space) { return dxf::IsNamed(name, space->blockName); });
    return found == dxf::spaces.end() ? nullptr : *found;
}

/// The groups with which both a BLOCK and its ENDBLK begin.
void WriteBlockMark(CDxfGroupWriter& writer, const char* type, const QString& name,
                    DxfHandle dxf::Space::*fixedHandle)
{
    const dxf::Space* space = SpaceNamed(name);
    writer.Write(
        {{0, type}, {5, space != nullptr ? space->*fixedHandle : writer.TakeHandle()}, {100, "AcDbEntity"}});
    if (space == &dxf::paperSpace) {
        writer.dxfInt(67, 1);
    }
    writer.dxfString(8, "0");
}

} // namespace

void CDxfCodec::writeTableStart(CDxfGroupWriter& writer, const char* name, DxfHandle handle, int entryCount)
{
    writer.Write({{0, "TABLE"}, {2, name}, {5, handle}, {100, "AcDbSymbolTable"}, {70, entryCount}});
}

void CDxfCodec::writeVPort(CDxfGroupWriter& writer, double x1, double y1, double x2, double y2)
{
    const double size = x1 == x2 ? 100 : x2 - x1;
    const double aspect = x1 == x2 || y1 == y2 ? 1 : (y2 - y1) / (x2 - x1);

    writeTableStart(writer, "VPORT", DxfHandle{8}, 1);
    dxf::WriteEntryStart(writer, "VPORT", writer.TakeHandle(), "AcDbViewportTableRecord", "*Active");
    writer.Write({{70, 0}, {10, 0.0}, {20, 0.0}, {11, 1.0}, {21, 1.0}});
    writer.Write({{12, (x1 + x2) / 2}, {22, (y1 + y2) / 2}});
    writer.Write({{13, 0.0}, {23, 0.0}, {14, 10.0}, {24, 10.0}, {15, 10.0}, {25, 10.0}});
    writer.Write({{16, 0.0}, {26, 0.0}, {36, 1.0}, {17, 0.0}, {27, 0.0}, {37, 0.0}});
    writer.Write({{40, size}, {41, aspect}, {42, 50.0}, {43, 0.0}, {44, 0.0}, {50, 0.0}, {51, 0.0}});
    writer.Write({{71, 0}, {72, 100}, {73, 1}, {74, 3}, {75, 0}, {76, 0}, {77, 0}, {78, 0}});
    writer.Write({{281, 0}, {65, 1}, {110, 0.0}, {120, 0.0}, {130, 0.0}});
    writer.Write({{111, 1.0}, {121, 0.0}, {131, 0.0}, {112, 0.0}, {122, 1.0}, {132, 0.0}});
    writer.Write({{79, 0}, {146, 0.0}, {0, "ENDTAB"}});
}

void CDxfCodec::writeLayer(CDxfGroupWriter& writer, const DxfLayerData& data, const DxfAttributes& attributes)
{
    if (!dxf::RequireName(data.name, "writeLayer", "Layer")) {
        return;
    }
    const DxfHandle handle = data.name == u"0" ? layerZero : writer.TakeHandle();
    dxf::WriteEntryStart(writer, "LAYER", handle, "AcDbLayerTableRecord", data.name);
    writer.Write({{70, data.flags}, {62, attributes.color}});
    writer.dxfCString(6, attributes.lineType.isEmpty() ? "CONTINUOUS" : attributes.lineType);
    if (dxf::IsNamed(data.name, "defpoints")) {
        writer.dxfInt(290, 0); // never plotted
    }
    if (attributes.width != DxfAttributes::widthByLayer) {
        writer.dxfInt(370, attributes.width);
    }
    writer.Write({{390, dxf::normalPlotStyle}});
}

void CDxfCodec::writeStyle(CDxfGroupWriter& writer)
{
    writeTableStart(writer, "STYLE", DxfHandle{3}, 1);
    writeStyle(writer, {.name = "Standard", .widthFactor = 0.75, .lastHeight = 2.5, .primaryFont = "txt"});
    writer.dxfString(0, "ENDTAB");
}

void CDxfCodec::writeStyle(CDxfGroupWriter& writer, const DxfStyleData& data)
{
    if (!dxf::RequireName(data.name, "writeLayer", "Layer")) {
        return;
    }
    const DxfHandle handle = dxf::IsNamed(data.name, "Standard") ? standardTextStyle : writer.TakeHandle();
    dxf::WriteEntryStart(writer, "STYLE", handle, "AcDbTextStyleTableRecord", data.name);
    writer.Write({{70, data.flags}, {40, data.fixedHeight}, {41, data.widthFactor}});
    writer.Write({{50, data.obliqueDegrees}, {71, data.generationFlags}, {42, data.lastHeight}});
    writer.Write({{3, data.primaryFont}, {4, data.bigFont}});
}

void CDxfCodec::writeView(CDxfGroupWriter& writer)
{
    writeTableStart(writer, "VIEW", DxfHandle{6}, 0);
    writer.dxfString(0, "ENDTAB");
}

void CDxfCodec::writeUcs(CDxfGroupWriter& writer)
{
    writeTableStart(writer, "UCS", DxfHandle{7}, 0);
    writer.dxfString(0, "ENDTAB");
}

void CDxfCodec::writeAppid(CDxfGroupWriter& writer, const QString& name)
{
    if (!dxf::RequireName(name, "writeAppid", "Application ")) {
        return;
    }
    const DxfHandle handle = dxf::IsNamed(name, "ACAD") ? standardApplication : writer.TakeHandle();
    dxf::WriteEntryStart(writer, "APPID", handle, "AcDbRegAppTableRecord", name);
    writer.dxfInt(70, 0);
}

void CDxfCodec::writeDimStyle(CDxfGroupWriter& writer, double arrowSize, double extensionBeyond,
                              double extensionOffset, double textGap, double textHeight)
{
    constexpr double inchesPerMillimetre = 0.03937007874016;
    writeTableStart(writer, "DIMSTYLE", DxfHandle{0xA}, 1);
    writer.Write({{100, "AcDbDimStyleTable"}, {71, 0}, {0, "DIMSTYLE"}, {105, standardDimensionStyle}});
    writer.Write({{100, "AcDbSymbolTableRecord"}, {100, "AcDbDimStyleTableRecord"}, {2, "Standard"}});
    writer.Write({{41, arrowSize}, {42, extensionOffset}, {43, 3.75}, {44, extensionBeyond}});
    writer.Write({{70, 0}, {73, 0}, {74, 0}, {77, 1}, {78, 8}});
    writer.Write({{140, textHeight}, {141, 2.5}, {143, inchesPerMillimetre}, {147, textGap}});
    writer.Write({{171, 3}, {172, 1}, {271, 2}, {272, 2}, {274, 3}, {278, 44}, {283, 0}, {284, 8}});
    writer.Write({{340, standardTextStyle}, {0, "ENDTAB"}});
}

void CDxfCodec::writeBlockRecord(CDxfGroupWriter& writer)
{
    writeTableStart(writer, "BLOCK_RECORD", DxfHandle{1}, 1);
    for (const dxf::Space* space : dxf::spaces) {
        dxf::WriteEntryStart(writer, "BLOCK_RECORD", space->record, "AcDbBlockTableRecord", space->blockName);
        writer.Write({{340, space->layout}});
    }
}

void CDxfCodec::writeBlockRecord(CDxfGroupWriter& writer, const QString& name)
{
    dxf::WriteEntryStart(writer, "BLOCK_RECORD", writer.TakeHandle(), "AcDbBlockTableRecord", name);
    writer.dxfHex(340, 0);
}

void CDxfCodec::writeBlock(CDxfGroupWriter& writer, const DxfBlockData& data)
{
    if (!dxf::RequireName(data.name, "writeBlock", "Block")) {
        return;
    }
    WriteBlockMark(writer, "BLOCK", data.name, &dxf::Space::begin);
    writer.Write({{100, "AcDbBlockBegin"}, {2, data.name}, {70, data.flags}});
    writer.Write({{10, data.base.x}, {20, data.base.y}, {30, data.base.z}, {3, data.name}, {1, ""}});
}

void CDxfCodec::writeEndBlock(CDxfGroupWriter& writer, const QString& name)
{
    WriteBlockMark(writer, "ENDBLK", name, &dxf::Space::end);
    writer.dxfString(100, "AcDbBlockEnd");
}

} // namespace cartoview
