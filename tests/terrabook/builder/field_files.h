#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

/// Makes project and track files as a field collector does, sharing no code with Terrabook's own
/// readers and writer. Angles are degrees.
namespace support {

/// 30 October 2013, 00:15:00 UTC.
inline constexpr std::int32_t surveyDay = 1383092100;

/// A vertex is stored to 2^-23 degree, about a centimetre; any other position exactly.
struct Fix {
    double latitude = 0;
    double longitude = 0;
    float height = 10;
    std::int32_t time = surveyDay;
    float pdop = 1.5F;
    float accuracy = 0.0125F;
    int satellites = 8;
};

enum class FeatureKind { Point = 1, Line = 2, Surface = 4 };

struct Feature {
    FeatureKind kind = FeatureKind::Point;
    QString name{};
    Fix position{};
    std::vector<Fix> vertices{};
    std::int32_t duration = 65;
    float direction = 0; ///< of a line or surface, its stored byte: 1 forward, 2 backward
    float horizontalDistance = 0;
    float verticalDistance = 0;
    bool deleted = false;
};

[[nodiscard]] Feature PointFeature(const QString& name, const Fix& position);

/// The first vertex is also the feature's own position.
[[nodiscard]] Feature LineFeature(const QString& name, const std::vector<Fix>& vertices);
[[nodiscard]] Feature SurfaceFeature(const QString& name, const std::vector<Fix>& vertices);

/// Ids count from 1. Blocks of the four kinds follow each other as they fill up, the first being a data
/// block, so a split record goes on some blocks later.
[[nodiscard]] QByteArray ProjectFileBytes(const std::vector<Feature>& features,
                                          std::int32_t creationTime = surveyDay);

struct Track {
    QString name{};
    std::vector<Fix> points{}; ///< the first and the last give the start and the end time
    double length = 0;
    double area = 0;
};

[[nodiscard]] QByteArray TrackFileBytes(const Track& track);

/// Bit by bit, after RFC 1662.
[[nodiscard]] std::uint16_t BitwiseFcs16(QByteArrayView bytes);

} // namespace support
