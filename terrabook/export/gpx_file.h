#pragma once

#include "platform/output_file.h"
#include "terrabook/export/data_bounds.h"

#include <string_view>
#include <vector>

namespace terrabook {

/// The height that stands for "none".
inline constexpr double gpxNoElevation = -777;

/// Streams a GPX 1.1 document. Each `New` ends the open elements that cannot hold the new one; each
/// `Add` goes into the element begun last. The file appears only with a successful `Close`.
class CGPXFile {
public:
    /// The bounds are written when they enclose an area.
    CGPXFile(const QString& path, const QString& creator, bool withDescription, const DataBounds& bounds);

    void NewWaypoint(double latitude, double longitude);
    void NewTrack();
    void NewSegment();
    void NewPoint(double latitude, double longitude);

    void AddName(const QString& name);
    void AddElevation(double height);

    /// Seconds since 1970; a negative time is none.
    void AddTime(std::int32_t time);

    [[nodiscard]] bool Close();

private:
    /// How many elements are around one.
    enum Depth : std::size_t { Root, WaypointOrTrack, Segment, SegmentPoint };

    void WriteMetadata(bool withDescription, const DataBounds& bounds);
    /// Ends the elements that cannot hold one of that depth; the caller writes its start tag.
    void Begin(Depth depth, std::string_view endTag);
    void EndDownTo(Depth depth);
    void Append(std::string_view text);
    void AppendPlace(std::string_view startTag, double latitude, double longitude, int decimals);

    /// The text is UTF-8 and escaped.
    void AddElement(std::string_view tag, QByteArrayView text);

    platform::OutputFile file_;
    QByteArray buffer_; ///< what the file has yet to get
    std::vector<std::string_view> endTags_;
};

} // namespace terrabook
