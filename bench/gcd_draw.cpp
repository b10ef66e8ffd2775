// A render of a GCD file of 200,000 numbered planes, each square a pixel or two across and its four vertex
// numbers over it, from the request to the picture, against a plain QPainter loop that draws the same
// picture: drawPolygon for each plane and drawText for each of its numbers. The pixels must be the same.

#include "bench/gcd_planes.h"
#include "bench/harness.h"
#include "bench/parcels.h"
#include "cartoview/sql.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace cartoview;
namespace parcels = bench::parcels;

constexpr int verticesEach = 4;

/// The vertices of every plane, four after four, in the order of their IDs.
std::vector<Coordinate> ReadVertices(const QString& path)
{
    CSqlDatabase file;
    file.open(path.toUtf8());
    std::vector<Coordinate> vertices;
    for (CSqlQuery row = file.execQuery(
             "select LocalPlaneCoordinate_x, LocalPlaneCoordinate_y from GPSTable order by GPS_ID;");
         !row.eof(); row.nextRow()) {
        vertices.push_back({row.getFloatField(0), row.getFloatField(1)});
    }
    return vertices;
}

/// How the layer styles a plane type with no style of its own.
void DrawPlanes(QPainter& painter, const CMapConvert& view, const std::vector<Coordinate>& vertices)
{
    const QColor outline(255, 0, 255);
    const QPen pen(outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QFont font;
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPixelSize(13);
    font.setWeight(QFont::Light);
    painter.setFont(font);
    painter.setBrush(QColor(0, 255, 255));
    constexpr int numberFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    std::array<QPoint, verticesEach> corners;
    for (std::size_t first = 0; first + verticesEach <= vertices.size(); first += verticesEach) {
        for (int corner = 0; corner < verticesEach; ++corner) {
            const Coordinate& vertex = vertices[first + corner];
            corners[corner] = view.WorldToExactClient(vertex.x, vertex.y).toPoint();
        }
        painter.setPen(pen);
        painter.drawPolygon(corners.data(), verticesEach, Qt::OddEvenFill);
        painter.setPen(outline);
        for (int corner = 0; corner < verticesEach; ++corner) {
            const QPoint anchor = view.WorldToClient(vertices[first + corner]);
            painter.drawText(QRectF(anchor, QSizeF(0, 0)), numberFlags, QString::number(corner + 1));
        }
    }
}

QImage BlankPicture(const CMapManage& map)
{
    QImage picture(parcels::pixels, QImage::Format_RGB32);
    picture.fill(ToQColor(map.convert.GetBackGroundColor()));
    return picture;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    CMapConfig config{bench::gcd_planes::Write(folder.filePath("plots.gcd"))};

    // The map renders only for a window of its own.
    QWidget window;
    window.resize(parcels::pixels);
    CMapManage map;
    map.SetOwnerView(&window);
    map.SetNorthPointerSize(0);
    map.SetClientRect(ClientRect::From({{0, 0}, parcels::pixels}));
    map.SetMapConfig(config);
    bench::Require(map.GetLayerCount() == 1, "the GCD file loads");
    map.SetStartCorAndScale(parcels::southWest, parcels::metresPerPixel, false);

    const std::vector<Coordinate> vertices = ReadVertices(config[0].path);
    bench::Require(vertices.size() == std::size_t(verticesEach) * parcels::count, "every vertex is read");

    QImage ours;
    QImage peer;
    const bench::Comparison times = bench::Compare(
        [&] {
            // The same configuration again keeps the layer and renders it anew.
            map.SetMapConfig(config);
            while (map.IsThreadDraw()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ours = BlankPicture(map);
            QPainter painter(&ours);
            map.OnDraw(&painter);
        },
        [&] {
            peer = BlankPicture(map);
            QPainter painter(&peer);
            DrawPlanes(painter, map.convert, vertices);
        });
    bench::Require(ours == peer, "the same picture");
    bench::Report("gcd-draw", times);
}
