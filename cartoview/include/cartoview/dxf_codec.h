#pragma once

#include "cartoview/dxf_group_writer.h"
#include "cartoview/dxf_record_sink.h"
#include "cartoview/dxf_records.h"
#include "cartoview/export.h"
#include "cartoview/line_reader.h"
#include "cartoview/progress.h"

#include <memory>
#include <optional>

namespace cartoview {

namespace dxf {
class ObjectReader;
}

/// Reads and writes the text form of DXF. Malformed input is reported on the standard error stream.
class CARTOVIEW_EXPORT CDxfCodec {
public:
    CDxfCodec();
    ~CDxfCodec();
    Q_DISABLE_COPY_MOVE(CDxfCodec)

    /// The header's extent, with zeros for what it lacks; empty when the file cannot be read or ends
    /// before its first section does. Also measures the file, without which `in` reports no percentages.
    [[nodiscard]] std::optional<DxfExtent> GetFileExt(const QString& path);

    /// Hands every object of the file to the sink. False when it cannot be opened or holds an invalid
    /// group code; a file that is merely cut short counts as read.
    [[nodiscard]] bool in(const QString& path, CDxfRecordSink& sink, const LoadProgress& progress = {});

    /// Reads one group, from the start of the file unless it is open. False once it is closed.
    bool readDxfGroups(const QString& path, CDxfRecordSink& sink, int* errorCount = nullptr);

    /// True when the group ended an object.
    bool processDXFGroup(CDxfRecordSink& sink, int code, QByteArrayView value);

    /// For the sink and the progress callback: `in` returns after the current group.
    void StopLoading() { reader_.Close(); }

    [[nodiscard]] DxfObjectType GetcurrentEntityType() const;

    /// In kilobytes.
    [[nodiscard]] int GetLoadPos() const { return loadPosition_; }
    [[nodiscard]] int GetLength() const { return length_; }

    /// A group code: digits and at most one point. An empty text is 0.
    [[nodiscard]] static std::optional<int> stringToInt(QByteArrayView text);

    /// The number with which a value begins, or 0; the fallback stands for an empty value. A comma is a
    /// decimal point. A real that is not finite gives NaN.
    [[nodiscard]] static double toReal(QByteArrayView text, double fallback = 0);
    [[nodiscard]] static int toInt(QByteArrayView text, int fallback = 0);
    [[nodiscard]] static QByteArrayView toString(QByteArrayView text, QByteArrayView fallback = {});

    /// "a.b.c.d" as the four bytes of a number; 0 for any other text.
    [[nodiscard]] static int getLibVersion(QByteArrayView text);

    /// A writer for a new file; null, after telling the user, when it cannot be created.
    [[nodiscard]] std::unique_ptr<CDxfTextGroupWriter> out(const QString& path, DxfCodes::version version);
    [[nodiscard]] DxfCodes::version getVersion() const { return version_; }

    /// Whether files of that version know the header variable.
    [[nodiscard]] static bool checkVariable(QByteArrayView name, DxfCodes::version version);

    /// The low bytes of `count` characters; empty when fewer follow `start`.
    [[nodiscard]] static std::optional<QByteArray> StrnCpy(QStringView text, qsizetype start,
                                                           qsizetype count);

    // The structure of an AC1015 file. Order is the caller's business. An entry without a name is left out.

    /// Leaves the section open for further variables.
    static void writeHeader(CDxfGroupWriter& writer);
    static void writeVPort(CDxfGroupWriter& writer, double x1, double y1, double x2, double y2);

    /// The table of all line types that `writeLineType` knows.
    static void writeLineTypes(CDxfGroupWriter& writer);
    static void writeLineType(CDxfGroupWriter& writer, const DxfLineTypeData& data);
    static void writeTableStart(CDxfGroupWriter& writer, const char* name, DxfHandle handle, int entryCount);
    static void writeLayer(CDxfGroupWriter& writer, const DxfLayerData& data,
                           const DxfAttributes& attributes);

    /// The table with "Standard" alone.
    static void writeStyle(CDxfGroupWriter& writer);
    static void writeStyle(CDxfGroupWriter& writer, const DxfStyleData& data);
    static void writeView(CDxfGroupWriter& writer);
    static void writeUcs(CDxfGroupWriter& writer);
    static void writeAppid(CDxfGroupWriter& writer, const QString& name);
    static void writeDimStyle(CDxfGroupWriter& writer, double arrowSize, double extensionBeyond,
                              double extensionOffset, double textGap, double textHeight);

