#include "terrabook/export/gpx_file.h"

#include "platform/escape.h"
#include "platform/format.h"
#include "platform/numbers.h"

#include <QDateTime>

namespace terrabook {

CGPXFile::CGPXFile(const QString& path, const QString& creator, bool withDescription,
                   const DataBounds& bounds)
    : file_(path)
{
    file_.Write("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
    Begin(Root,
          fmt::format("<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" creator=\"{}\">\n",
                      platform::EscapeMarkup(creator)),
          "</gpx>\n");
    WriteMetadata(withDescription, bounds);
}

void CGPXFile::NewWaypoint(double latitude, double longitude)
{
    Begin(WaypointOrTrack, fmt::format(R"(<wpt lat="{:.12f}" lon="{:.12f}">)", latitude, longitude),
          "</wpt>\n");
}

void CGPXFile::NewTrack()
{
    Begin(WaypointOrTrack, "<trk>\n", "</trk>\n");
}

void CGPXFile::NewSegment()
{
    const bool isFirst = endTags_.size() == Segment;
    Begin(Segment, isFirst ? "\n<trkseg>\n" : "<trkseg>\n", "</trkseg>\n");
}

void CGPXFile::NewPoint(double latitude, double longitude)
{
    Begin(SegmentPoint, fmt::format(R"(<trkpt lat="{:.8f}" lon="{:.8f}">)", latitude, longitude),
          "</trkpt>\n");
}

void CGPXFile::AddName(const QString& name)
{
    AddElement("name", platform::EscapeMarkup(name));
}

void CGPXFile::AddElevation(double height)
{
    if (height != gpxNoElevation) {
        AddElement("ele", platform::FixedText(height, 4));
    }
}

void CGPXFile::AddTime(std::int32_t time)
{
    if (time >= 0) {
        AddElement("time", QDateTime::fromSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate));
    }
}

bool CGPXFile::Close()
{
    EndDownTo(Root);
    return file_.Commit();
}

void CGPXFile::WriteMetadata(bool withDescription, const DataBounds& bounds)
{
    const bool withBounds =
        bounds.latitude.min != bounds.latitude.max && bounds.longitude.min != bounds.longitude.max;
    if (!withBounds && !withDescription) {
        return;
    }
    file_.Write("<metadata>\n");
    if (withBounds) {
        file_.Write(fmt::format(
            "<bounds minlat=\"{:.11f}\" minlon=\"{:.11f}\" maxlat=\"{:.11f}\" maxlon=\"{:.11f}\"/>\n",
            bounds.latitude.min, bounds.longitude.min, bounds.latitude.max, bounds.longitude.max));
    }
    if (withDescription) {
        file_.Write("<desc>gnss file only for waypoints</desc>\n");
    }
    file_.Write("</metadata>\n");
}

void CGPXFile::Begin(Depth depth, std::string_view startTag, std::string_view endTag)
{
    EndDownTo(depth);
    file_.Write(startTag);
    endTags_.push_back(endTag);
}

void CGPXFile::EndDownTo(Depth depth)
{
    while (endTags_.size() > depth) {
        file_.Write(endTags_.back());
        endTags_.pop_back();
    }
}

void CGPXFile::AddElement(std::string_view tag, const QString& text)
{
    file_.Write(fmt::format("<{0}>{1}</{0}>", tag, text));
}

} // namespace terrabook
