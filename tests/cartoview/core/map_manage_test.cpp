#include "tests/cartoview/core/map_window.h"
#include "tests/cartoview/core/scripted_source.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QPainter>

#include <chrono>
#include <future>
#include <thread>

namespace cartoview {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb selection = qRgb(255, 0, 255);

/// Holds up every drawing of a layer until it is opened, at the latest by its destructor.
class Gate {
public:
    explicit Gate(SourceScript& script) : script_(script), drawsBefore_(script.draws)
    {
        script.onDraw = [opened = opened_.get_future().share()](const LayerSource&) { opened.wait(); };
    }

    [[nodiscard]] bool WaitForRender() const
    {
        return support::WaitUntil([this] { return script_.draws > drawsBefore_; });
    }

    void Open() { opened_.set_value(); }

private:
    SourceScript& script_;
    int drawsBefore_;
    std::promise<void> opened_;
};

/// Two layers that overlap: "top" in red over "bottom" in blue.
class MapManage : public support::Sandbox {
protected:
    MapManage()
    {
        top.extent = {300, 400, 400, 500};
        bottom.extent = {250, 350, 350, 450};
    }

    ~MapManage() override
    {
        window.reset();
        SourceScripts().clear();
    }

    static MapConfigItem Item(const QString& path, QRgb color = red)
    {
        SourceScripts()[path];
        return {.path = path,
                .kind = LayerKind::Shape,
                .fillColor = ToColorRef(color),
                .labelHeight = 100,
                .visible = true};
    }

    QImage ShowLayers()
    {
        map.SetMapConfig(config);
        return window->Settled();
    }

    QStringList Paths() const
    {
        QStringList paths;
        for (const MapConfigItem& item : map.GetMapConfig()) {
            paths << item.path;
        }
        return paths;
    }

    SourceScript& top = SourceScripts()["top"];
    SourceScript& bottom = SourceScripts()["bottom"];
    CMapConfig config{Item("top", red), Item("bottom", blue)};
    std::unique_ptr<MapWindow> window = std::make_unique<MapWindow>();
    CMapManage& map = window->map;
};

TEST_F(MapManage, TheFirstItemIsOnTopAndTheBackgroundTransparent)
{
    const QImage screen = ShowLayers();
    EXPECT_EQ(BoundsOfColor(screen, red), QRect(400, 200, 100, 100));
    EXPECT_EQ(BoundsOfColor(screen, blue), QRect(350, 250, 100, 100));
    EXPECT_EQ(screen.pixel(10, 10), MapWindow::paper);

    map.DrawLayerToBitmap(1);
    EXPECT_EQ(window->grab().toImage().pixel(425, 275), blue);

    config[0].visible = false;
    EXPECT_TRUE(BoundsOfColor(ShowLayers(), red).isNull());
}

TEST_F(MapManage, LayersAreKeptByTheirExactPathUnlessReloaded)
{
    ShowLayers();
    std::swap(config[0], config[1]);
    config[0].kind = LayerKind::Dxf;
    config[1].reload = true;
    config.push_back(Item("Top"));
    config.push_back(Item("bottom"));
    ShowLayers();

    EXPECT_THAT(Paths(), ElementsAre("bottom", "top", "Top", "bottom"));
    EXPECT_EQ(bottom.loads, 2);
    EXPECT_EQ(bottom.liveSources, 2);
    EXPECT_EQ(top.loads, 2);
    EXPECT_EQ(top.liveSources, 1);
    EXPECT_FALSE(config[1].reload);
    EXPECT_EQ(map.GetMapConfig()[0].geometryType, GeometryType::Polygon);
    EXPECT_EQ(map.GetMapLayer("bottom"), map.GetMapLayer(3));
    EXPECT_EQ(map.GetMapLayer(4), nullptr);
    EXPECT_EQ(map.GetShapeLayer(-1), nullptr);

    config.clear();
    EXPECT_TRUE(BoundsOfColor(ShowLayers(), red).isNull());
    EXPECT_EQ(bottom.liveSources, 0);
}

TEST_F(MapManage, ItemsThatFailLeaveNoGapAndTheirMessagesComeAfterTheLoading)
{
    top.opens = false;
    top.messageOnLoad = "打不开";
    config.push_back({.path = "of no kind"});
    QStringList captions;
    map.SetMapConfig(config, {.onCaption = [&](const QString& caption) {
                         captions << caption;
                         EXPECT_THAT(prompts.messages, IsEmpty());
                     }});

    EXPECT_THAT(captions, ElementsAre("top", "bottom"));
    EXPECT_THAT(Paths(), ElementsAre("bottom"));
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("打不开"));
}

