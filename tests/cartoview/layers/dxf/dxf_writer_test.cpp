#include "cartoview/dxf_writer.h"

#include "cartoview/dxf_codec.h"
#include "tests/support/sandbox.h"

#include <ogrsf_frmts.h>
#include <set>

namespace cartoview {
namespace {

using testing::ElementsAre;

class DxfWriterTest : public support::Sandbox {
protected:
    /// Declares two layers, has the entities written and finishes.
    bool WriteDrawing(const std::function<void(CDxfWriter&)>& writeEntities)
    {
        CDxfWriter writer(path, 500000, 2500000, 500100, 2500050);
        writer.WriterTableLayers(2);
        writer.AddTableLayer("控制点", 1);
        writer.AddTableLayer("Line", 2);
        writer.EndTableLayers();
        writer.WriterSectionEntities();
        writeEntities(writer);
        writer.EndSectionEntities();
        return writer.Finish();
    }

    /// "layer|text|geometry" of each feature that OGR finds.
    [[nodiscard]] QStringList OgrFeatures() const
    {
        GDALAllRegister();
        const GDALDatasetUniquePtr dataset(GDALDataset::Open(qUtf8Printable(path), GDAL_OF_VECTOR));
        QStringList features;
        for (const auto& feature : *dataset->GetLayer(0)) {
            features.append(QString("%1|%2|%3")
                                .arg(feature->GetFieldAsString("Layer"), feature->GetFieldAsString("Text"),
                                     feature->GetGeometryRef()->exportToWkt().c_str()));
        }
        return features;
    }

    /// The values of the file's groups 5: the seed, then the handles.
    [[nodiscard]] std::vector<int> Handles() const
    {
        const QByteArrayList lines = support::BytesOf(path).split('\n');
        std::vector<int> handles;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            if (lines[i] == "  5\r") {
                handles.push_back(lines[i + 1].toInt(nullptr, 16));
            }
        }
        return handles;
    }

    QString path = Path("site.dxf");
};

TEST_F(DxfWriterTest, OgrReadsLayersCoordinatesAndChineseText)
{
    ASSERT_TRUE(WriteDrawing([](CDxfWriter& writer) {
        writer.WriterPoint("控制点", 500000.123, 2500000.456, 12.5);
        writer.WriteMText("控制点", 500001, 2500002, 3, 1, 1, "控制点1\r\n北");
        for (const bool closed : {false, true}) {
            writer.WritePolyline("Line", 3, closed);
            writer.WriteLineVertex(1, 2, 9);
            writer.WriteLineVertex(3, 4, 9);
            writer.WriteLineVertex(5, -0.25, 9);
            writer.EndPolyline();
        }
    }));

    EXPECT_THAT(OgrFeatures(), ElementsAre("控制点||POINT (500000.123 2500000.456 12.5)",
                                           "控制点|控制点1  北|POINT (500001 2500002 0)",
                                           "Line||LINESTRING (1 2,3 4,5.0 -0.25)",
                                           "Line||LINESTRING (1 2,3 4,5.0 -0.25,1 2)"));
    const std::vector<int> handles = Handles();
    EXPECT_EQ(handles.front(), 0xFFFF);
    EXPECT_EQ(std::set(handles.begin(), handles.end()).size(), handles.size());
    EXPECT_TRUE(support::BytesOf(path).contains("  0\r\nPOINT\r\n  5\r\n49\r\n"));
}

TEST_F(DxfWriterTest, HandleSeedExceedsEveryHandleOfALargeFile)
{
    {
        const auto writer = CDxfCodec().out(path, DxfCodes::version::AC1015);
        CDxfCodec::writeHeader(*writer);
        for (int i = 0; i < 70000; ++i) {
            writer->Write({{5, writer->TakeHandle()}});
        }
    }
    const std::vector<int> handles = Handles();
    EXPECT_EQ(handles.front(), handles.back() + 1);
}

TEST_F(DxfWriterTest, GroupsHaveTheirFixedForms)
{
    CDxfTextGroupWriter writer(path, DxfCodes::version::AC1009);
    CDxfCodec::writeHeader(writer);
    writer.Write({{10, 0.0}, {20, 1e20}, {30, 1.0 / 3}, {40, -44.45}, {70, 6}, {1071, DxfHandle{255}}});
    writer.dxfString(1, nullptr);
    writer.dxfCString(1, {});
    ASSERT_TRUE(writer.close());

    EXPECT_EQ(support::BytesOf(path).replace("\r\n", "|"),
              "  0|SECTION|  2|HEADER|  9|$ACADVER|  1|AC1009| 10|0.0| 20|100000000000000000000.0|"
              " 30|0.3333333333333333| 40|-44.4500000000000028| 70|6|1071|FF|  1||");
}

TEST_F(DxfWriterTest, TableEntriesDependOnTheirNames)
{
    CDxfTextGroupWriter writer(path, DxfCodes::version::AC1015);
    CDxfCodec::writeLayer(writer, {"Defpoints"}, {.color = 3, .width = -1, .lineType = ""});
    CDxfCodec::writeLineType(writer, {"dot2"});
    CDxfCodec::writeLineType(writer, {"Wavy"});
    CDxfCodec::writeEndBlock(writer, "*PAPER_SPACE");
    testing::internal::CaptureStderr();
    CDxfCodec::writeLayer(writer, {}, {});
    CDxfCodec::writeInsert(writer, {}, {});
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "CDxfCodec::writeLayer: Layer name must not be empty\n"
              "CDxfCodec::writeInsert: Block name must not be empty\n");
    ASSERT_TRUE(writer.close());

