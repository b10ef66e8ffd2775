#include "bench/field_survey.h"

#include <cmath>

namespace bench {

std::vector<support::Fix> Walk(int firstStep, int count)
{
    std::vector<support::Fix> fixes;
    for (int step = firstStep; step < firstStep + count; ++step) {
        fixes.push_back({.latitude = 30.5 + 0.02 * std::sin(step * 7e-4),
                         .longitude = 114.3 + 0.02 * std::cos(step * 3e-4),
                         .time = support::surveyDay + step});
    }
    return fixes;
}

QByteArray ProjectOf(int pointCount, int vertexCount, int surfaceCount)
{
    constexpr int verticesPerFigure = 100;
    const int firstSurfaceStep = vertexCount - surfaceCount * verticesPerFigure;
    std::vector<support::Feature> features;
    for (const support::Fix& fix : Walk(0, pointCount)) {
        features.push_back(support::PointFeature(QString("测点%1").arg(features.size()), fix));
    }
    for (int step = 0; step < vertexCount; step += verticesPerFigure) {
        features.push_back(
            step < firstSurfaceStep
                ? support::LineFeature(QString("测线%1").arg(step), Walk(step, verticesPerFigure))
                : support::SurfaceFeature(QString("测面%1").arg(step), Walk(step, verticesPerFigure)));
    }
    return support::ProjectFileBytes(features);
}

} // namespace bench