TEST_F(MapManage, TroubleWhileDrawingIsToldOnceAndSparesTheOtherLayers)
{
    top.messageOnDraw = "数据库错误";
    bottom.messageOnDraw = "数据库错误";
    bottom.onDraw = [](const LayerSource&) { throw std::runtime_error("damaged"); };
    {
        const auto lock = CMapManage::LockLayers();
        map.SetMapConfig(config);
    }
    while (map.IsThreadDraw()) {
        std::this_thread::yield();
    }

    EXPECT_THAT(prompts.messages, IsEmpty());
    EXPECT_EQ(window->Screen().pixel(450, 250), red);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据库错误", "图层出错: bottom\ndamaged"));
}

TEST_F(MapManage, TheSurveySystemReachesPresentAndLaterLayers)
{
    map.SetSurveyDestinationEllipsoid(6378245, 298.3);
    ShowLayers();
    map.SetSurveyProjection(ProjectionType::LambertTwoParallels, 1, 2, 3, 4, 5, 6, 7, 8);

    EXPECT_EQ(top.system.ellipsoid.a, 6378245);
    EXPECT_THAT(top.system.projection,
                testing::FieldsAre(ProjectionType::LambertTwoParallels, 3, 1, 2, 4, 8, 0, 7, 5, 6));
}

TEST_F(MapManage, TheExtentCoversTheVisibleLayersThatHaveOne)
{
    RangeData box{-1, 1, -2, 2};
    const auto measure = [&](bool merge) {
        return map.GetMapRect(box.xMin, box.yMin, box.xMax, box.yMax, merge);
    };
    EXPECT_FALSE(measure(false));

    SourceScripts()["hidden"].extent = {0, 0, 9000, 9000};
    config.push_back(Item("empty"));
    config.push_back(Item("hidden"));
    config.back().visible = false;
    map.SetMapConfig(config);
    EXPECT_TRUE(measure(true));
    EXPECT_THAT(box, testing::FieldsAre(-1, 400, -2, 500));
    EXPECT_TRUE(measure(false));
    EXPECT_THAT(box, testing::FieldsAre(250, 400, 350, 500));
}

TEST_F(MapManage, CentringCanZoomOutToTheLowestImage)
{
    top.cellSize = 8;
    bottom.cellSize = 4;
    map.SetMapConfig(config);
    map.SetCenter(5000, 7000, true);
    EXPECT_EQ(map.convert.GetScale(), 4);
    EXPECT_EQ(map.convert.WorldToClient({5000, 7000}), QPoint(400, 300));
}

TEST_F(MapManage, ABlockedRenderStopsNothingAndTheLastViewWins)
{
    EXPECT_EQ(ShowLayers().pixel(0, 0), selection);
    Gate gate(bottom);
    map.ZoomOut({}, {});
    ASSERT_TRUE(gate.WaitForRender());

    map.SetStartCorAndScale({}, 1, true);
    map.Move({0, 0}, {30, 40});
    EXPECT_EQ(BoundsOfColor(window->Screen(), red), QRect(430, 240, 100, 100));
    map.ZoomIn({400, 200}, {800, 500});
    EXPECT_EQ(BoundsOfColor(window->Screen(), red), QRect(60, 80, 200, 200));
    map.ZoomOut({0, 0}, {400, 300});
    EXPECT_EQ(BoundsOfColor(window->Screen(), red), QRect(130, 115, 100, 100));

    RangeData box;
    EXPECT_TRUE(map.GetMapRect(box.xMin, box.yMin, box.xMax, box.yMax, false));
    map.SetMapRect(box.xMin, box.yMin, box.xMax, box.yMax);
    EXPECT_THAT(Paths(), ElementsAre("top", "bottom"));
    EXPECT_NE(window->Screen().pixel(0, 0), selection);
    EXPECT_TRUE(map.IsThreadDraw());

    gate.Open();
    const QImage screen = window->Settled();
    EXPECT_EQ(BoundsOfColor(screen, red), QRect(300, 0, 400, 400));
    EXPECT_EQ(screen.pixel(0, 0), selection);
    EXPECT_EQ(bottom.draws, 3) << "the requests that waited were not merged";
    EXPECT_EQ(top.draws, 2) << "the overtaken render went on";
}

