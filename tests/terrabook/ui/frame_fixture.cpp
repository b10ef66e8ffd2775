#include "tests/terrabook/ui/frame_fixture.h"

#include "platform/desktop/native_prompts.h"
#include "terrabook/settings/config_file.h"
#include "tests/support/proj_judge.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

namespace terrabook {

using support::Child;
using support::Choose;
using support::Click;

support::Fix At(double north, double east)
{
    const auto onGrid = [](double degrees) { return std::ldexp(std::round(std::ldexp(degrees, 23)), -23); };
    return {.latitude = onGrid(30.5 + north / 100), .longitude = onGrid(114.3 + east / 100)};
}

std::vector<support::Feature> Farm()
{
    return {support::PointFeature("P1", At(0, 0)), support::PointFeature("P2", At(1, 1)),
            support::LineFeature("沟", {At(0.2, 0.1), At(0.2, 0.5), At(0.4, 0.9)}),
            support::SurfaceFeature("田", {At(0.5, 0.1), At(0.5, 0.5), At(0.9, 0.5), At(0.9, 0.1)})};
}

geodesy::NorthEast PlaneOf(const support::Fix& fix, const std::string& system)
{
    return support::ProjJudge("+proj=tmerc +x_0=500000 " + system)
        .Forward(support::AtDegrees(fix.latitude, fix.longitude));
}

void WritePolygonShapes(const QString& path, const OGRPolygon& polygon, OGRSpatialReference* system)
{
    GDALAllRegister();
    QDir().mkpath(QFileInfo(path).path());
    const GDALDatasetUniquePtr file(GetGDALDriverManager()
                                        ->GetDriverByName("ESRI Shapefile")
                                        ->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRLayer* layer = file->CreateLayer("shapes", system, wkbPolygon);
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetGeometry(&polygon);
    ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
}

int CountPixels(const QImage& picture, const QRect& area, const QColor& color)
{
    const QRect inside = area & picture.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            count += picture.pixel(x, y) == color.rgb() ? 1 : 0;
        }
    }
    return count;
}

void FrameFixture::Restart()
{
    frame.reset();
    frame = std::make_unique<CMainFrame>();
    frame->resize(1200, 760);
    support::Show(*frame);
}

void FrameFixture::RestartWith(const std::function<void(ConfigSettings&)>& change)
{
    ConfigSettings settings;
    change(settings);
    ASSERT_TRUE(CConfigFile().Write(settings));
    Restart();
}

void FrameFixture::Run(const QString& command) const
{
    Child<QAction>(*frame, command).trigger();
}

void FrameFixture::RunDialog(const QString& command, const std::function<void(QDialog&)>& use) const
{
    support::WithDialog([&] { Run(command); }, use);
}

QString FrameFixture::Open(const std::vector<support::Feature>& features, const QString& name)
{
    const QString path = Write(name, support::ProjectFileBytes(features));
    prompts.WillChoose(path);
    Run("open");
    return path;
}

void FrameFixture::Import(const QString& path)
{
    prompts.WillChoose(path);
    Run("import");
}

void FrameFixture::AddLayer(const QString& path)
{
    prompts.WillChoose(path);
    Run("addLayer");
}

QString FrameFixture::Export(int type, const QString& extension)
{
    const QString path = Path("export." + extension);
    RunDialog("export", [&](QDialog& dialog) {
        Choose(dialog, "type", type);
        prompts.WillChoose(path);
        Click(dialog, "browse");
        EXPECT_EQ(prompts.fileRequests.back().defaultExtension, extension);
        Click(dialog, "ok");
    });
    return path;
}

void FrameFixture::ShowAsTheUserWould(const platform::Message& message, const QString& name)
{
    platform::NativePrompts native;
    support::WithDialog([&] { native.Show(message); }, [&](QDialog& box) { support::Screenshot(box, name); });
}

void FrameFixture::Drop(const QStringList& paths) const
{
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls.append(QUrl::fromLocalFile(path));
    }
    QMimeData files;
    files.setUrls(urls);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter({50, 50}, offered, &files, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&View(), &enter);
    QDropEvent drop({50, 50}, offered, &files, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&View(), &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QApplication::processEvents();
}

CTerrabookView& FrameFixture::View() const
{
    return dynamic_cast<CTerrabookView&>(Child(*frame, "view"));
}

QPoint FrameFixture::PixelAt(geodesy::NorthEast plane) const
{
    return View().Map().convert.WorldToClient(cartoview::Coordinate{plane.north, plane.east});
}

void FrameFixture::ClickMap(QPoint pixel) const
{
    QTest::mouseClick(&View(), Qt::LeftButton, {}, pixel);
}

void FrameFixture::Drag(QPoint from, QPoint to) const
{
    QTest::mousePress(&View(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&View(), to);
    QTest::mouseRelease(&View(), Qt::LeftButton, {}, to);
}

QImage FrameFixture::Picture() const
{
    View().repaint();
    EXPECT_TRUE(support::WaitUntil([&] { return !View().Map().IsThreadDraw(); }));
    return View().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool FrameFixture::Shows(const QColor& color, QPoint pixel, int radius) const
{
    const QPoint reach(radius, radius);
    return CountPixels(Picture(), {pixel - reach, pixel + reach}, color) > 0;
}

QMap<QString, QString> FrameFixture::Properties() const
{
    QMap<QString, QString> values;
    for (QTreeWidgetItemIterator row(&Child<QTreeWidget>(*frame, "properties")); *row != nullptr; ++row) {
        values[(*row)->text(0)] = (*row)->text(1);
    }
    return values;
}

QStringList FrameFixture::Search(const QString& name) const
{
    support::Type(*frame, "searchName", name);
    QTest::keyClick(&Child(*frame, "searchName"), Qt::Key_Return);
    return Results();
}

QStringList FrameFixture::Results() const
{
    const auto& list = Child<QListWidget>(*frame, "results");
    QStringList lines;
    for (int row = 0; row < list.count(); ++row) {
        lines.append(list.item(row)->text());
    }
    return lines;
}

} // namespace terrabook
