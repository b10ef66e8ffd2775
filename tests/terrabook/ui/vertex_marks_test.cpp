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

QImage Painted(const CEntityData& data, const ConfigSettings& settings)
{
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PaintEntities(painter, data, View(), settings);
    return picture;
}

/// A dense walk puts many fixes on one pixel: its marks there, drawn once, make the same picture.
TEST(VertexMarks, OnOnePixelDrawTheSamePictureAsOne)
{
    ConfigSettings settings;
    settings.bShowTrackPt = true;
    CEntityData once;
    CEntityData thrice;
    for (const int north : {20, 50, 80}) {
        once.lines.push_back({});
        once.lines.back().vertices = Along<PointDetail>(north);
        once.tracks.push_back({});
        once.tracks.back().points = Along<TrackPoint>(north + 5);
        once.points.push_back({});
        once.points.back().plane = {north + 10.0, 50, 0};
    }
    for (const CLineInfo& line : once.lines) {
        thrice.lines.push_back({});
        for (const PointDetail& vertex : line.vertices) {
            thrice.lines.back().vertices.insert(thrice.lines.back().vertices.end(), 3, vertex);
        }
    }
    for (const CTrackInfo& track : once.tracks) {
        thrice.tracks.push_back({});
        for (const TrackPoint& point : track.points) {
            thrice.tracks.back().points.insert(thrice.tracks.back().points.end(), 3, point);
        }
    }
    for (const CPointInfo& point : once.points) {
        thrice.points.insert(thrice.points.end(), 3, point);
    }
    EXPECT_EQ(Painted(thrice, settings), Painted(once, settings));
    settings.colorPt1.setAlpha(128);
    settings.colorLine1.setAlpha(128);
    EXPECT_NE(Painted(thrice, settings), Painted(once, settings)) << "a mark that lets some through adds up";
}

} // namespace
} // namespace terrabook
