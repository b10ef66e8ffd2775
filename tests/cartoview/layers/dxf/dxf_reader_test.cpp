#include "cartoview/dxf_codec.h"
#include "geodesy/angles.h"
#include "platform/format.h"
#include "tests/cartoview/layers/dxf/groups.h"
#include "tests/support/sandbox.h"

#include <cmath>
#include <numeric>
#include <tuple>

namespace cartoview {
namespace {

using geodesy::Degrees;
using geodesy::pi;
using platform::Format;

QString Text(const DxfVector& point)
{
    return Format("({:g} {:g} {:g})", point.x, point.y, point.z);
}

/// Notes each call with the fields that tell most.
class Transcript : public CDxfRecordSink {
public:
    void SetDimTxtHigh(double height) override { Note("textHeight {:g}", height); }
    void addLayer(const DxfLayerData& d) override { Note("layer {} {}", d.name, AttributesText()); }
    void addBlock(const DxfBlockData& d) override { Note("block {} {}", d.name, Text(d.base)); }
    void endBlock() override { Note("endBlock"); }
    void addPoint(const DxfPointData& d) override { Note("point {} {}", Text(d.position), AttributesText()); }
    void addLine(const DxfLineData& d) override
    {
        Note("line {} {} {}", Text(d.start), Text(d.end), Text(d.extrusion));
    }
    void addArc(const DxfArcData& d) override
    {
        Note("arc {} {:g} {:g} {:g}", Text(d.center), d.radius, d.startDegrees, d.endDegrees);
    }
    void addCircle(const DxfCircleData& d) override { Note("circle {} {:g}", Text(d.center), d.radius); }
    void addEllipse(const DxfEllipseData& d) override
    {
        Note("ellipse {} {:g} {:g} {:g}", Text(d.majorAxis), d.ratio, d.startParameter, d.endParameter);
    }
    void addInsert(const DxfInsertData& d) override
    {
        Note("insert {} {} {} {:g} {}x{}", d.blockName, Text(d.position), Text(d.scale), d.rotationDegrees,
             d.columns, d.rows);
    }
    void addTrace(const DxfTraceData& d) override { Note("trace {}", Text(d.extrusion)); }
    void addSolid(const DxfTraceData& d) override { Note("solid {}", Text(d.corners[3])); }
    void addPolyline(const DxfPolylineData& d) override { Note("polyline {} {}", d.vertexCount, d.closed); }
    void addVertex(const DxfVertexData& d) override { Note("{}{:g}", Text(d.position), d.bulge); }
    void addSpline(const DxfSplineData& d) override
    {
        Note("spline {} {} {}", d.degree, d.knotCount, d.controlPointCount);
    }
    void addControlPoint(const DxfControlPointData& d) override { Note("{}", Text(d)); }
    void addMTextChunk(const QByteArray& chunk) override { Note("chunk {}", chunk.constData()); }
    void addMText(const DxfMTextData& d) override
    {
        Note("mtext {} {:g}", d.text, Degrees(d.rotationRadians));
    }
    void addText(const DxfTextData& d) override
    {
        Note("text {} {:g} {}", d.text, Degrees(d.rotationRadians), static_cast<int>(d.vertical));
    }
    void SetDimBlk(const QString& name) override { Note("dimension [{}]", name); }
    void addDimAlign(const DxfDimensionData& common, const DxfDimAlignedData& d) override
    {
        Note("aligned {:g} {}", common.textRotationDegrees, Text(d.second));
    }
    void addDimLinear(const DxfDimensionData&, const DxfDimLinearData& d) override
    {
        Note("linear {:g}", d.rotation);
    }
    void addDimRadial(const DxfDimensionData&, const DxfDimRadialData& d) override
    {
        Note("radial {:g}", d.leaderLength);
    }
    void addDimDiametric(const DxfDimensionData&, const DxfDimDiametricData& d) override
    {
        Note("diametric {}", Text(d.definitionPoint));
    }
    void addDimAngular(const DxfDimensionData&, const DxfDimAngularData& d) override
    {
        Note("angular {}", Text(d.arcPoint));
    }
    void addDimAngular3P(const DxfDimensionData&, const DxfDimAngular3PData& d) override
    {
        Note("angular3P {}", Text(d.vertex));
    }
    bool addDimensionInsert(const QString& name) override
    {
        Note("other {}", name);
        return true;
    }
    void addLeader(const DxfLeaderData& d) override
    {
        Note("leader {} {}", static_cast<int>(d.path), d.vertexCount);
    }
    void addLeaderVertex(const DxfLeaderVertexData& d) override { Note("{}", Text(d)); }
    void addHatch(const DxfHatchData& d) override
    {
        Note("hatch {} {} {:g}", d.loopCount, d.patternName, d.lineDegrees);
    }
    void addHatchLoop(const DxfHatchLoopData& d) override { Note("loop {}", d.edgeCount); }
    void addHatchEdge(const DxfHatchEdgeData& d) override
    {
        Note("edge {} {} {} {:g}", static_cast<int>(d.type), d.defined, Text(d.end), Degrees(d.endRadians));
    }
    void addImage(const DxfImageData& d) override { Note("image {} {}x{}", Text(d.v), d.width, d.height); }
    void endEntity() override { Note("end"); }
    void endSequence() override { Note("endSequence"); }

