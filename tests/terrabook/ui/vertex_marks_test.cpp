#include "terrabook/ui/map/entity_painter.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

namespace terrabook {
namespace {

/// 100 x 100 pixels of one metre, so the pixel of (north, east) is (east, 100 - north).
cartoview::CMapConvert View()
{
    cartoview::CMapConvert view;
    view.SetClientRect({0, 0, 100, 100});
    return view;
}

template <typename Vertex>
std::vector<Vertex> Along(int north)
{
    std::vector<Vertex> vertices(2);
    vertices[0].plane = {static_cast<double>(north), 20, 0};
    vertices[1].plane = {static_cast<double>(north), 80, 0};
    return vertices;
}

/// Of the six by six pixels about a vertex of a horizontal line, without the line's own row: 1 where the
/// picture has the colour.
std::vector<int> MarkAt(const QImage& picture, QPoint vertex, const QColor& color)
{
    std::vector<int> mark;
    for (int y = -3; y <= 2; ++y) {
        for (int x = -3; x <= 2 && y != 0; ++x) {
            mark.push_back(picture.pixelColor(vertex + QPoint(x, y)) == color ? 1 : 0);
        }
    }
    return mark;
}

// Four by four pixels from two left of and above the vertex.
const std::vector<int> square{0, 0, 0, 0, 0, 0, //
                              0, 1, 1, 1, 1, 0, //
                              0, 1, 1, 1, 1, 0, //
                              0, 1, 1, 1, 1, 0, //
                              0, 0, 0, 0, 0, 0};

TEST(VertexMarks, AreSquaresOfFourPixelsOnLinesAndTracks)
{
    ConfigSettings settings;
    settings.bShowTrackPt = true;
    CEntityData data;
    data.lines.push_back({});
    data.lines.back().vertices = Along<PointDetail>(70);
    data.tracks.push_back({});
    data.tracks.back().points = Along<TrackPoint>(30);

    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintEntities(painter, data, View(), settings);
    painter.end();
    for (const int x : {20, 80}) {
        EXPECT_EQ(MarkAt(picture, {x, 30}, settings.colorLine1), square) << x;
        EXPECT_EQ(MarkAt(picture, {x, 70}, settings.colorTrack1), square) << x;
    }
}

} // namespace
} // namespace terrabook
