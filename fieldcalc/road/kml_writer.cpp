#include "fieldcalc/road/kml_writer.h"

#include "platform/escape.h"
#include "platform/format.h"
#include "platform/output_file.h"

#include <cmath>
#include <string>

namespace fieldcalc {
namespace {

using platform::EscapeMarkup;

std::string Opening(const QString& folderName)
{
    return fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<kml xmlns=\"http://earth.google.com/kml/2.1\">\r\n"
                       "<Folder>\r\n"
                       "\t\t<name>{}</name>\r\n"
                       "<IconStyle id=\"khIconStyle542\">\r\n"
                       "\t\t<Icon>\r\n"
                       "        <href>root://icons/palette-2.png</href>\r\n"
                       "\t<x>128</x>\r\n"
                       "        <y>224</y>\r\n"
                       "        <w>32</w>\r\n"
                       "        <h>32</h>\r\n"
                       "\t\t</Icon>\r\n"
                       "    </IconStyle>\r\n"
                       "\t\t<open>1</open>\r\n",
                       EscapeMarkup(folderName));
}

std::string PointPlacemark(const KmlPointData& point)
{
    return fmt::format("    <Placemark>\r\n"
                       "        <name>{0}</name>\r\n"
                       "        <LookAt>\r\n"
                       "        <longitude>{1:.13f}</longitude>\r\n"
                       "        <latitude>{2:.13f}</latitude>\r\n"
                       "        <altitude>{3:.3f}</altitude>\r\n"
                       "        <range>500</range>\r\n"
                       "        <tilt>0</tilt>\r\n"
                       "        <heading>0</heading>\r\n"
                       "\t\t</LookAt>\r\n"
                       "    <styleUrl>#khStyle538</styleUrl>\r\n"
                       "  <Style>\r\n"
                       "        <IconStyle>\r\n"
                       "\t\t<scale>0.6</scale>\r\n"
                       "        </IconStyle>\r\n"
                       "     <LabelStyle>\r\n"
                       "\t\t<scale>1.2</scale>\r\n"
                       "        </LabelStyle>\r\n"
                       "\t\t</Style>\r\n"
                       "    <Point>\r\n"
                       "\t\t<coordinates>{1:.13f},{2:.13f},{3:.3f}</coordinates>\r\n"
                       "\t\t</Point>\r\n"
                       "    </Placemark>\r\n",
                       EscapeMarkup(point.name), point.longitude, point.latitude, point.altitude);
}

std::string LineEnd(const KmlPointData& point)
{
    constexpr double maxAltitude = 3000;
    const double altitude = std::abs(point.altitude) > maxAltitude ? 0 : point.altitude;
    return fmt::format("{:.13f},{:.13f},{:.3f}", point.longitude, point.latitude, altitude);
}

std::string LinePlacemark(const KmlLineData& line)
{
    return fmt::format("<Placemark>\r\n"
                       "\t\t<name>{}</name>\r\n"
                       "        <Style>\r\n"
                       "        <LineStyle>\r\n"
                       "        <color>fc0000ff</color>\r\n"
                       "        <width>1</width>\r\n"
                       "        </LineStyle>\r\n"
                       "        </Style>\r\n"
                       "        <LineString>\r\n"
                       "        <tessellate>2</tessellate>\r\n"
                       "        <coordinates>\r\n"
                       "        {}\r\n"
                       "        {}\r\n"
                       "      </coordinates>\r\n"
                       "        </LineString>\r\n"
                       "      </Placemark>\r\n",
                       EscapeMarkup(QString(line.start.name + line.end.name)), LineEnd(line.start),
                       LineEnd(line.end));
}

} // namespace

bool CKmlWriter::Write() const
{
    return platform::WriteFile(fileName_, Document());
}

std::string CKmlWriter::Document() const
{
    std::string document = Opening(folderName_);
    for (const KmlPointData& point : points) {
        document += PointPlacemark(point);
    }
    for (const KmlLineData& line : lines) {
        document += LinePlacemark(line);
    }
    document += "</Folder>\r\n</kml>\r\n";
    return document;
}

} // namespace fieldcalc