TEST_F(MapManage, ANewConfigurationWaitsOnlyForTheLayerBeingDrawn)
{
    Gate gate(bottom);
    map.SetMapConfig(config);
    ASSERT_TRUE(gate.WaitForRender());

    const std::jthread opener([&] {
        while (map.IsThreadDraw()) {
            std::this_thread::yield();
        }
        gate.Open();
    });
    config.pop_back();
    EXPECT_TRUE(BoundsOfColor(ShowLayers(), blue).isNull());
    EXPECT_EQ(top.draws, 1) << "the cancelled render went on";
}

TEST_F(MapManage, NoCallOfTheWindowWaitsForARender)
{
    using namespace std::chrono_literals;
    QImage page(1600, 1200, QImage::Format_RGB32);
    struct Call {
        const char* name;
        std::function<void()> make;
        bool keepsThePicture = false; ///< the render goes on with it
    };
    const std::vector<Call> calls{
        {"box selection",
         [&] {
             window->Use(MouseTool::BoxSelect);
             window->Press({10, 10});
             window->Release({500, 400});
         },
         true},
        {"click pick",
         [&] {
             window->Use(MouseTool::BoxSelect);
             window->Click({420, 250});
         },
         true},
        {"ClearSelect", [&] { map.ClearSelect(); }, true},
        {"survey ellipsoid", [&] { map.SetSurveyDestinationEllipsoid(6378137, 298.257223563); }},
        {"survey projection", [&] { map.SetSurveyProjection(map.GetSurveyProjection()); }},
        {"printing",
         [&] {
             QPainter painter(&page);
             map.OnDraw(&painter, {0, 0, 1600, 1200}, 0, 0);
         }},
        {"a layer drawn over the picture", [&] { map.DrawLayerToBitmap(1); }},
        {"the host's lock", [&] { const auto lock = CMapManage::LockLayers(); }},
        {"a new configuration", [&] { map.SetMapConfig(config); }},
        {"zoom",
         [&] {
             window->Use(MouseTool::ZoomIn);
             window->Click({400, 300});
         }},
        {"pan",
         [&] {
             window->Use(MouseTool::Pan);
             window->Press({400, 300});
             window->DragTo({420, 310});
             window->Release({430, 320});
         }},
    };
    for (const auto& [name, call, keepsThePicture] : calls) {
        SCOPED_TRACE(name);
        map.SetStartCorAndScale({}, 1, false);
        ShowLayers();
        const int drawsBefore = bottom.draws;
        const int cancelledBefore = bottom.cancelledDraws;
        bottom.slowEntities = 4000; // two seconds or more
        map.SetMapConfig(config);
        ASSERT_TRUE(support::WaitUntil([&] { return bottom.draws > drawsBefore; }));
        std::this_thread::sleep_for(20ms);

        const auto start = std::chrono::steady_clock::now();
        call();
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, 500ms);
        if (keepsThePicture) {
            bottom.slowEntities = 0;
            window->Settled();
            EXPECT_EQ(bottom.cancelledDraws, cancelledBefore) << "the render threw its picture away";
        } else {
            EXPECT_TRUE(support::WaitUntil([&] { return bottom.cancelledDraws > cancelledBefore; }))
                << "the render went on to the end of the layer";
        }
        bottom.slowEntities = 0;

        const QImage screen = window->Settled();
        EXPECT_FALSE(BoundsOfColor(screen, red).isNull());
        EXPECT_FALSE(BoundsOfColor(screen, blue).isNull());
        EXPECT_EQ(screen.pixel(0, 0), selection);
    }
}