    EXPECT_EQ(support::BytesOf(path).simplified().replace("100 AcDbSymbolTableRecord ", ""),
              "0 LAYER 5 30 100 AcDbLayerTableRecord 2 Defpoints 70 0 62 3 6 CONTINUOUS 290 0 390 F "
              "0 LTYPE 5 31 100 AcDbLinetypeTableRecord 2 dot2 70 0 3 Dot (.5x) " +
                  QByteArray(37, '.') +
                  " 72 65 73 2 40 3.1749999999999998 49 0.0 74 0 49 -3.1749999999999998 74 0 "
                  "0 LTYPE 5 32 100 AcDbLinetypeTableRecord 2 Wavy 70 0 "
                  "0 ENDBLK 5 1D 100 AcDbEntity 67 1 8 0 100 AcDbBlockEnd");
}

TEST_F(DxfWriterTest, DestructorCompletesTheFile)
{
    {
        const CDxfWriter writer(path, 0, 0, 0, 0);
    }
    EXPECT_TRUE(support::BytesOf(path).endsWith("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    EXPECT_TRUE(support::BytesOf(path).contains(" 40\r\n100.0\r\n 41\r\n1.0\r\n"));
}

TEST_F(DxfWriterTest, FileThatCannotBeCreatedIsReportedOnce)
{
    path = Path("missing/site.dxf");
    EXPECT_FALSE(WriteDrawing([](CDxfWriter& writer) { writer.WriterPoint("Line", 1, 2, 3); }));
    const QStringList texts = prompts.TakeTexts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("错误:"));
    EXPECT_EQ(CDxfCodec().out(path, DxfCodes::version::AC1015), nullptr);
}

TEST_F(DxfWriterTest, FailedWriteKeepsTheEarlierFile)
{
    Write("site.dxf", "earlier");
    {
        const support::FullDisk disk(1000);
        EXPECT_FALSE(WriteDrawing([](CDxfWriter&) {}));
    }
    EXPECT_EQ(support::BytesOf(path), "earlier");
}

TEST(DxfWritingTest, NearestColourIsTheLowestNumber)
{
    EXPECT_EQ(CDxfWriter::GetCADColor(MakeColorRef(255, 0, 0)), 1);
    EXPECT_EQ(CDxfWriter::GetCADColor(MakeColorRef(255, 255, 255)), 7);
    EXPECT_EQ(CDxfWriter::GetCADColor(MakeColorRef(128, 128, 128)), 8);
    EXPECT_EQ(CDxfWriter::GetCADColor(MakeColorRef(166, 83, 104)), 243);
}

TEST(DxfWritingTest, HeaderVariablesDependOnTheVersion)
{
    EXPECT_TRUE(CDxfCodec::checkVariable("$VIEWSIZE", DxfCodes::version::AC1009));
    EXPECT_FALSE(CDxfCodec::checkVariable("$INSUNITS", DxfCodes::version::AC1009));
    EXPECT_FALSE(CDxfCodec::checkVariable("$VIEWSIZE", DxfCodes::version::AC1014));
    EXPECT_TRUE(CDxfCodec::checkVariable("$INSUNITS", DxfCodes::version::AC1015));
}

TEST(DxfWritingTest, StrnCpyKeepsLowBytesWithinTheText)
{
    EXPECT_EQ(CDxfCodec::StrnCpy(u"ab\u4E43d", 1, 3), "bCd");
    EXPECT_EQ(CDxfCodec::StrnCpy(u"abcd", 2, 3), std::nullopt);
}

} // namespace
} // namespace cartoview
