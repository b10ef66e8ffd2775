// How long the window's thread is held up while the map renders 200,000 polygons: a full render is started,
// and at a random moment of it the window makes one call a user would, 20 times each of a box selection, a
// click pick, a zoom, a pan and a property pick. The worst time spent in such a call goes out; there is no
// peer, and one frame, 0.016 s, is the aim. The line map-wait-gcd times 20 box selections during the
// renders of a GCD file of 200,000 planes of one type, each in turn with the same selection when idle, and
// gives the longest of each, the idle one in the peer's place: as a selection among so many takes time of
// its own, the aim there is the idle time plus a frame.

#include "bench/gcd_planes.h"
#include "bench/harness.h"
#include "bench/parcels.h"
#include "cartoview/shape_layer.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ogrsf_frmts.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace cartoview;
using Clock = std::chrono::steady_clock;
namespace parcels = bench::parcels;

constexpr int timesEach = 20;

/// Paints as Terrabook's view does.
class OwnerWindow : public QWidget {
public:
    OwnerWindow()
    {
        resize(parcels::pixels);
        map.SetOwnerView(this);
        map.SetNorthPointerSize(0);
        map.SetClientRect(ClientRect::From(rect()));
        show();
    }

    CMapManage map;

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        map.SetClientRect(ClientRect::From(rect()));
        QPainter painter(this);
        painter.fillRect(rect(), ToQColor(map.convert.GetBackGroundColor()));
        map.OnDraw(&painter);
        map.DrawSelect(&painter);
    }
};

void Settle(const CMapManage& map)
{
    do {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while (map.IsThreadDraw());
    QApplication::processEvents();
}

double Median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// The mouse tools, as the host's mouse events work them.
void Drag(CMapManage& map, MouseTool tool, QPoint press, QPoint release)
{
    CMouseListenerView& tools = *map.GetMouseListenerManage()->Find(CMouseListenerManage::viewKey);
    tools.OnLButtonDown({&map, press, 0, tool});
    tools.OnLButtonUp({&map, release, 0, tool});
}

/// The attributes of the features that a click picks, as a host reads them to show them.
std::vector<std::string> PickProperties(CMapManage& map, QPoint pixel)
{
    Drag(map, MouseTool::BoxSelect, pixel, pixel);
    const auto lock = CMapManage::LockLayers();
    CMap_Shape& layer = *map.GetShapeLayer(0);
    OGRLayer& features = *layer.GetDataSource()->GetLayer(0);
    std::vector<std::string> uses;
    for (const int fid : layer.GetSelectFIDArray()) {
        if (const OGRFeatureUniquePtr feature{features.GetFeature(fid)}) {
            uses.emplace_back(feature->GetFieldAsString("USE"));
        }
    }
    return uses;
}

std::size_t SelectionSize(const CMapManage& map)
{
    const auto lock = CMapManage::LockLayers();
    return map.GetShapeLayer(0)->GetSelectFIDArray().size();
}

bool ShowsSelection(QWidget& window)
{
    const QImage screen = window.grab().toImage();
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            if (screen.pixel(x, y) == qRgb(255, 0, 0)) {
                return true;
            }
        }
    }
    return false;
}

/// A box of 200 x 150 pixels about the pixel.
void SelectBox(CMapManage& map, QPoint centre)
{
    Drag(map, MouseTool::BoxSelect, centre - QPoint(100, 75), centre + QPoint(100, 75));
}

/// Setting the same configuration again keeps the layer and renders it anew.
void StartRender(CMapManage& map, CMapConfig& config)
{
    map.SetStartCorAndScale(parcels::southWest, parcels::metresPerPixel, false);
    map.SetMapConfig(config);
}

/// The longest of three full renders, in seconds.
double LongestRender(CMapManage& map, CMapConfig& config)
{
    double longest = 0;
    for (int run = 0; run < 3; ++run) {
        const Clock::time_point start = Clock::now();
        StartRender(map, config);
        Settle(map);
        longest = std::max(longest, bench::SecondsSince(start));
    }
    return longest;
}

