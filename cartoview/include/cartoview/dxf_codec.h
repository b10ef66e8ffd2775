#pragma once

#include "cartoview/dxf_group_writer.h"
#include "cartoview/dxf_records.h"
#include "cartoview/export.h"

#include <memory>
#include <optional>

namespace cartoview {

/// Reads and writes the text form of DXF. Malformed input is reported on the standard error stream.
class CARTOVIEW_EXPORT CDxfCodec {
public:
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
    DxfCodes::version version_ = DxfCodes::version::AC1015;
};

} // namespace cartoview