    QStringList calls;

private:
    template <typename... Arguments>
    void Note(fmt::format_string<Arguments...> pattern, Arguments&&... arguments)
    {
        calls.append(Format(pattern, std::forward<Arguments>(arguments)...));
    }

    [[nodiscard]] QString AttributesText() const
    {
        const DxfAttributes& now = Attributes();
        return Format("{}/{}/{}/{}", now.layer, now.color, now.width, now.lineType);
    }
};

class DxfReaderTest : public support::Sandbox {
protected:
    QString File(const QString& groups) { return Write("drawing.dxf", DxfBytes(groups)); }

    static QString CallsFor(const QString& path)
    {
        Transcript sink;
        EXPECT_TRUE(CDxfCodec().in(path, sink));
        return sink.calls.join(u';');
    }

    CDxfCodec codec;
    Transcript transcript;
};

TEST_F(DxfReaderTest, DeliversEachObjectWhenTheNextBegins)
{
    const std::pair<QString, QString> cases[] = {
        {"9 $DIMTXT;40 3,5;9 $DIMASZ;40 9;0 STYLE;2 a;0 IMAGEDEF", "textHeight 3.5"},
        {"0 LAYER;2 道路;62 0;6 ByBlock;0 LAYER;2 b;62 -3",
         "layer 道路 0/7/0/CONTINUOUS;layer b 0/-3/0/CONTINUOUS"},
        {"0 POINT;8 a;62 0;370 5;39 2;10.0 +1.5m;1099 x;1100 x;99999999999 x;0 POINT;20 x",
         "point (1.5 0 0) a/0/5/BYLAYER;point (0 0 0) 0/256/-1/BYLAYER"},
        {"0 LWPOLYLINE;90 2;70 1;20 9;10 1;42 0.5;10 2;10 3;20 4;0 LWPOLYLINE;70 1;10 5",
         "polyline 2 true;(1 0 0)0.5;(3 4 0)0;(1 0 0)0.5;end;polyline 0 true;end"},
        {"0 LWPOLYLINE;90 2147483647;10 1;0 LEADER;76 -1;10 1", "polyline 1 false;(1 0 0)0;end;leader 0 0"},
        {"0 POLYLINE;0 VERTEX;10 1;0 VERTEX;10 2;0 SEQEND",
         "polyline 0 false;(1 0 0)0;(2 0 0)0;end;endSequence"},
        {"0 INSERT;2 *U1;10 500;41 2;50 90;0 TRACE", "insert *U1 (500 0 0) (2 1 1) 90 1x1;trace (0 0 0)"},
        {"0 TEXT;1 a;50 90;73 2;0 ATTRIB;1 b;73 9;74 3", "text a 90 2;text b 0 3"},
        {"0 MTEXT;3 a;3 b;1 c;50 30;11 0;21 1", "chunk a;chunk b;mtext c 30"},
        {"0 MTEXT;11 -1;21 1;0 MTEXT;11 0;21 -1", "mtext  135;mtext  270"},
        {"999 quorix 2.0.2.0;0 MTEXT;50 1", "mtext  57.2958"},
        {"999 quorix 2.0.2.1;0 MTEXT;50 1", "mtext  1"},
        {"999 quorix;0 MTEXT;50 1", "mtext  1"},
        {"0 DIMENSION;2 *D1;70 33;0 DIMENSION;2 *D2;70 38",
         "dimension [*D1];aligned 0 (0 0 0);dimension [*D2];other *D2"},
        {"0 HATCH;10 7;91 2;92 2;72 1;73 1;93 3;10 1;92 1;93 9;72 1;11 2;21 3;11 8;72 3;40 1;92 1;93 1;72 2",
         "hatch 2  45;loop 0;loop 2;edge 1 true (2 3 0) 0;edge 3 false (0 0 0) 0;end"},
        {"0 TEXT;1 " + QString(5000, u'x'), "text " + QString(5000, u'x') + " 0 0"},
    };
    for (const auto& [groups, calls] : cases) {
        EXPECT_EQ(CallsFor(File(groups + ";0 EOF")), calls);
    }
    EXPECT_EQ(CallsFor(File("0 CIRCLE;40 1;0 CIRCLE;40 2")), "circle (0 0 0) 1");
}

TEST_F(DxfReaderTest, ReadsBackTheShapesItWrites)
{
    const DxfAttributes red{"点", 1, 25, ""};
    const auto file = codec.out(Path("all.dxf"), DxfCodes::version::AC1015);
    CDxfCodec::writeBlock(*file, {"b", 0, {1, 2, 3}});
    CDxfCodec::writePoint(*file, {{1, 2, 3}}, red);
    CDxfCodec::writeEndBlock(*file, "b");
    CDxfCodec::writeLine(*file, {{1, 2, 3}, {4, 5, 6}, {0, 0, -1}}, red);
    CDxfCodec::writeSolid(*file, {{{{1}, {2}, {3}, {4, 5, 6}}}}, red);
    CDxfCodec::writePolyline(*file, {.vertexCount = 1}, red);
    CDxfCodec::writeVertex(*file, {{1, 2, 3}, -1});
    CDxfCodec::writeSpline(*file, {2, 1, 1}, red);
    CDxfCodec::writeKnot(*file, {0.5});
    CDxfCodec::writeControlPoint(*file, {1, 2, 3});
    CDxfCodec::writeCircle(*file, {{1, 2, 3}, 4}, red);
    CDxfCodec::writeArc(*file, {{1, 2, 3}, 4, 10, 20}, red);
    CDxfCodec::writeEllipse(*file, {{}, {1, 2, 3}, 0.5, 1, 2}, red);
    CDxfCodec::writeInsert(*file, {"b", {1, 2, 3}, {1, 2, 3}, 30, 1, 4}, red);
    CDxfCodec::writeText(*file, {.vertical = DxfJustifyY::Top, .text = "北", .rotationRadians = pi / 2}, red);
    CDxfCodec::writeMText(*file, {.text = "东", .rotationRadians = pi / 6}, red);
    CDxfCodec::writeImageDef(*file, CDxfCodec::writeImage(*file, {.width = 640, .height = 480}, red), {});
    ASSERT_TRUE(file->close());

    EXPECT_EQ(CallsFor(Path("all.dxf")),
              "block b (1 2 3);point (1 2 3) 点/1/25/BYLAYER;endBlock;line (1 2 3) (4 5 6) (0 0 -1);"
              "solid (4 5 6);polyline 1 false;(1 2 0)-1;end;spline 2 1 1;(1 2 3);circle (1 2 3) 4;"
              "arc (1 2 3) 4 10 20;ellipse (1 2 3) 0.5 1 2;insert b (1 2 0) (1 2 3) 30 1x4;"
              "text 北 90 3;mtext 东 30;image (0 1 0) 640x480;end");
}

TEST_F(DxfReaderTest, ReadsBackTheAnnotationsItWrites)
{
    const DxfHatchData hatch{.patternName = "ANSI31", .lineDegrees = 60};
    const auto file = codec.out(Path("all.dxf"), DxfCodes::version::AC1015);
    CDxfCodec::writeDimAligned(*file, {.textRotationDegrees = 15}, {{}, {1, 2, 3}}, {});
    CDxfCodec::writeDimLinear(*file, {}, {.rotation = pi / 2}, {});
    CDxfCodec::writeDimRadial(*file, {}, {{}, 4}, {});
    CDxfCodec::writeDimDiametric(*file, {}, {{1, 2}}, {});
    CDxfCodec::writeDimAngular(*file, {}, {.arcPoint = {3, 4}}, {});
    CDxfCodec::writeDimAngular3P(*file, {}, {.vertex = {5, 6}}, {});
    CDxfCodec::writeLeader(*file, {.path = DxfLeaderPath::Spline, .vertexCount = 1}, {});
    CDxfCodec::writeLeaderVertex(*file, {1, 2, 3});
    CDxfCodec::writeHatch1(*file, hatch, {});
    CDxfCodec::writeHatchLoop1(*file, {2});
    CDxfCodec::writeHatchEdge(*file, {.type = DxfEdgeType::Line, .end = {1, 2}});
    CDxfCodec::writeHatchEdge(*file, {.type = DxfEdgeType::Arc, .endRadians = pi});
    CDxfCodec::writeHatchLoop2(*file);
    CDxfCodec::writeHatch2(*file, hatch);
    CDxfCodec::writeObjectsEnd(*file);
    ASSERT_TRUE(file->close());

    EXPECT_EQ(
        CallsFor(Path("all.dxf")).remove("dimension [];"),
        "aligned 15 (1 2 0);linear 90;radial 4;diametric (1 2 0);angular (3 4 0);angular3P (5 6 0);"
        "leader 1 1;(1 2 0);hatch 1 ANSI31 60;loop 2;edge 1 true (1 2 0) 0;edge 2 true (0 0 0) 180;end");
}

TEST_F(DxfReaderTest, InvalidCodeCostsThreeLinesAndFailsTheReading)
{
    const QString path = Write("bad.dxf", "0\nCIRCLE\n-1\n10\n5\n40\n2\n1a\nx\ny\n\nEOF\n");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(codec.in(path, transcript));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "DXF Filter: There have been 2 errors. The drawing might be incomplete / incorrect.\n");
    EXPECT_EQ(transcript.calls, QStringList{"circle (0 0 0) 2"});
    EXPECT_FALSE(codec.in(Path("missing.dxf"), transcript));

