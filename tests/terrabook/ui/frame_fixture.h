#pragma once

#include "geodesy/coordinates.h"
#include "platform/prompts.h"
#include "terrabook/ui/main_frame.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"
#include "tests/terrabook/builder/field_files.h"

#include <QMap>

#include <memory>

class OGRPolygon;
class OGRSpatialReference;

namespace terrabook {

/// A place in hundredths of a degree from 30.5° N, 114.3° E, on the grid on which vertices are stored.
[[nodiscard]] support::Fix At(double north, double east);

/// Points "P1" and "P2", line "沟" and surface "田", well apart.
[[nodiscard]] std::vector<support::Feature> Farm();

/// As PROJ has it. Without a definition, in the factory coordinate system.
[[nodiscard]] geodesy::NorthEast PlaneOf(const support::Fix& fix,
                                         const std::string& system = "+ellps=WGS84 +lon_0=114");

/// A shapefile of one polygon, with a .prj file when a system is given.
void WritePolygonShapes(const QString& path, const OGRPolygon& polygon, OGRSpatialReference* system);

[[nodiscard]] int CountPixels(const QImage& picture, const QRect& area, const QColor& color);

/// A sandbox with Terrabook's window, worked as a user works it.
class FrameFixture : public support::Sandbox {
protected:
    FrameFixture() { Restart(); }

    void Restart();

    /// Starts again with changed settings in "Config.ini".
    void RestartWith(const std::function<void(ConfigSettings&)>& change);

    void Run(const QString& command) const;
    void RunDialog(const QString& command, const std::function<void(QDialog&)>& use) const;

    /// Through the menu. Returns the path of the file that it makes.
    QString Open(const std::vector<support::Feature>& features, const QString& name = "农场.tgs");
    void Import(const QString& path);
    void AddLayer(const QString& path);

    /// Of the export dialog's type, to a file named with the extension that the chooser is told to add.
    QString Export(int type, const QString& extension);
    void Drop(const QStringList& paths) const;

    /// The message as the user sees it, saved as `<name>.png` where SCREENSHOTS says.
    static void ShowAsTheUserWould(const platform::Message& message, const QString& name);

    [[nodiscard]] CTerrabookView& View() const;
    [[nodiscard]] double Scale() const { return View().Map().convert.GetScale(); }
    [[nodiscard]] QPoint PixelAt(geodesy::NorthEast plane) const;
    [[nodiscard]] QPoint PixelAt(const support::Fix& fix) const { return PixelAt(PlaneOf(fix)); }
    void ClickMap(QPoint pixel) const;
    void Drag(QPoint from, QPoint to) const;

    /// Once the layers are drawn.
    [[nodiscard]] QImage Picture() const;
    [[nodiscard]] bool Shows(const QColor& color, QPoint pixel, int radius = 2) const;

    /// The property bar's values by their labels.
    [[nodiscard]] QMap<QString, QString> Properties() const;

    QStringList Search(const QString& name) const;
    [[nodiscard]] QStringList Results() const;

    const ConfigSettings factory;
    std::unique_ptr<CMainFrame> frame;
};

} // namespace terrabook
