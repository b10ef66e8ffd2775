// One repaint of Terrabook's view with 24,000 points and 200,000 vertices, labels included, against a bare
// QPainter loop that draws the same picture from ready pixels and texts, each mark in QPainter's fastest
// way for it. Its labels are drawn as ours are: a QStaticText would place their glyphs otherwise.

#include "bench/field_survey.h"
#include "bench/harness.h"
#include "platform/output_file.h"
#include "terrabook/project/project.h"
#include "terrabook/ui/map/entity_painter.h"
#include "terrabook/ui/map/north_and_scale.h"
#include "terrabook/ui/map/terrabook_view.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QTemporaryDir>

#include <vector>

namespace {

using namespace terrabook;

constexpr int turns = 7;

/// As the view sizes its map fonts.
QFont FontOf(const QString& family, int points)
{
    QFont font;
    font.setFamilies({family, font.family()});
    font.setPixelSize(qRound(points * 96.0 / 72));
    return font;
}

struct Label {
    QPoint pixel;    ///< that is labelled
    QPoint baseline; ///< where the text begins
    QString text;
};

struct Line {
    QPolygon pixels;
    std::vector<Label> labels;
};

/// Everything that the peer draws, in pixels.
struct Picture {
    QColor background;
    QString scale;
    QPolygon points{};
    std::vector<Label> pointLabels{};
    std::vector<Line> lines{};
};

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

bool FartherThan(QPoint a, QPoint b, double distance)
{
    const QPointF gap = a - b;
    return QPointF::dotProduct(gap, gap) > distance * distance;
}

Label LabelAt(QPoint pixel, const QString& name, const QFont& font)
{
    return {pixel, pixel + QPoint(5, -5 + QFontMetrics(font).ascent()), name.trimmed()};
}

/// The view labels a point that is more than 20 pixels from the one labelled before it, and a line at the
/// middle of its last segment and of each that ends more than 60 pixels from the last so labelled.
Picture PictureOf(const CEntityData& entities, const cartoview::CMapConvert& view)
{
    Picture picture{.background = cartoview::ToQColor(view.GetBackGroundColor()),
                    .scale = ScaleBarText(view.GetScale())};
    const QFont pointFont = FontOf("Tahoma", 10);
    picture.points = PixelsOf(entities.points, view);
    for (qsizetype i = 0; i < picture.points.size(); ++i) {
        const QPoint pixel = picture.points[i];
        if (picture.pointLabels.empty() || FartherThan(pixel, picture.pointLabels.back().pixel, 20)) {
            picture.pointLabels.push_back(
                LabelAt(pixel, entities.points[static_cast<std::size_t>(i)].name, pointFont));
        }
    }
    const QFont lineFont = FontOf("Tahoma", 9);
    for (const CLineInfo& line : entities.lines) {
        Line& drawn = picture.lines.emplace_back(Line{PixelsOf(line.vertices, view), {}});
        const QPolygon& path = drawn.pixels;
        QPoint reference = path.at(0);
        for (qsizetype end = 1; end < path.size(); ++end) {
            if (end + 1 == path.size() || FartherThan(path.at(end), reference, 60)) {
                const QPoint middle((path.at(end - 1).x() + path.at(end).x()) / 2,
                                    (path.at(end - 1).y() + path.at(end).y()) / 2);
                drawn.labels.push_back(LabelAt(middle, line.name, lineFont));
                reference = path.at(end);
            }
        }
    }
    return picture;
}

void PaintBare(QImage& image, const Picture& picture, const ConfigSettings& settings)
{
    QPainter painter(&image);
    painter.fillRect(image.rect(), picture.background);
    painter.setPen(Qt::black);
    painter.setBrush(settings.colorPt1);
    for (const QPoint point : picture.points) {
        painter.drawEllipse(point.x() - 3, point.y() - 3, 5, 5);
    }
    painter.setPen(settings.colorPt0);
    painter.setFont(FontOf("Tahoma", 10));
    for (const Label& label : picture.pointLabels) {
        painter.drawText(label.baseline, label.text);
    }
    painter.setFont(FontOf("Tahoma", 9));
    for (const Line& line : picture.lines) {
        for (const QPoint vertex : line.pixels) {
            painter.fillRect(vertex.x() - 2, vertex.y() - 2, 4, 4, settings.colorLine1);
        }
        painter.setPen(settings.colorLine0);
        for (const Label& label : line.labels) {
            painter.drawText(label.baseline, label.text);
        }
        painter.setPen(settings.colorLine1);
        painter.drawPolyline(line.pixels);
    }

    // The north arrow and the scale bar in the corners.
    painter.setPen(Qt::black);
    painter.translate(image.width(), 0);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({{-29, 14}, {-14, 72}, {-29, 50}}));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{-29, 14}, {-44, 72}, {-29, 50}}));
    painter.setFont(FontOf("Cambria", 18));
    const int centred = Qt::AlignHCenter | static_cast<int>(Qt::TextDontClip);
    painter.drawText(QRect(-44, 72, 30, 25), centred, "N");
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(0, image.height());
    painter.fillRect(-140, -25, 120, 5, Qt::black);
    painter.fillRect(-80, -24, 59, 3, Qt::white);
    painter.setFont(FontOf("Cambria", 12));
    painter.drawText(QRect(-140, -47, 120, 18), centred, picture.scale);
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
    QImage ourImage(view.size(), QImage::Format_RGB32);
    view.render(&ourImage); // the first paint fits the project to the view

    const Picture picture = PictureOf(project.Entities(), view.Map().convert);
    QImage peerImage(view.size(), QImage::Format_RGB32);
    const bench::Comparison times = bench::Compare([&] { view.render(&ourImage); },
                                                   [&] { PaintBare(peerImage, picture, settings); }, turns);
    bench::Require(ourImage == peerImage, "the same picture");
    bench::Report("project-paint", times);
}
