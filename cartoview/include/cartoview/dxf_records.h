#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <numbers>

/// The objects of a DXF file as plain values. Coordinates are the file's own, X east and Y north, and
/// angles run counter-clockwise from X. A field's initial value is what a missing group stands for.
namespace cartoview {

struct DxfVector {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const DxfVector&) const = default;
};

inline constexpr DxfVector dxfDefaultExtrusion{0, 0, 1};

/// The box that a file's header states.
struct DxfExtent {
    double minY = 0;
    double minX = 0;
    double maxY = 0;
    double maxX = 0;

    bool operator==(const DxfExtent&) const = default;
};

enum class DxfObjectType : int {
    Unknown = 0,
    Layer = 10,
    Block = 11,
    EndBlock = 12,
    XLine = 15,
    Variable = 50,
    Point = 100,
    Line = 101,
    Polyline = 102,
    LwPolyline = 103,
    Vertex = 104,
    Spline = 105,
    Arc = 108,
    Circle = 109,
    Ellipse = 110,
    Insert = 111,
    Text = 112,
    MText = 113,
    Dimension = 114,
    Leader = 115,
    Hatch = 116,
    Attrib = 117,
    Image = 118,
    ImageDef = 119,
    Trace = 120,
    Solid = 121,
    SequenceEnd = 122,
    ExtentMinimum = 131,
    ExtentMaximum = 132,
    DimensionTextHeight = 133,
};

struct DxfAttributes {
    static constexpr int colorByBlock = 0;
    static constexpr int colorByLayer = 256;
    static constexpr int widthByLayer = -1;

    QString layer{};
    int color = colorByBlock;
    int width = 0; ///< line weight, in hundredths of a millimetre
    QString lineType = QStringLiteral("BYLAYER");
    bool inPaperSpace = false; ///< group 67
};

struct DxfLayerData {
    QString name{};
    int flags = 0;
};

struct DxfLineTypeData {
    QString name{};
    int flags = 0;
};

struct DxfStyleData {
    QString name{};
    int flags = 0;
    double fixedHeight = 0;
    double widthFactor = 1;
    double obliqueDegrees = 0;
    int generationFlags = 0;
    double lastHeight = 0;
    QString primaryFont{};
    QString bigFont{};
};

struct DxfBlockData {
    QString name{};
    int flags = 0;
    DxfVector base{};
};

struct DxfPointData {
    DxfVector position{};
    DxfVector extrusion = dxfDefaultExtrusion;
};

struct DxfLineData {
    DxfVector start{};
    DxfVector end{}; ///< of an infinite line, the direction
    DxfVector extrusion = dxfDefaultExtrusion;
};

struct DxfArcData {
    DxfVector center{};
    double radius = 0;
    double startDegrees = 0;
    double endDegrees = 0;
};

struct DxfCircleData {
    DxfVector center{};
    double radius = 0;
    DxfVector extrusion = dxfDefaultExtrusion;
};

struct DxfEllipseData {
    DxfVector center{};
    DxfVector majorAxis{}; ///< from the centre
    double ratio = 1;
    double startParameter = 0;
    double endParameter = 2 * std::numbers::pi;
    DxfVector extrusion = dxfDefaultExtrusion;
};

struct DxfPolylineData {
    static constexpr int closedFlag = 1;

    int vertexCount = 0; ///< known only for an LWPOLYLINE
    int meshM = 0;
    int meshN = 0;
    int flags = 0;
    DxfVector extrusion = dxfDefaultExtrusion;
    double constantWidth = 0;
    bool closed = false;
};

struct DxfVertexData {
    DxfVector position{};
    double bulge = 0;
};

struct DxfSplineData {
    static constexpr int closedFlag = 1;

    int degree = 3;
    int knotCount = 0;
    int controlPointCount = 0;
    int flags = 4;
    DxfVector extrusion = dxfDefaultExtrusion;
};

using DxfControlPointData = DxfVector;

struct DxfKnotData {
    double value = 0;
};

struct DxfInsertData {
    QString blockName{};
    DxfVector position{};
    DxfVector scale{1, 1, 1};
    double rotationDegrees = 0;
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;
    DxfVector extrusion = dxfDefaultExtrusion;
};

/// A TRACE or a SOLID. Its outline runs through the corners 0, 1, 3, 2.
struct DxfTraceData {
    std::array<DxfVector, 4> corners{};
    DxfVector extrusion = dxfDefaultExtrusion;
};