    int errors = 0;
    EXPECT_FALSE(codec.readDxfGroups(Path("missing.dxf"), transcript, &errors));
    EXPECT_TRUE(codec.readDxfGroups(path, transcript, &errors));
    EXPECT_EQ(codec.GetcurrentEntityType(), DxfObjectType::Circle);
    EXPECT_TRUE(codec.readDxfGroups(path, transcript, &errors));
    EXPECT_EQ(errors, 2);
}

TEST_F(DxfReaderTest, ErrorStreamThatCannotBeWrittenDoesNoHarm)
{
    const QString path = File("x y;0 EOF");
    testing::internal::CaptureStderr();
    {
        const support::FullDisk fullDisk;
        EXPECT_NO_THROW(std::ignore = codec.in(path, transcript));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(DxfReaderTest, HeaderScanFindsTheExtent)
{
    const QString both = "9 $EXTMIN;10 1;20 2;9 $INSBASE;10 8;20 8;9 $EXTMAX;10 3;20 4;";
    const std::pair<QString, std::optional<DxfExtent>> cases[] = {
        {both + "9 $LIMMIN", DxfExtent{2, 1, 4, 3}},
        {both + "0 ENDSEC", DxfExtent{2, 1, 4, 3}},
        {"9 $EXTMAX;10 3;20 4;9 $LIMMIN;10 8;0 ENDSEC", DxfExtent{0, 0, 4, 3}},
        {"0 POINT;10 1;20 2;0 ENDSEC;" + both, DxfExtent{}},
        {"0 POINT;0 EOF", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [groups, extent] : cases) {
        EXPECT_EQ(codec.GetFileExt(File(groups)), extent) << groups.toStdString();
    }
}

TEST_F(DxfReaderTest, ReportsProgressAndStopsFromInsideIt)
{
    constexpr int pointCount = 10000;
    const QString path = File("0 ENDSEC;" + QString("0 POINT;10 500000.125;").repeated(pointCount) + "0 EOF");
    ASSERT_TRUE(codec.GetFileExt(path));
    QString caption;
    std::vector<int> percents;
    EXPECT_TRUE(codec.in(
        path, transcript,
        {[&](const QString& text) { caption = text; }, [&](int percent) { percents.push_back(percent); }}));
    std::vector<int> everyPercent(101);
    std::iota(everyPercent.begin(), everyPercent.end(), 0);
    EXPECT_EQ(percents, everyPercent);
    EXPECT_EQ(caption, path);
    EXPECT_EQ(codec.GetLoadPos(), codec.GetLength());

    for (const int stopAt : {0, 50}) {
        const auto stop = [&](int percent) {
            if (percent == stopAt) {
                codec.StopLoading();
            }
        };
        transcript.calls.clear();
        EXPECT_TRUE(codec.in(path, transcript, {.onPercent = stop}));
        EXPECT_NEAR(transcript.calls.size(), pointCount * stopAt / 100.0, pointCount / 100.0);
    }
}

TEST(DxfValueTest, OnlyAnEmptyValueTakesTheFallback)
{
    EXPECT_EQ(CDxfCodec::toReal("", 2.5), 2.5);
    EXPECT_EQ(CDxfCodec::toReal("x", 2.5), 0);
    EXPECT_EQ(CDxfCodec::toString("", "0"), "0");
    for (const char* text : {"nan", "-inf", "+1e999"}) {
        EXPECT_TRUE(std::isnan(CDxfCodec::toReal(text))) << text;
    }
}

} // namespace
} // namespace cartoview
