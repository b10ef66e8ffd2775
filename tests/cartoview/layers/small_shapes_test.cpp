#include "cartoview/layers/map_painter.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>
#include <random>
#include <vector>

namespace cartoview {
namespace {

using Vertices = std::vector<Coordinate>;

struct Style {
    const char* name;
    int penWidth; ///< 0 for no pen
    std::optional<Fill> fill;
};

/// Polygons of a tenth to two pixels about the map, some across the edge of the view.
std::vector<Vertices> SmallPolygons()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> centre(-3, 43);
    std::uniform_real_distribution<double> reach(0.05, 1);
    std::vector<Vertices> polygons;
    for (int polygon = 0; polygon < 4000; ++polygon) {
        const Coordinate middle{centre(random), centre(random)};
        const double radius = reach(random);
        Vertices vertices;
        for (int vertex = 0; vertex < 5; ++vertex) {
            vertices.push_back(
                {middle.x + radius * std::cos(vertex * 1.3), middle.y + radius * std::sin(vertex * 2.1)});
        }
        polygons.push_back(vertices);
    }
    return polygons;
}

/// With `asDots`, also counts the polygons that were drawn as dots.
QImage Draw(const Style& style, bool asDots, int* dots = nullptr)
{
    CMapConvert view;
    view.SetClientRect({0, 0, 40, 40});
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    MapPainter map(painter, view);
    if (style.penWidth > 0) {
        map.SetPen(MakeColorRef(255, 0, 0), style.penWidth);
    }
    map.SetBrush(MakeColorRef(0, 255, 255));
    for (const Vertices& polygon : SmallPolygons()) {
        Coordinate least = polygon.front();
        Coordinate most = least;
        for (const Coordinate& vertex : polygon) {
            least = {std::min(least.x, vertex.x), std::min(least.y, vertex.y)};
            most = {std::max(most.x, vertex.x), std::max(most.y, vertex.y)};
        }
        if (asDots && map.DrawIfDot(least, most)) {
            ++*dots;
            continue;
        }
        if (style.fill) {
            map.DrawPolygon(polygon, *style.fill);
        } else {
            map.DrawOutline(polygon);
        }
    }
    return image;
}

class SmallShapes : public testing::TestWithParam<Style> {};

TEST_P(SmallShapes, AsDotsLookAsTheyDoAsPolygons)
{
    int dots = 0;
    EXPECT_EQ(Draw(GetParam(), true, &dots), Draw(GetParam(), false));
    EXPECT_GT(dots, 100);
}

INSTANTIATE_TEST_SUITE_P(EveryStyle, SmallShapes,
                         testing::Values(Style{"Blended", 1, Fill::Blend}, Style{"Opaque", 1, Fill::Opaque},
                                         Style{"WidePen", 3, Fill::Blend}, Style{"NoPen", 0, Fill::Opaque},
                                         Style{"NoPenBlended", 0, Fill::Blend}, Style{"Outlined", 1, {}},
                                         Style{"NothingAtAll", 0, {}}),
                         [](const testing::TestParamInfo<Style>& style) {
                             return std::string(style.param.name);
                         });

} // namespace
} // namespace cartoview