struct DxfMTextData {
    DxfVector position{};
    double height = 2.5;
    double width = 100;
    int attachment = 1; ///< 1 top left to 9 bottom right, row by row
    int drawingDirection = 1;
    int lineSpacingStyle = 1;
    double lineSpacingFactor = 1;
    QString text{};
    QString style{};
    double rotationRadians = 0;
    DxfVector extrusion = dxfDefaultExtrusion;
    QByteArray lastChunk{}; ///< `text` as it was read, for joining to the chunks before it
};

enum class DxfJustifyX : int { Left, Center, Right, Aligned, Middle, Fit };
enum class DxfJustifyY : int { Baseline, Bottom, Middle, Top };

struct DxfTextData {
    DxfVector position{};
    DxfVector alignmentPoint{};
    double height = 2.5;
    double widthFactor = 1;
    int generationFlags = 0; ///< 2 mirrored in X, 4 mirrored in Y
    DxfJustifyX horizontal = DxfJustifyX::Left;
    DxfJustifyY vertical = DxfJustifyY::Baseline;
    QString text{};
    QString style{};
    double rotationRadians = 0;
    DxfVector extrusion = dxfDefaultExtrusion;
};

/// The low three bits of `DxfDimensionData::type`.
enum class DxfDimensionKind : int { Linear, Aligned, Angular, Diametric, Radial, Angular3P };

struct DxfDimensionData {
    DxfVector definitionPoint{};
    DxfVector textMiddle{};
    int type = 0;
    int attachment = 5;
    int lineSpacingStyle = 1;
    double lineSpacingFactor = 1;
    QString text{}; ///< empty or "<>" for the measurement, one blank for none
    QString style{};
    double textRotationDegrees = 0;
};

struct DxfDimAlignedData {
    DxfVector first{};
    DxfVector second{};
};

struct DxfDimLinearData {
    DxfVector first{};
    DxfVector second{};
    double rotation = 0; ///< degrees when read, radians when written
    double obliqueDegrees = 0;
};

struct DxfDimRadialData {
    DxfVector definitionPoint{};
    double leaderLength = 0;
};

using DxfDimDiametricData = DxfDimRadialData;

/// The second line starts at the dimension's definition point.
struct DxfDimAngularData {
    DxfVector firstStart{};
    DxfVector firstEnd{};
    DxfVector secondEnd{};
    DxfVector arcPoint{};
};

struct DxfDimAngular3PData {
    DxfVector first{};
    DxfVector second{};
    DxfVector vertex{};
};

enum class DxfLeaderPath : int { Straight, Spline };

struct DxfLeaderData {
    int arrowHead = 1;
    DxfLeaderPath path = DxfLeaderPath::Straight;
    int creation = 3;
    int hookLineDirection = 1;
    int hookLine = 0;
    double annotationHeight = 1;
    double annotationWidth = 1;
    int vertexCount = 0;
    DxfVector extrusion = dxfDefaultExtrusion;
};

using DxfLeaderVertexData = DxfVector;

struct DxfHatchData {
    int loopCount = 1;
    bool solid = false;
    double patternScale = 1;
    double patternDegrees = 0;
    QString patternName{};
    DxfVector extrusion = dxfDefaultExtrusion;
    int style = 1;
    int patternType = 0;
    bool patternDouble = false;
    int patternLineCount = 1;
    double lineDegrees = 45;
    DxfVector lineBase{};
    DxfVector lineOffset{1, 1};
};

struct DxfHatchLoopData {
    int edgeCount = 0;
};

enum class DxfEdgeType : int { None, Line, Arc };

struct DxfHatchEdgeData {
    DxfEdgeType type = DxfEdgeType::None;
    bool defined = false; ///< all its groups were read
    DxfVector start{};
    DxfVector end{};
    DxfVector center{};
    double radius = 0;
    double startRadians = 0; ///< both angles of a clockwise arc are measured clockwise
    double endRadians = 0;
    bool counterClockwise = false;
};

struct DxfImageData {
    QString reference{}; ///< the handle of the image's definition when read, its file when written
    DxfVector position{};
    DxfVector u{1, 0, 0};
    DxfVector v{0, 1, 0};
    int width = 1; ///< pixels
    int height = 1;
    int brightness = 50;
    int contrast = 50;
    int fade = 0;
};

struct DxfImageDefData {
    QString handle{};
    QString file{};
};

} // namespace cartoview
