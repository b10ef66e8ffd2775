#include "cartoview/dxf_writer.h"

#include "cartoview/dxf_codec.h"
#include "cartoview/dxf_text.h"
#include "cartoview/layers/dxf/color_numbers.h"
#include "cartoview/layers/dxf/writing.h"

#include <tuple>

namespace cartoview {
namespace {

DxfAttributes ByLayer(const QString& layer)
{
    return {layer, DxfAttributes::colorByLayer, DxfAttributes::widthByLayer};
}

} // namespace

CDxfWriter::CDxfWriter(const QString& path, double minX, double minY, double maxX, double maxY)
    : writer_(std::make_unique<CDxfTextGroupWriter>(path, DxfCodes::version::AC1015))
{
    WriterSectionHeader(minX, minY, maxX, maxY);
    WriterSectionTable(minX, minY, maxX, maxY);
}

CDxfWriter::~CDxfWriter()
{
    std::ignore = Finish();
}

void CDxfWriter::WriterSectionHeader(double minX, double minY, double maxX, double maxY)
{
    constexpr int metres = 6;
    CDxfCodec::writeHeader(*writer_);
    writer_->Write({{9, "$DWGCODEPAGE"}, {3, "ANSI_936"}, {9, "$INSUNITS"}, {70, metres}});
    writer_->Write({{9, "$DIMEXE"}, {40, 1.25}, {9, "$TEXTSTYLE"}, {7, "Standard"}});
    writer_->Write({{9, "$EXTMIN"}, {10, minX}, {20, minY}, {9, "$EXTMAX"}, {10, maxX}, {20, maxY}});
    writer_->Write({{9, "$LIMMIN"}, {10, minX}, {20, minY}, {9, "$LIMMAX"}, {10, maxX}, {20, maxY}});
    writer_->dxfString(0, "ENDSEC");
}

void CDxfWriter::WriterSectionTable(double minX, double minY, double maxX, double maxY)
{
    writer_->Write({{0, "SECTION"}, {2, "TABLES"}});
    CDxfCodec::writeVPort(*writer_, minX, minY, maxX, maxY);
    CDxfCodec::writeLineTypes(*writer_);
}

void CDxfWriter::WriterTableLayers(int count)
{
    CDxfCodec::writeTableStart(*writer_, "LAYER", DxfHandle{2}, count);
    AddTableLayer("0", dxf::firstGreyColor);
}

void CDxfWriter::AddTableLayer(const QString& name, int colorNumber)
{
    CDxfCodec::writeLayer(*writer_, {name}, {.color = colorNumber, .width = 100, .lineType = "CONTINUOUS"});
}

void CDxfWriter::EndTableLayers()
{
    CDxfGroupWriter& writer = *writer_;
    writer.dxfString(0, "ENDTAB");
    CDxfCodec::writeStyle(writer);
    CDxfCodec::writeView(writer);
    CDxfCodec::writeUcs(writer);
    CDxfCodec::writeTableStart(writer, "APPID", DxfHandle{9}, 1);
    CDxfCodec::writeAppid(writer, "ACAD");
    writer.dxfString(0, "ENDTAB");
    CDxfCodec::writeDimStyle(writer, 1, 1, 1, 1, 1);
    CDxfCodec::writeBlockRecord(writer);
    writer.Write({{0, "ENDTAB"}, {0, "ENDSEC"}});

    writer.Write({{0, "SECTION"}, {2, "BLOCKS"}});
    for (const dxf::Space* space : dxf::spaces) {
        CDxfCodec::writeBlock(writer, {space->blockName});
        CDxfCodec::writeEndBlock(writer, space->blockName);
    }
    writer.dxfString(0, "ENDSEC");
}

void CDxfWriter::WriterSectionEntities()
{
    writer_->Write({{0, "SECTION"}, {2, "ENTITIES"}});
}

void CDxfWriter::WriterPoint(const QString& layer, double x, double y, double z)
{
    CDxfCodec::writePoint(*writer_, {.position = {x, y, z}}, ByLayer(layer));
}

void CDxfWriter::WritePolyline(const QString& layer, int vertexCount, bool closed)
{
    CDxfCodec::writePolyline(*writer_, {.vertexCount = vertexCount, .closed = closed}, ByLayer(layer));
}

void CDxfWriter::WriteLineVertex(double x, double y, double z)
{
    CDxfCodec::writeVertex(*writer_, {.position = {x, y, z}});
}

void CDxfWriter::EndPolyline()
{
    CDxfCodec::writePolylineEnd(*writer_);
}

void CDxfWriter::WriteMText(const QString& layer, double x, double y, double z, double height, double width,
                            const QString& text)
{
    DxfMTextContent content = MTextContentOf(text);
    textsWithLostCharacters_ += content.lostCharacter ? 1 : 0;
    const DxfMTextData data{.position = {x, y, z},
                            .height = height,
                            .width = width,
                            .lineSpacingFactor = 0.5,
                            .text = std::move(content.content),
                            .style = "Standard"};
    CDxfCodec::writeMText(*writer_, data, ByLayer(layer));
}

void CDxfWriter::EndSectionEntities()
{
    writer_->dxfString(0, "ENDSEC");
}

bool CDxfWriter::Finish()
{
    if (!writer_->openFailed()) {
        CDxfCodec::writeObjects(*writer_);
        CDxfCodec::writeObjectsEnd(*writer_);
        writer_->dxfString(0, "EOF");
        written_ = writer_->close();
    }
    return written_;
}

int CDxfWriter::GetCADColor(ColorRef color)
{
    return dxf::NearestColorNumber(color);
}

} // namespace cartoview