    /// The table with the model and paper spaces, left open for further records.
    static void writeBlockRecord(CDxfGroupWriter& writer);
    static void writeBlockRecord(CDxfGroupWriter& writer, const QString& name);
    static void writeBlock(CDxfGroupWriter& writer, const DxfBlockData& data);
    static void writeEndBlock(CDxfGroupWriter& writer, const QString& name);
    static void writeObjects(CDxfGroupWriter& writer);
    static void writeObjectsEnd(CDxfGroupWriter& writer);

    // Entities. One that announces a count is followed by that many calls for its parts.

    static void writePoint(CDxfGroupWriter& writer, const DxfPointData& data,
                           const DxfAttributes& attributes);
    static void writeLine(CDxfGroupWriter& writer, const DxfLineData& data, const DxfAttributes& attributes);
    static void writeSolid(CDxfGroupWriter& writer, const DxfTraceData& data,
                           const DxfAttributes& attributes);
    static void writePolyline(CDxfGroupWriter& writer, const DxfPolylineData& data,
                              const DxfAttributes& attributes);
    static void writeVertex(CDxfGroupWriter& writer, const DxfVertexData& data);

    /// An LWPOLYLINE needs no end mark.
    static void writePolylineEnd(CDxfGroupWriter& /*writer*/) {}
    static void writeSpline(CDxfGroupWriter& writer, const DxfSplineData& data,
                            const DxfAttributes& attributes);
    static void writeControlPoint(CDxfGroupWriter& writer, const DxfControlPointData& data);
    static void writeKnot(CDxfGroupWriter& writer, const DxfKnotData& data);
    static void writeCircle(CDxfGroupWriter& writer, const DxfCircleData& data,
                            const DxfAttributes& attributes);
    static void writeArc(CDxfGroupWriter& writer, const DxfArcData& data, const DxfAttributes& attributes);
    static void writeEllipse(CDxfGroupWriter& writer, const DxfEllipseData& data,
                             const DxfAttributes& attributes);
    static void writeInsert(CDxfGroupWriter& writer, const DxfInsertData& data,
                            const DxfAttributes& attributes);
    static void writeText(CDxfGroupWriter& writer, const DxfTextData& data, const DxfAttributes& attributes);
    static void writeMText(CDxfGroupWriter& writer, const DxfMTextData& data,
                           const DxfAttributes& attributes);
    static void writeDimAligned(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                const DxfDimAlignedData& data, const DxfAttributes& attributes);
    static void writeDimLinear(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                               const DxfDimLinearData& data, const DxfAttributes& attributes);
    static void writeDimRadial(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                               const DxfDimRadialData& data, const DxfAttributes& attributes);
    static void writeDimDiametric(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                  const DxfDimDiametricData& data, const DxfAttributes& attributes);
    static void writeDimAngular(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                const DxfDimAngularData& data, const DxfAttributes& attributes);
    static void writeDimAngular3P(CDxfGroupWriter& writer, const DxfDimensionData& dimension,
                                  const DxfDimAngular3PData& data, const DxfAttributes& attributes);
    static void writeLeader(CDxfGroupWriter& writer, const DxfLeaderData& data,
                            const DxfAttributes& attributes);
    static void writeLeaderVertex(CDxfGroupWriter& writer, const DxfLeaderVertexData& data);

    /// A hatch's loops stand between its two halves, and a loop's edges between the loop's.
    static void writeHatch1(CDxfGroupWriter& writer, const DxfHatchData& data,
                            const DxfAttributes& attributes);
    static void writeHatchLoop1(CDxfGroupWriter& writer, const DxfHatchLoopData& data);
    static void writeHatchEdge(CDxfGroupWriter& writer, const DxfHatchEdgeData& data);
    static void writeHatchLoop2(CDxfGroupWriter& writer);
    static void writeHatch2(CDxfGroupWriter& writer, const DxfHatchData& data);

    /// Returns the handle for the image's `writeImageDef`, which belongs among the objects.
    static DxfHandle writeImage(CDxfGroupWriter& writer, const DxfImageData& data,
                                const DxfAttributes& attributes);
    static void writeImageDef(CDxfGroupWriter& writer, DxfHandle handle, const DxfImageData& data);

private:
    struct Group {
        std::optional<int> code; ///< empty when invalid
        QByteArrayView value;
    };

    std::optional<Group> NextGroup();

    /// False when its code is invalid.
    bool ReadGroup(CDxfRecordSink& sink);

    CLineReader reader_;
    std::unique_ptr<dxf::ObjectReader> objects_;
    int loadPosition_ = 0;
    int length_ = 0;
    DxfCodes::version version_ = DxfCodes::version::AC1015;
};

} // namespace cartoview
