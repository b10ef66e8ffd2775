#pragma once

#include "terrabook/settings/units.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

/// The field data in memory. Lengths are metres, durations are seconds, and times are seconds since
/// 1970 in UTC.
namespace terrabook {

/// x is north and y is east.
struct CoorXyh {
    double x = 0;
    double y = 0;
    double h = 0;
};

/// A place as it was recorded, in degrees, and where it lies in the current coordinate system.
struct Position {
    double latitude = 0;
    double longitude = 0;
    double height = 0;
    CoorXyh plane;

    /// False for an empty slot or a missing fix, which have no northern latitude, and for damaged values.
    [[nodiscard]] bool IsFix() const;

    /// A place that the coordinate system cannot project keeps the plane position 0. Negative
    /// coordinates are real: far west of the meridian.
    [[nodiscard]] bool HasPlane() const { return plane.x != 0 && plane.y != 0; }
};

/// The values are those of the project file.
enum class EntityKind : std::int16_t { Point = 1, Line = 2, Surface = 4 };

/// The record from which an entity was read, so that an edit touches that one and no other.
struct RecordSource {
    QString path;
    qsizetype indexPosition = 0; ///< of its index record in the file
    std::size_t fingerprint = 0; ///< of both records' bytes; tells when the file has changed since
};

/// What points, lines and surfaces have in common. For the latter two the position is only a reference,
/// and accuracy, PDOP and satellites are 0.
struct Entity : Position {
    QString name;
    std::int32_t time = 0;
    std::int32_t duration = 0;
    float accuracy = 0;
    float pdop = 0;
    int satellites = 0;
    float horizontalDistance = 0;
    float verticalDistance = 0;
    RecordSource source;
};

struct CPointInfo : Entity {
    float direction = 0; ///< of the offset
};

/// A vertex of a line or surface.
struct PointDetail : Position {
    int ownerId = 0;
    float accuracy = 0;
    float pdop = 0;
    float auxiliary = 0; ///< carried, never interpreted
    int satellites = 0;
    std::int32_t time = 0;
};

/// A line or surface. Its measures are planar and leave out vertices that have no plane position.
struct Figure : Entity {
    int id = 0;
    int direction = 0; ///< 1 forward, 0 none, -1 backward
    std::vector<PointDetail> vertices;
};

struct CLineInfo : Figure {
    [[nodiscard]] double GetLength(LengthUnit unit = LengthUnit::Metres) const;
};

/// The last vertex may, but need not, repeat the first.
struct CSurfaceInfo : Figure {
    [[nodiscard]] double GetPerimeter() const;
    [[nodiscard]] double GetArea(AreaUnit unit = AreaUnit::SquareMetres) const;
};

struct TrackPoint : Position {
    std::int32_t time = 0;
    std::array<char, 12> extra{}; ///< carried, never interpreted
};

struct CTrackInfo {
    QString name;
    std::int32_t headerValue = 0; ///< carried, never interpreted
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    double length = 0; ///< as the collector measured it
    double area = 0;   ///< likewise, in square metres
    std::vector<TrackPoint> points;
};

/// Everything that is loaded, each kind in the order of loading.
struct CEntityData {
    std::vector<CPointInfo> points;
    std::vector<CLineInfo> lines;
    std::vector<CSurfaceInfo> surfaces;
    std::vector<CTrackInfo> tracks;

    void Clear() { *this = {}; }
    void Append(CEntityData more);
};

/// Whether the coordinate system leaves a fix of it without a plane position: beyond the reach of its
/// projection. The view leaves such an entity out whole, lest the rest show it in a wrong shape; its
/// latitudes and longitudes stay as they are.
[[nodiscard]] bool IsLeftOut(const Position& point);
[[nodiscard]] bool IsLeftOut(const Figure& figure);
[[nodiscard]] bool IsLeftOut(const CTrackInfo& track);

/// Of the points, lines, surfaces or tracks given.
template <typename Entity>
[[nodiscard]] int CountLeftOut(const std::vector<Entity>& entities)
{
    return static_cast<int>(
        std::ranges::count_if(entities, [](const Entity& entity) { return IsLeftOut(entity); }));
}

/// Of the points, lines, surfaces and tracks.
[[nodiscard]] int CountLeftOut(const CEntityData& data);

/// A copy of the data without what the view leaves out.
[[nodiscard]] CEntityData WithoutLeftOut(const CEntityData& data);

/// Visits every entity, vertex and track point of a `CEntityData`, const or not, as a `Position`.
template <typename Data, typename Visitor>
void ForEachPosition(Data& data, Visitor visit)
{
    const auto visitAll = [&](auto& positions) {
        for (auto& position : positions) {
            visit(position);
        }
    };
    const auto visitFigures = [&](auto& figures) {
        for (auto& figure : figures) {
            visit(figure);
            visitAll(figure.vertices);
        }
    };
    visitAll(data.points);
    visitFigures(data.lines);
    visitFigures(data.surfaces);
    for (auto& track : data.tracks) {
        visitAll(track.points);
    }
}

} // namespace terrabook
