#include "terrabook/export/gpx_dom.h"

#include "platform/numbers.h"
#include "terrabook/export/gpx_file.h"

namespace terrabook {
namespace {

constexpr auto extensionsTag = "extensions";
constexpr auto radiusTag = "gnss:radius";

} // namespace

double CDOMGPXWaypoint::GetLon() const
{
    return platform::LeadingNumber(element_.attribute("lon"));
}

double CDOMGPXWaypoint::GetLat() const
{
    return platform::LeadingNumber(element_.attribute("lat"));
}

bool CDOMGPXWaypoint::HasChild(const QString& name) const
{
    return !element_.firstChildElement(name).isNull();
}

QString CDOMGPXWaypoint::GetChildText(const QString& name) const
{
    return element_.firstChildElement(name).text();
}

bool CDOMGPXWaypoint::HasExtension(const QString& name) const
{
    return CDOMGPXWaypoint(element_.firstChildElement(extensionsTag)).HasChild(name);
}

QString CDOMGPXWaypoint::GetExtensionText(const QString& name) const
{
    return CDOMGPXWaypoint(element_.firstChildElement(extensionsTag)).GetChildText(name);
}

double CDOMGPXWaypoint::GetEle() const
{
    const QString text = GetChildText("ele");
    return text.isEmpty() ? gpxNoElevation : platform::LeadingNumber(text);
}

bool CDOMGPXWaypoint::HasRadius() const
{
    return HasExtension(radiusTag);
}

int CDOMGPXWaypoint::GetRadius() const
{
    return platform::LeadingInteger(GetExtensionText(radiusTag));
}

CDOMGPXField CDOMGPXWaypoint::FirstField()
{
    field_ = element_.firstChildElement();
    return CDOMGPXField(field_);
}

CDOMGPXField CDOMGPXWaypoint::NextField()
{
    field_ = field_.nextSiblingElement();
    if (field_.tagName() == extensionsTag) {
        field_ = field_.firstChildElement();
    }
    return CDOMGPXField(field_);
}

} // namespace terrabook
