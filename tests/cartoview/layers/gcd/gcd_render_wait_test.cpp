#include "tests/cartoview/core/map_window.h"
#include "tests/cartoview/layers/gcd/builder/gcd_files.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace cartoview {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// One frame of the screen, by which the window's thread may wait for the drawing thread.
constexpr auto frame = 16ms;

constexpr QRgb selected = qRgb(255, 0, 0);

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// Many small squares of one entity type, a metre and a half each on a grid of two metres, over the whole
/// window of `MapWindow` and again over it where there are more than it holds.
class GcdRenderWait : public support::Sandbox {
protected:
    static constexpr int columns = 400;
    static constexpr int rows = 300;

    MapConfigItem WritePlanes(const QString& name, int count)
    {
        return WriteSquares(
            Path(name),
            {.count = count, .columns = columns, .rows = rows, .rowStep = 2, .columnStep = 2, .side = 1.5});
    }

    /// One plane of that many vertices on a circle in the middle of the window, each with its number.
    MapConfigItem WriteRing(const QString& name, int count)
    {
        return cartoview::WriteRing(Path(name), count, 300, 400, 250);
    }

    /// Loads the layer and waits for its first picture.
    void Show(const MapConfigItem& item)
    {
        config = {item};
        window->map.SetMapConfig(config);
        ASSERT_EQ(window->map.GetLayerCount(), 1);
        window->Settled();
        window->Use(MouseTool::BoxSelect);
    }

    /// Seconds until the picture that a new render draws is on its way to the screen.
    double RenderSeconds(const std::function<void()>& meanwhile = {})
    {
        const Clock::time_point start = Clock::now();
        window->map.SetMapConfig(config);
        while (window->map.IsThreadDraw() && SecondsSince(start) < giveUpSeconds) {
            if (meanwhile) {
                meanwhile();
            }
            QApplication::processEvents();
        }
        return SecondsSince(start);
    }

    double SelectionSeconds()
    {
        const Clock::time_point start = Clock::now();
        window->Press({300, 225});
        window->Release({500, 375});
        return SecondsSince(start);
    }

    /// Seconds from the press of a small box selection until its marks are on the screen, from a screen
    /// without them.
    double SecondsToMarks()
    {
        window->map.ClearSelect();
        window->update();
        EXPECT_TRUE(BoundsOfColor(window->Screen(), selected).isNull()) << "the marks are gone";
        const Clock::time_point start = Clock::now();
        window->Press(smallBox.topLeft());
        window->Release(smallBox.bottomRight());
        while (BoundsOfColor(window->Screen(), selected).isNull() && SecondsSince(start) < giveUpSeconds) {
        }
        return SecondsSince(start);
    }

    static constexpr double giveUpSeconds = 60;
    static constexpr QRect smallBox{QPoint(390, 290), QPoint(410, 305)};

    std::unique_ptr<MapWindow> window = std::make_unique<MapWindow>();
    CMapConfig config;
};

TEST_F(GcdRenderWait, ABoxSelectionDuringTheRenderOfManyPlanesOfOneTypeWaitsNoLongerThanWhenIdle)
{
    Show(WritePlanes("plots.gcd", 200'000));
    const double idle = SelectionSeconds();
    EXPECT_EQ(BoundsOfColor(window->Settled(), selected), QRect(QPoint(299, 224), QPoint(502, 376)));

    window->map.ClearSelect();
    window->map.SetMapConfig(config);
    std::this_thread::sleep_for(2 * frame);
    ASSERT_TRUE(window->map.IsThreadDraw());
    const double during = SelectionSeconds();
    EXPECT_TRUE(window->map.IsThreadDraw()) << "the render was over before the selection";
    EXPECT_LT(during, 2 * idle + 0.25) << "idle " << idle;
    EXPECT_EQ(BoundsOfColor(window->Settled(), selected), QRect(QPoint(299, 224), QPoint(502, 376)));
}

TEST_F(GcdRenderWait, TheMarksOfABoxSelectionDuringTheRenderOfManyPlanesShowAsSoonAsWhenIdle)
{
    Show(WritePlanes("plots.gcd", 200'000));
    const double idle = std::max({SecondsToMarks(), SecondsToMarks(), SecondsToMarks()});
    const double render = RenderSeconds();
    ASSERT_GT(render, 3 * idle) << "the render takes long enough to tell";

    window->map.SetMapConfig(config);
    std::this_thread::sleep_for(2 * frame);
    ASSERT_TRUE(window->map.IsThreadDraw());
    const double during = SecondsToMarks();
    EXPECT_TRUE(window->map.IsThreadDraw()) << "the render was over before the marks showed";
    EXPECT_LT(during, 2 * idle) << "idle " << idle << ", render " << render;
    const QRect marks = BoundsOfColor(window->Settled(), selected);
    EXPECT_TRUE(smallBox.adjusted(-3, -3, 3, 3).contains(marks) && marks.contains(smallBox))
        << marks.x() << ", " << marks.y() << ", " << marks.width() << " x " << marks.height();
}

TEST_F(GcdRenderWait, ABoxSelectionDuringTheVertexNumbersOfOnePlaneWaitsNoLongerThanWhenIdle)
{
    Show(WriteRing("field.gcd", 300'000));
    const double idle = SelectionSeconds();
    const double render = RenderSeconds();
    ASSERT_GT(render, 2 * idle + 0.75) << "the numbers take long enough to tell";

    window->map.ClearSelect();
    window->map.SetMapConfig(config);
    std::this_thread::sleep_for(2 * frame);
    ASSERT_TRUE(window->map.IsThreadDraw());
    const double during = SelectionSeconds();
    EXPECT_TRUE(window->map.IsThreadDraw()) << "the render was over before the selection";
    EXPECT_LT(during, 2 * idle + 0.25) << "idle " << idle << ", render " << render;
    EXPECT_FALSE(BoundsOfColor(window->Settled(), selected).isNull()) << "the box picked the plane";
}

TEST_F(GcdRenderWait, ARenderArrivesUnderAClickEveryTenthOfASecond)
{
    Show(WritePlanes("plots.gcd", 60'000));
    const double alone = std::min(RenderSeconds(), RenderSeconds());

    Clock::time_point lastClick = Clock::now();
    const double clicked = RenderSeconds([&] {
        if (Clock::now() - lastClick >= 100ms) {
            window->Click({401, 499});
            lastClick = Clock::now();
        }
    });
    EXPECT_LT(clicked, 2 * alone + 0.25) << "alone " << alone;

    const QImage screen = window->Settled();
    EXPECT_EQ(BoundsOfColor(screen, qRgb(255, 0, 255)), QRect(QPoint(0, 301), QPoint(799, 599)))
        << "the planes are on the screen";
    EXPECT_FALSE(BoundsOfColor(screen, selected).isNull()) << "the click picked a plane";
    if (const QString folder = qEnvironmentVariable("SCREENSHOTS"); !folder.isEmpty()) {
        screen.save(folder + "/gcd-under-clicks.png");
    }
}

} // namespace
} // namespace cartoview
