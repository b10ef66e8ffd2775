// One repaint of Terrabook's view with 24,000 points and 200,000 vertices, against a bare QPainter loop
// that draws the same marks and lines from ready pixels, without labels.

#include "bench/field_survey.h"
#include "bench/harness.h"
#include "platform/output_file.h"
#include "terrabook/project/project.h"
#include "terrabook/ui/map/entity_painter.h"
#include "terrabook/ui/map/terrabook_view.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using namespace terrabook;

constexpr int runs = 7;

template <typename Positions>
QPolygon PixelsOf(const Positions& positions, const cartoview::CMapConvert& view)
{
    QPolygon pixels;
    for (const Position& position : positions) {
        pixels.append(PixelOf(position, view));
        bench::Require(view.PtInClientRect(pixels.constLast()), "everything is in view");
    }
    return pixels;
}

void PaintBare(QImage& image, const QPolygon& points, const std::vector<QPolygon>& lines,
               const ConfigSettings& settings)
{
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    painter.setBrush(settings.colorPt1);
    for (const QPoint point : points) {
        painter.drawEllipse(point.x() - 3, point.y() - 3, 5, 5);
    }
    painter.setPen(settings.colorLine1);
    painter.setBrush(settings.colorLine1);
    for (const QPolygon& line : lines) {
        for (const QPoint vertex : line) {
            painter.drawRect(vertex.x() - 2, vertex.y() - 2, 3, 3);
        }
        painter.drawPolyline(line);
    }
}

qsizetype CountPixels(const QImage& image, const QColor& color)
{
    const auto* first = reinterpret_cast<const QRgb*>(image.constBits());
    return std::count(first, first + qsizetype{image.width()} * image.height(), color.rgb());
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    const QString path = folder.filePath("survey.tgs");
    StatusSink status;
    Project project(status);
    bench::Require(platform::WriteFile(path, bench::ProjectOf(24000, 200000)) && project.OpenProject(path),
                   "the project opens");

    const ConfigSettings settings;
    CTerrabookView view(project, settings);
    view.resize(1440, 900);
    QImage image(view.size(), QImage::Format_RGB32);
    const bench::Measurement ours = bench::Measure([&] { view.render(&image); }, runs);
    const qsizetype ourLinePixels = CountPixels(image, settings.colorLine1);

    const QPolygon points = PixelsOf(project.Entities().points, view.Map().convert);
    std::vector<QPolygon> lines;
    for (const CLineInfo& line : project.Entities().lines) {
        lines.push_back(PixelsOf(line.vertices, view.Map().convert));
    }
    const bench::Measurement peer = bench::Measure([&] { PaintBare(image, points, lines, settings); }, runs);
    bench::Require(ourLinePixels > CountPixels(image, settings.colorLine1) / 2,
                   "labels leave most lines in sight");
    bench::Report("project-paint", ours, peer);
}
