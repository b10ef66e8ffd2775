#pragma once

#include <QDomElement>

/// Reading the waypoints of a GPX document. Whatever is missing reads as empty or 0.
namespace terrabook {

/// A child element of a waypoint or of its extensions.
class CDOMGPXField {
public:
    explicit CDOMGPXField(const QDomElement& element) : element_(element) {}

    [[nodiscard]] bool IsEnd() const { return element_.isNull(); }
    [[nodiscard]] QString GetName() const { return element_.nodeName(); }
    [[nodiscard]] QString GetText() const { return element_.text(); }
    [[nodiscard]] QString GetAttribute(const QString& name) const { return element_.attribute(name); }
    [[nodiscard]] QString GetKey() const { return GetAttribute("k"); }
    [[nodiscard]] QString GetValue() const { return GetAttribute("v"); }

private:
    QDomElement element_;
};

class CDOMGPXWaypoint {
public:
    explicit CDOMGPXWaypoint(const QDomElement& element) : element_(element) {}

    [[nodiscard]] double GetLon() const;
    [[nodiscard]] double GetLat() const;

    [[nodiscard]] bool HasChild(const QString& name) const;
    [[nodiscard]] QString GetChildText(const QString& name) const;
    [[nodiscard]] bool HasExtension(const QString& name) const;
    [[nodiscard]] QString GetExtensionText(const QString& name) const;

    [[nodiscard]] bool HasName() const { return HasChild("name"); }
    [[nodiscard]] QString GetName() const { return GetChildText("name"); }
    [[nodiscard]] bool HasEle() const { return HasChild("ele"); }
    [[nodiscard]] double GetEle() const; ///< `gpxNoElevation` without one
    [[nodiscard]] bool HasRadius() const;
    [[nodiscard]] int GetRadius() const;

    /// Walks the children and, on reaching "extensions", that element's children instead.
    CDOMGPXField FirstField();
    CDOMGPXField NextField();

private:
    QDomElement element_;
    QDomElement field_;
};

} // namespace terrabook
