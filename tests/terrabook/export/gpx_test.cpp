#include "terrabook/export/gpx_dom.h"
#include "terrabook/export/gpx_file.h"
#include "tests/support/sandbox.h"

#include <QDomDocument>

namespace terrabook {
namespace {

using GpxTest = support::Sandbox;

TEST_F(GpxTest, EachElementEndsWhenTheNextCannotGoIntoIt)
{
    CGPXFile file(Path("out.gpx"), "gnss", /*withDescription=*/true,
                  {.latitude = {22, 23}, .longitude = {113, 113}});
    file.NewWaypoint(22.25, 113.5);
    file.AddElevation(10);
    file.AddName("P");
    file.NewTrack();
    file.AddName("T");
    file.NewSegment();
    file.NewPoint(1, 2);
    file.AddTime(0);
    file.NewPoint(3, 4);
    file.AddTime(-1);
    file.NewSegment();
    ASSERT_TRUE(file.Close());

    EXPECT_EQ(support::BytesOf(Path("out.gpx")), R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<gpx xmlns="http://www.topografix.com/GPX/1/1" version="1.1" creator="gnss">
<metadata>
<desc>gnss file only for waypoints</desc>
</metadata>
<wpt lat="22.250000000000" lon="113.500000000000"><ele>10.0000</ele><name>P</name></wpt>
<trk>
<name>T</name>
<trkseg>
<trkpt lat="1.00000000" lon="2.00000000"><time>1970-01-01T00:00:00Z</time></trkpt>
<trkpt lat="3.00000000" lon="4.00000000"></trkpt>
</trkseg>
<trkseg>
</trkseg>
</trk>
</gpx>
)");
}

TEST_F(GpxTest, AWaypointIsReadWithItsExtensions)
{
    QDomDocument document;
    ASSERT_TRUE(document.setContent(QString(R"(<wpt lat="22.25" lon="113.5"><ele>10.5</ele><name>井盖</name>
        <extensions><gnss:radius>30</gnss:radius><tag k="use" v="water"/></extensions></wpt>)")));
    CDOMGPXWaypoint waypoint(document.documentElement());
    EXPECT_THAT(std::tuple(waypoint.GetLat(), waypoint.GetLon(), waypoint.GetEle(), waypoint.GetName(),
                           waypoint.GetRadius()),
                testing::FieldsAre(22.25, 113.5, 10.5, "井盖", 30));
    EXPECT_TRUE(waypoint.HasEle() && waypoint.HasName() && waypoint.HasRadius());

    QStringList fields;
    for (CDOMGPXField field = waypoint.FirstField(); !field.IsEnd(); field = waypoint.NextField()) {
        fields.append(field.GetName() + u'=' + field.GetText() + field.GetKey() + field.GetValue());
    }
    EXPECT_EQ(fields, (QStringList{"ele=10.5", "name=井盖", "gnss:radius=30", "tag=usewater"}));

    const CDOMGPXWaypoint none{QDomElement()};
    EXPECT_FALSE(none.HasEle() || none.HasName() || none.HasRadius());
    EXPECT_EQ(none.GetEle(), -777);
    EXPECT_EQ(none.GetLat(), 0);
}

} // namespace
} // namespace terrabook
