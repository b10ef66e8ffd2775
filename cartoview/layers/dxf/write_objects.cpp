#include "cartoview/dxf_codec.h"
#include "cartoview/layers/dxf/writing.h"

namespace cartoview {
namespace {

constexpr DxfHandle rootDictionary{0xC};
constexpr DxfHandle groupDictionary{0xD};
constexpr DxfHandle plotStyleDictionary{0xE};
constexpr DxfHandle multilineStyleDictionary{0x17};
constexpr DxfHandle standardMultilineStyle{0x18};
constexpr DxfHandle plotSettingsDictionary{0x19};
constexpr DxfHandle layoutDictionary{0x1A};

constexpr const char* plotter =
    R"(C:\Program Files\AutoCAD 2002\plotters\DWF ePlot (optimized for plotting).pc3)";

struct Layout {
    const char* name;
    const dxf::Space& space;
    int tabOrder;
    double width;
    double height;
    double extentMinimum;
    double extentMaximum;
};

constexpr Layout firstSheet{"Layout1", dxf::paperSpace, 1, 420, 297, 1e20, -1e20};
constexpr Layout model{"Model", dxf::modelSpace, 0, 12, 9, 0, 0};
constexpr Layout secondSheet{"Layout2", dxf::secondPaperSpace, 2, 12, 9, 0, 0};

struct DictionaryEntry {
    const char* name;
    DxfHandle handle;
};

enum class OwnerFlag { Written, Omitted };

void WriteDictionary(CDxfGroupWriter& writer, DxfHandle handle, OwnerFlag ownerFlag,
                     std::initializer_list<DictionaryEntry> entries = {})
{
    writer.Write({{0, "DICTIONARY"}, {5, handle}, {100, "AcDbDictionary"}});
    if (ownerFlag == OwnerFlag::Written) {
        writer.dxfInt(280, 0);
    }
    writer.dxfInt(281, 1);
    for (const DictionaryEntry& entry : entries) {
        writer.Write({{3, entry.name}, {350, entry.handle}});
    }
}

void WritePlotStyles(CDxfGroupWriter& writer)
{
    writer.Write({{0, "ACDBDICTIONARYWDFLT"}, {5, plotStyleDictionary}, {100, "AcDbDictionary"}, {281, 1}});
    writer.Write({{3, "Normal"}, {350, dxf::normalPlotStyle}});
    writer.Write({{100, "AcDbDictionaryWithDefault"}, {340, dxf::normalPlotStyle}});
    writer.Write({{0, "ACDBPLACEHOLDER"}, {5, dxf::normalPlotStyle}});
}

void WriteMultilineStyles(CDxfGroupWriter& writer)
{
    WriteDictionary(writer, multilineStyleDictionary, OwnerFlag::Written,
                    {{"Standard", standardMultilineStyle}});
    writer.Write({{0, "MLINESTYLE"}, {5, standardMultilineStyle}, {100, "AcDbMlineStyle"}, {2, "STANDARD"}});
    writer.Write({{70, 0}, {3, ""}, {62, DxfAttributes::colorByLayer}, {51, 90.0}, {52, 90.0}, {71, 2}});
    for (const double offset : {0.5, -0.5}) {
        writer.Write({{49, offset}, {62, DxfAttributes::colorByLayer}, {6, "BYLAYER"}});
    }
}

void WriteLayout(CDxfGroupWriter& writer, const Layout& layout)
{
    const bool isModel = &layout == &model;
    writer.Write({{0, "LAYOUT"}, {5, layout.space.layout}, {100, "AcDbPlotSettings"}});
    writer.Write({{1, ""}, {2, plotter}, {4, ""}, {6, ""}});
    for (int code = 40; code <= 49; ++code) {
        writer.dxfReal(code, 0);
    }
    writer.Write({{140, 0.0}, {141, 0.0}, {142, 1.0}, {143, 1.0}, {70, isModel ? 1712 : 688}});
    writer.Write({{72, 0}, {73, 0}, {74, isModel ? 0 : 5}, {7, ""}, {75, isModel ? 0 : 16}});
    writer.Write({{147, 1.0}, {148, 0.0}, {149, 0.0}});

    writer.Write({{100, "AcDbLayout"}, {1, layout.name}, {70, 1}, {71, layout.tabOrder}});
    writer.Write({{10, 0.0}, {20, 0.0}, {11, layout.width}, {21, layout.height}});
    writer.Write({{12, 0.0}, {22, 0.0}, {32, 0.0}});
    writer.Write({{14, layout.extentMinimum}, {24, layout.extentMinimum}, {34, layout.extentMinimum}});
    writer.Write({{15, layout.extentMaximum}, {25, layout.extentMaximum}, {35, layout.extentMaximum}});
    writer.Write({{146, 0.0}, {13, 0.0}, {23, 0.0}, {33, 0.0}, {16, 1.0}, {26, 0.0}, {36, 0.0}});
    writer.Write({{17, 0.0}, {27, 1.0}, {37, 0.0}, {76, 0}, {330, layout.space.record}});
}

void WriteLayouts(CDxfGroupWriter& writer)
{
    const auto entry = [](const Layout& layout) { return DictionaryEntry{layout.name, layout.space.layout}; };
    WriteDictionary(writer, layoutDictionary, OwnerFlag::Omitted,
                    {entry(firstSheet), entry(secondSheet), entry(model)});
    for (const Layout* layout : {&firstSheet, &model, &secondSheet}) {
        WriteLayout(writer, *layout);
    }
}

void WriteVariables(CDxfGroupWriter& writer, DxfHandle dictionary)
{
    const DxfHandle hideText = writer.TakeHandle();
    const DxfHandle associate = writer.TakeHandle();
    WriteDictionary(writer, dictionary, OwnerFlag::Omitted,
                    {{"DIMASSOC", associate}, {"HIDETEXT", hideText}});
    writer.Write({{0, "DICTIONARYVAR"}, {5, hideText}, {100, "DictionaryVariables"}, {280, 0}, {1, "2"}});
    writer.Write({{0, "DICTIONARYVAR"}, {5, associate}, {100, "DictionaryVariables"}, {280, 0}, {1, "1"}});
}

} // namespace

void CDxfCodec::writeObjects(CDxfGroupWriter& writer)
{
    const DxfHandle variableDictionary = writer.TakeHandle();
    writer.Write({{0, "SECTION"}, {2, "OBJECTS"}});
    WriteDictionary(writer, rootDictionary, OwnerFlag::Written,
                    {{"ACAD_GROUP", groupDictionary},
                     {"ACAD_LAYOUT", layoutDictionary},
                     {"ACAD_MLINESTYLE", multilineStyleDictionary},
                     {"ACAD_PLOTSETTINGS", plotSettingsDictionary},
                     {"ACAD_PLOTSTYLENAME", plotStyleDictionary},
                     {"AcDbVariableDictionary", variableDictionary}});
    WriteDictionary(writer, groupDictionary, OwnerFlag::Written);
    WritePlotStyles(writer);
    WriteMultilineStyles(writer);
    WriteDictionary(writer, plotSettingsDictionary, OwnerFlag::Written);
    WriteLayouts(writer);
    WriteVariables(writer, variableDictionary);
}

void CDxfCodec::writeImageDef(CDxfGroupWriter& writer, DxfHandle handle, const DxfImageData& data)
{
    writer.Write({{0, "IMAGEDEF"}, {5, handle}, {100, "AcDbRasterImageDef"}, {90, 0}, {1, data.reference}});
    writer.dxfReal(10, data.width);
    writer.dxfReal(20, data.height);
    writer.Write({{11, 1.0}, {21, 1.0}, {280, 1}, {281, 0}});
}

void CDxfCodec::writeObjectsEnd(CDxfGroupWriter& writer)
{
    writer.dxfString(0, "ENDSEC");
}

} // namespace cartoview
