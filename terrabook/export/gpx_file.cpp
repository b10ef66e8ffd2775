#include "terrabook/export/gpx_file.h"

#include "platform/escape.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <array>
#include <chrono>

namespace terrabook {

namespace {

/// Enough for a few thousand elements; the file gets it in one write.
constexpr qsizetype flushSize = 1 << 20;

} // namespace

CGPXFile::CGPXFile(const QString& path, const QString& creator, bool withDescription,
                   const DataBounds& bounds)
    : file_(path)
{
    buffer_.reserve(flushSize + flushSize / 4);
    buffer_.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    Begin(Root, "</gpx>\n");
    Append(fmt::format("<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" creator=\"{}\">\n",
                       platform::EscapeMarkup(creator)));
    WriteMetadata(withDescription, bounds);
}

void CGPXFile::NewWaypoint(double latitude, double longitude)
{
    Begin(WaypointOrTrack, "</wpt>\n");
    AppendPlace("<wpt lat=\"", latitude, longitude, 12);
}

void CGPXFile::NewTrack()
{
    Begin(WaypointOrTrack, "</trk>\n");
    Append("<trk>\n");
}

void CGPXFile::NewSegment()
{
    const bool isFirst = endTags_.size() == Segment;
    Begin(Segment, "</trkseg>\n");
    Append(isFirst ? "\n<trkseg>\n" : "<trkseg>\n");
}

void CGPXFile::NewPoint(double latitude, double longitude)
{
    Begin(SegmentPoint, "</trkpt>\n");
    AppendPlace("<trkpt lat=\"", latitude, longitude, 8);
}

void CGPXFile::AddName(const QString& name)
{
    AddElement("name", platform::EscapeMarkup(name).toUtf8());
}

void CGPXFile::AddElevation(double height)
{
    if (height != gpxNoElevation) {
        QByteArray text;
        platform::AppendFixed(text, height, 4);
        AddElement("ele", text);
    }
}

void CGPXFile::AddTime(std::int32_t time)
{
    if (time < 0) {
        return;
    }
    using namespace std::chrono;
    const sys_seconds moment{seconds(time)};
    const sys_days day = floor<days>(moment);
    const year_month_day date(day);
    const hh_mm_ss clock(moment - day);
    std::array<char, 32> text;
    const auto written = fmt::format_to_n(text.data(), text.size(), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z",
                                          static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                          static_cast<unsigned>(date.day()), clock.hours().count(),
                                          clock.minutes().count(), clock.seconds().count());
    AddElement("time", QByteArrayView(text.data(), static_cast<qsizetype>(written.size)));
}

bool CGPXFile::Close()
{
    EndDownTo(Root);
    file_.Write(buffer_);
    buffer_.clear();
    return file_.Commit();
}

void CGPXFile::WriteMetadata(bool withDescription, const DataBounds& bounds)
{
    const bool withBounds =
        bounds.latitude.min != bounds.latitude.max && bounds.longitude.min != bounds.longitude.max;
    if (!withBounds && !withDescription) {
        return;
    }
    Append("<metadata>\n");
    if (withBounds) {
        Append(fmt::format(
            "<bounds minlat=\"{:.11f}\" minlon=\"{:.11f}\" maxlat=\"{:.11f}\" maxlon=\"{:.11f}\"/>\n",
            bounds.latitude.min, bounds.longitude.min, bounds.latitude.max, bounds.longitude.max));
    }
    if (withDescription) {
        Append("<desc>gnss file only for waypoints</desc>\n");
    }
    Append("</metadata>\n");
}

void CGPXFile::Begin(Depth depth, std::string_view endTag)
{
    EndDownTo(depth);
    endTags_.push_back(endTag);
}

void CGPXFile::EndDownTo(Depth depth)
{
    while (endTags_.size() > depth) {
        Append(endTags_.back());
        endTags_.pop_back();
    }
}

void CGPXFile::Append(std::string_view text)
{
    buffer_.append(text.data(), static_cast<qsizetype>(text.size()));
    if (buffer_.size() >= flushSize) {
        file_.Write(buffer_);
        buffer_.clear();
    }
}

void CGPXFile::AppendPlace(std::string_view startTag, double latitude, double longitude, int decimals)
{
    buffer_.append(startTag.data(), static_cast<qsizetype>(startTag.size()));
    platform::AppendFixed(buffer_, latitude, decimals);
    buffer_.append("\" lon=\"");
    platform::AppendFixed(buffer_, longitude, decimals);
    Append("\">");
}

void CGPXFile::AddElement(std::string_view tag, QByteArrayView text)
{
    buffer_.append('<').append(tag.data(), static_cast<qsizetype>(tag.size())).append('>');
    buffer_.append(text);
    buffer_.append("</").append(tag.data(), static_cast<qsizetype>(tag.size()));
    Append(">");
}

} // namespace terrabook
