// One repaint of Terrabook's view with 24,000 points and 200,000 vertices, labels included, against a bare
// QPainter loop that draws the same picture from the same plane coordinates: it turns them into pixels, as a
// map must, keeps to the window, chooses the same labels, and draws each mark in QPainter's fastest way for
// it. Its labels are drawn as ours are: a QStaticText would place their glyphs otherwise.
// project-paint-4x and project-paint-16x are the same with the project zoomed in 4 and 16 times about a
// vertex in the middle of the lines, where most marks lie outside the window and fewer fall on the same
// pixels.

#include "bench/field_survey.h"
#include "bench/harness.h"
#include "platform/output_file.h"
#include "terrabook/project/project.h"
#include "terrabook/ui/map/entity_painter.h"
#include "terrabook/ui/map/north_and_scale.h"
#include "terrabook/ui/map/terrabook_view.h"

#include <QApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <utility>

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

bool FartherThan(QPoint a, QPoint b, double distance)
{
    const QPointF gap = a - b;
    return QPointF::dotProduct(gap, gap) > distance * distance;
}

/// Paints the points and lines as the view does: a point that is more than 20 pixels from the one labelled
/// before it is labelled, and a line at the middle of its last segment and of each that ends more than 60
/// pixels from the last so labelled.
class BarePainter {
public:
    BarePainter(QImage& image, const cartoview::CMapConvert& view, const ConfigSettings& settings)
        : painter_(&image), view_(view), settings_(settings), client_(image.rect())
    {
    }

    void Paint(const CEntityData& entities)
    {
        painter_.fillRect(client_, cartoview::ToQColor(view_.GetBackGroundColor()));
        DrawPoints(entities.points);
        DrawLines(entities.lines);
        DrawNorthAndScale();
    }

private:
    void DrawPoints(const std::vector<CPointInfo>& points)
    {
        SetLabelFont(FontOf("Tahoma", 10));
        painter_.setPen(Qt::black);
        painter_.setBrush(settings_.colorPt1);
        std::optional<QPoint> labelled;
        for (const CPointInfo& point : points) {
            const QPoint pixel = PixelOf(point, view_);
            if (!client_.contains(pixel)) {
                continue;
            }
            painter_.drawEllipse(pixel.x() - 3, pixel.y() - 3, 5, 5);
            if (!labelled || FartherThan(pixel, *labelled, 20)) {
                painter_.setPen(settings_.colorPt0);
                DrawLabel(pixel, point.name);
                painter_.setPen(Qt::black);
                labelled = pixel;
            }
        }
    }

    void DrawLines(const std::vector<CLineInfo>& lines)
    {
        SetLabelFont(FontOf("Tahoma", 9));
        QPolygon path;
        for (const CLineInfo& line : lines) {
            path.clear();
            for (const Position& vertex : line.vertices) {
                path.append(PixelOf(vertex, view_));
            }
            for (const QPoint vertex : std::as_const(path)) {
                if (client_.contains(vertex)) {
                    painter_.fillRect(vertex.x() - 2, vertex.y() - 2, 4, 4, settings_.colorLine1);
                }
            }
            painter_.setPen(settings_.colorLine0);
            QPoint reference = path.at(0);
            for (qsizetype end = 1; end < path.size(); ++end) {
                if (end + 1 == path.size() || FartherThan(path.at(end), reference, 60)) {
                    const QPoint middle((path.at(end - 1).x() + path.at(end).x()) / 2,
                                        (path.at(end - 1).y() + path.at(end).y()) / 2);
                    DrawLabel(middle, line.name);
                    reference = path.at(end);
                }
            }
            painter_.setPen(settings_.colorLine1);
            painter_.drawPolyline(path);
        }
    }

    void SetLabelFont(const QFont& font)
    {
        painter_.setFont(font);
        ascent_ = painter_.fontMetrics().ascent();
    }

    void DrawLabel(QPoint pixel, const QString& name)
    {
        if (client_.contains(pixel)) {
            painter_.drawText(pixel + QPoint(5, -5 + ascent_), name.trimmed());
        }
    }

    /// The north arrow and the scale bar in the corners.
    void DrawNorthAndScale()
    {
        painter_.setPen(Qt::black);
        painter_.translate(client_.width(), 0);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setBrush(Qt::black);
        painter_.drawPolygon(QPolygon({{-29, 14}, {-14, 72}, {-29, 50}}));
        painter_.setBrush(Qt::white);
        painter_.drawPolygon(QPolygon({{-29, 14}, {-44, 72}, {-29, 50}}));
        painter_.setFont(FontOf("Cambria", 18));
        const int centred = Qt::AlignHCenter | static_cast<int>(Qt::TextDontClip);
        painter_.drawText(QRect(-44, 72, 30, 25), centred, "N");
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.translate(0, client_.height());
        painter_.fillRect(-140, -25, 120, 5, Qt::black);
        painter_.fillRect(-80, -24, 59, 3, Qt::white);
        painter_.setFont(FontOf("Cambria", 12));
        painter_.drawText(QRect(-140, -47, 120, 18), centred, ScaleBarText(view_.GetScale()));
    }

    QPainter painter_;
    const cartoview::CMapConvert& view_;
    const ConfigSettings& settings_;
    QRect client_;
    int ascent_ = 0;
};

/// A user's box drag with the zoom tool about the pixel, 1/`factor` of the window across, which brings the
/// map `factor` times closer.
void ZoomIn(CTerrabookView& view, int factor, QPoint middle)
{
    view.OnZoomIn();
    const QPoint corner(view.width() / (2 * factor), view.height() / (2 * factor));
    for (const auto& [type, pixel] :
         {std::pair(QEvent::MouseButtonPress, middle - corner), std::pair(QEvent::MouseMove, middle + corner),
          std::pair(QEvent::MouseButtonRelease, middle + corner)}) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pixel, view.mapToGlobal(pixel), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
}

void Compare(std::string_view name, CTerrabookView& view, const Project& project,
             const ConfigSettings& settings)
{
    QImage ourImage(view.size(), QImage::Format_RGB32);
    QImage peerImage(view.size(), QImage::Format_RGB32);
    const bench::Comparison times = bench::Compare(
        [&] { view.render(&ourImage); },
        [&] { BarePainter(peerImage, view.Map().convert, settings).Paint(project.Entities()); }, turns);
    bench::Require(ourImage == peerImage, "the same picture");
    bench::Report(name, times);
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
    QImage fitted(view.size(), QImage::Format_RGB32);
    view.render(&fitted); // the first paint fits the project to the view
    const double fittedScale = view.Map().convert.GetScale();
    Compare("project-paint", view, project, settings);
    const Position& middle = project.Entities().lines.at(project.Entities().lines.size() / 2).vertices.at(50);
    constexpr int zoomStep = 4;
    for (const int zoom : {zoomStep, zoomStep * zoomStep}) {
        ZoomIn(view, zoomStep, PixelOf(middle, view.Map().convert));
        bench::Require(std::abs(fittedScale / view.Map().convert.GetScale() / zoom - 1) < 0.01, "the zoom");
        Compare(fmt::format("project-paint-{}x", zoom), view, project, settings);
    }
}