/// The line map-wait, of the parcels that the window shows.
void MeasureCalls(OwnerWindow& window, CMapConfig& config, std::mt19937& random)
{
    CMapManage& map = window.map;
    const double renderSeconds = LongestRender(map, config);

    const QPoint centre = window.rect().center();
    const std::array<std::function<void()>, 5> calls{
        [&] {
            SelectBox(map, centre);
            bench::Require(SelectionSize(map) > 0, "the box selects parcels");
        },
        [&] {
            Drag(map, MouseTool::BoxSelect, centre, centre);
            bench::Require(SelectionSize(map) == 1, "the click picks a parcel");
        },
        [&] { Drag(map, MouseTool::ZoomIn, centre, centre); },
        [&] { Drag(map, MouseTool::Pan, centre, centre + QPoint(50, 40)); },
        [&] { bench::Require(PickProperties(map, centre).size() == 1, "the pick reads one parcel"); },
    };

    std::uniform_real_distribution<double> moment(0, renderSeconds);
    double worst = 0;
    const bench::Measurement measurement = bench::Measure(
        [&] {
            for (const std::function<void()>& call : calls) {
                for (int time = 0; time < timesEach; ++time) {
                    StartRender(map, config);
                    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
                    const Clock::time_point start = Clock::now();
                    call();
                    worst = std::max(worst, bench::SecondsSince(start));
                    Settle(map);
                }
            }
        },
        1);
    bench::ReportWithoutPeer("map-wait", {worst, measurement.peakMegabytes});
}

/// The line map-wait-gcd, of the planes that the configuration holds.
void MeasureGcdSelections(OwnerWindow& window, CMapConfig& config, std::mt19937& random)
{
    CMapManage& map = window.map;
    map.SetMapConfig(config);
    bench::Require(map.GetLayerCount() == 1, "the GCD file loads");
    Settle(map);
    const QPoint centre = window.rect().center();
    const double renderSeconds = LongestRender(map, config);
    std::uniform_real_distribution<double> moment(0, renderSeconds);

    // In turns, so that the load of the machine weighs on both alike.
    std::vector<double> idle;
    std::vector<double> during;
    const auto timeSelection = [&](std::vector<double>& times) {
        const Clock::time_point start = Clock::now();
        SelectBox(map, centre);
        times.push_back(bench::SecondsSince(start));
    };
    const bench::Measurement measurement = bench::Measure(
        [&] {
            for (int time = 0; time < timesEach; ++time) {
                map.ClearSelect();
                Settle(map);
                timeSelection(idle);
                Settle(map);
                bench::Require(ShowsSelection(window), "the box selects planes");

                map.ClearSelect();
                StartRender(map, config);
                std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
                timeSelection(during);
                Settle(map);
                bench::Require(ShowsSelection(window), "the box selects planes during a render");
            }
        },
        1);
    std::fprintf(stderr,
                 "map-wait-gcd: a render takes %.3f s; the median selection %.3f s, %.3f s when idle\n",
                 renderSeconds, Median(during), Median(idle));
    bench::Report("map-wait-gcd", {std::ranges::max(during), measurement.peakMegabytes},
                  {std::ranges::max(idle), measurement.peakMegabytes});
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const QTemporaryDir folder;
    MapConfigItem item = parcels::Write(folder.filePath("parcels.shp"));
    item.selectable = true;
    CMapConfig config{item};

    OwnerWindow window;
    CMapManage& map = window.map;
    map.SetMapConfig(config);
    bench::Require(map.GetLayerCount() == 1, "the parcels load");
    map.SetStartCorAndScale(parcels::southWest, parcels::metresPerPixel, true);
    Settle(map);

    // One sequence of moments across both lines.
    std::mt19937 random;
    MeasureCalls(window, config, random);
    config = {bench::gcd_planes::Write(folder.filePath("plots.gcd"))};
    MeasureGcdSelections(window, config, random);
}
