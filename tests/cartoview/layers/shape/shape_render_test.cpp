#include "cartoview/core/draw_lock.h"
#include "tests/cartoview/layers/shape/shape_fixture.h"
#include "tests/support/widgets.h"

#include <chrono>
#include <functional>
#include <thread>

namespace cartoview {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Thousands of opaque, outlined boxes that nearly fill the map, each a little off the one before, so that
/// a picture drawn only in part differs from the whole.
class ShapeRender : public ShapeFixture {
protected:
    static constexpr int boxes = 8000;

    ShapeRender()
    {
        ShapeContents contents;
        for (int box = 0; box < boxes; ++box) {
            const int west = box % 97 - 40;
            const int south = box % 71 - 30;
            contents.rows.push_back({BoxWkt(west, south, west + 380, south + 280)});
        }
        heavy = WriteShapes("heavy.shp", contents);
        heavy.blendFill = false;
    }

    /// Waits until the drawing thread holds the draw lock.
    static bool WaitForRender()
    {
        return support::WaitUntil([] { return !std::unique_lock(DrawLock(), std::try_to_lock).owns_lock(); });
    }

    /// Shows the same layer again, which renders it anew.
    void StartRender() { Show(heavy); }

    template <typename Call>
    static Clock::duration TimeOf(const Call& call)
    {
        const Clock::time_point start = Clock::now();
        call();
        return Clock::now() - start;
    }

    MapConfigItem heavy;
};

TEST_F(ShapeRender, ABoxSelectionWaitsForNoRender)
{
    const QPoint press(150, 100);
    const QPoint release(250, 200);
    ASSERT_TRUE(Show(heavy));
    const QImage unselected = Picture();
    const Clock::duration render = TimeOf([&] {
        StartRender();
        (void)Picture();
    });
    const Clock::duration selection = TimeOf([&] { Pick(press, release); });
    ASSERT_FALSE(Layer().GetSelectFIDArray().empty());
    Layer().ClearSelectEntity();

    StartRender();
    ASSERT_TRUE(WaitForRender());
    const Clock::duration waited = TimeOf([&] { Pick(press, release); });
    EXPECT_LT(waited, selection + render / 2)
        << "a render takes " << std::chrono::duration<double, std::milli>(render).count() << " ms";

    EXPECT_FALSE(Layer().GetSelectFIDArray().empty());
    EXPECT_NE(Picture(), unselected) << "the selection is not shown";
    Screenshot("selection_during_render");
}

TEST_F(ShapeRender, ARenderThatWasStoppedEndsWithTheSamePicture)
{
    // Each render moves the view here from `elsewhere`, so that until it ends the map shows the old picture
    // shifted, with a blank strip: a render that stopped and never came back leaves that on the screen.
    const Coordinate here{};
    const Coordinate elsewhere{50, 50};
    ASSERT_TRUE(Show(heavy));
    const QImage whole = Picture();
    struct Stop {
        const char* name;
        std::function<void()> call;
    };
    const std::vector<Stop> stops{
        {"by a newer view", [&] { ViewFrom(here); }},
        {"by ClearSelect", [&] { map.ClearSelect(); }},
        {"by the host's lock",
         [&] {
             const auto lock = CMapManage::LockLayers();
             std::this_thread::sleep_for(20ms);
         }},
        {"by the survey system", [&] { map.SetSurveyProjection(map.GetSurveyProjection()); }},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        ViewFrom(elsewhere);
        ASSERT_NE(Picture(), whole);
        ViewFrom(here);
        ASSERT_TRUE(WaitForRender());
        stop.call();
        EXPECT_EQ(Picture(), whole);
    }
}

} // namespace
} // namespace cartoview