TEST_F(MapManage, TheSelectionReturnsAfterTheRenderOfAnotherMap)
{
    ShowLayers();
    CMapConfig otherConfig{Item("other")};
    MapWindow other;
    other.move(window->geometry().topRight() + QPoint(1, 0));
    Gate gate(SourceScripts()["other"]);
    other.map.SetMapConfig(otherConfig);
    ASSERT_TRUE(gate.WaitForRender());
    window->update();
    EXPECT_NE(window->Screen().pixel(0, 0), selection);

    gate.Open();
    EXPECT_TRUE(support::WaitUntil([&] { return window->Screen().pixel(0, 0) == selection; }));
}

TEST_F(MapManage, APaintEventMayDrawWithoutAPainter)
{
    ShowLayers();
    window->afterPaint = [&] { map.Draw_ToView(10, 20); };
    window->update();
    EXPECT_EQ(BoundsOfColor(window->Screen(), red), QRect(410, 220, 100, 100));
}

TEST_F(MapManage, DestructionWaitsForTheLayerBeingDrawn)
{
    Gate gate(bottom);
    map.SetMapConfig(config);
    ASSERT_TRUE(gate.WaitForRender());
    map.ZoomIn({}, {});
    window->Use(MouseTool::Pan);
    window->Press({10, 10});
    window->DragTo({20, 20});

    const std::jthread opener([&gate] { gate.Open(); });
    window.reset();
    EXPECT_EQ(bottom.liveSources, 0);
    QCoreApplication::processEvents();
}

TEST_F(MapManage, AResizedWindowKeepsTheMapOnItsBottomEdge)
{
    ShowLayers();
    Gate gate(bottom);
    window->resize(700, 500);
    ASSERT_TRUE(gate.WaitForRender());
    EXPECT_EQ(BoundsOfColor(window->Screen(), red), QRect(400, 100, 100, 100));
    gate.Open();
    EXPECT_EQ(BoundsOfColor(window->Settled(), red), QRect(400, 100, 100, 100));
}

TEST_F(MapManage, RenderingNeedsAnOwnerAndBeginsWithItsFirstRectangle)
{
    CMapManage other;
    other.SetClientRect({0, 0, 800, 600});
    other.SetMapConfig(config);
    EXPECT_FALSE(other.IsThreadDraw());

    other.SetClientRect({});
    other.SetOwnerDialog(window.get());
    other.SetMapConfig(config);
    EXPECT_FALSE(other.IsThreadDraw());
    EXPECT_EQ(top.draws, 0);

    other.SetClientRect({0, 0, 800, 600});
    EXPECT_TRUE(support::WaitUntil([&] { return top.draws == 1; }));
}

TEST_F(MapManage, PrintingEnlargesMapAndLabelsAndLeavesTheViewAlone)
{
    ShowLayers();
    std::vector<int> labelHeights;
    top.onDraw = [&](const LayerSource& source) { labelHeights.push_back(source.GetMapItem().labelHeight); };
    QImage page(1700, 1400, QImage::Format_RGB32);
    page.fill(Qt::gray);
    QPainter painter(&page);

    map.OnDraw(&painter, {0, 0, 1600, 1300}, 10, 20);
    EXPECT_EQ(BoundsOfColor(page, red), QRect(810, 420, 200, 200));
    EXPECT_EQ(BoundsOfColor(page, qRgb(255, 255, 255)), QRect(10, 20, 1600, 1300));
    EXPECT_EQ(map.convert.GetScale(), 1);

    map.OnDraw(&painter, {0, 0, 2400, 1800}, 0, 0);
    map.DrawLayerToBitmap(0);
    EXPECT_THAT(labelHeights, ElementsAre(200, 250, 100));
}

} // namespace
} // namespace cartoview
