#include "fieldcalc/road/road_calc.h"
#include "fieldcalc/road/ui/road_canvas.h"
#include "platform/format.h"
#include "tests/fieldcalc/road/road_fixture.h"
#include "tests/fieldcalc/road/ui/road_window_fixture.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>

namespace fieldcalc {
namespace {

using geodesy::NorthEast;
using support::Click;
using support::TextIn;

class RoadDrawingPage : public RoadWindowFixture {
protected:
    /// Opens and computes the road, and calls `use` with its drawing up.
    void Draw(const QString& path, bool newAlgorithm, const std::function<void(QDialog&)>& use)
    {
        const bool byElements = path.endsWith("rod");
        RunDialog(byElements ? Command::RoadElementMode : Command::RoadIntersectionMode,
                  [&](QDialog& window) {
                      ClickAndChoose(window, "open", path);
                      if (newAlgorithm) {
                          Click(window, "newAlgorithm");
                      }
                      Click(window, "compute");
                      support::Screenshot(window, "road-data-" + QFileInfo(path).baseName());
                      TurnTo(window, DrawingPage);
                      canvas = &support::Child<RoadCanvas>(window, "canvas");
                      use(window);
                  });
    }

    [[nodiscard]] const RoadViewport& View() const { return canvas->Viewport(); }
    [[nodiscard]] QPointF Centre() const { return QRectF(canvas->rect()).center(); }

    void Send(QEvent::Type type, QPointF pixel) const
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, pixel, canvas->mapToGlobal(pixel), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &event);
    }

    void Drag(QPointF from, QPointF to) const
    {
        Send(QEvent::MouseButtonPress, from);
        Send(QEvent::MouseMove, to);
        Send(QEvent::MouseButtonRelease, to);
    }

    void Press(NorthEast point) const { Drag(View().WorldToScreen(point), View().WorldToScreen(point)); }
    void Hover(NorthEast point) const { Send(QEvent::MouseMove, View().WorldToScreen(point)); }

    [[nodiscard]] bool IsInked(const QImage& paper, NorthEast point) const
    {
        const QPoint pixel = View().WorldToScreen(point).toPoint();
        for (const QPoint near : {QPoint(0, 0), QPoint(-1, 0), QPoint(0, -1), QPoint(-1, -1)}) {
            if (qGray(paper.pixel(pixel + near)) < 200) {
                return true;
            }
        }
        return false;
    }

    RoadCanvas* canvas = nullptr;
};

TEST_F(RoadDrawingPage, DrawsEveryPartOfARoadWithALoop)
{
    for (const auto& [name, newAlgorithm] :
         {std::pair{"ramp.rod", false}, {"ramp.rod", true}, {"highway.ip", false}}) {
        const QString path = CopyFromSource(QString("examples/") + name);
        CRoadCalc road;
        ASSERT_TRUE(road.Compute(path));
        Draw(path, newAlgorithm, [&](QDialog& window) {
            support::Screenshot(window, platform::Format("road-drawing-{}-{}", name, newAlgorithm));
            const RoadViewport fullView = View();
            const QRectF frame = canvas->rect().adjusted(-1, -1, 1, 1);
            Click(window, "zoomOut");
            const QImage paper = canvas->grab().toImage();
            for (double at = road.Records().startChainage; at < road.Records().endChainage; at += 7) {
                const NorthEast point = road.ChainageToPoint({at, 0})->point;
                EXPECT_TRUE(frame.contains(fullView.WorldToScreen(point))) << name << ' ' << at;
                EXPECT_TRUE(IsInked(paper, point)) << name << ' ' << at;
            }
            for (const CurveRecord& curve : road.Records().curves) {
                if (std::abs(curve.radius) < 100) {
                    EXPECT_FALSE(IsInked(paper, curve.Centre()));
                }
            }
        });
        QFile::remove(path);
    }
}

TEST_F(RoadDrawingPage, PicksKeyPointsOrOnTheNewerComputationStakes)
{
    Draw(WriteBend(), false, [&](QDialog& window) {
        TurnTo(window, DataPage);
        TurnTo(window, DrawingPage);
        const QImage unmarked = canvas->grab().toImage();
        Press({1170.7, 2029.3});
        EXPECT_EQ(TextIn(window, "pointText"), "QZ-1:北:1170.7107,东:2029.2893,高:0.0000,里程:678.5398");
        EXPECT_NE(canvas->grab().toImage(), unmarked);
        Press({1040, 2000});
        EXPECT_EQ(TextIn(window, "pointText"), "");
        EXPECT_EQ(canvas->grab().toImage(), unmarked);

        for (int step = 0; step < 30; ++step) {
            Click(window, "zoomOut");
        }
        Press({1000, 2000});
        EXPECT_TRUE(TextIn(window, "pointText").endsWith("里程:857.0796")); // the last of all within reach
    });
    Draw(WriteBend(), true, [&](QDialog& window) {
        Press({1040, 2000});
        EXPECT_TRUE(
            TextIn(window, "pointText").endsWith(":北:1040.0000,东:2000.0000,高:0.0000,里程:540.000"));
    });
}

TEST_F(RoadDrawingPage, ReadsOutWhatLiesUnderTheCursor)
{
    for (const bool newAlgorithm : {false, true}) {
        Draw(WriteBend(), newAlgorithm, [&](QDialog& window) {
            Hover({1050, 2010});
            EXPECT_EQ(TextIn(window, "readout"), "东:2010.0000,北:1050.0000");
            Click(window, "showStation");
            Hover({900, 1900});
            EXPECT_EQ(TextIn(window, "readout"), "东:1900.0000,北:900.0000,里程:99999.0000偏距:99999.0000");
            Hover({1050, 2140});
            EXPECT_EQ(TextIn(window, "readout"), "东:2140.0000,北:1050.0000,里程:550.0000偏距:140.0000");

            EXPECT_TRUE(support::Child<QLineEdit>(window, "limitStart").isReadOnly());
            Click(window, "limited");
            support::Type(window, "limitStart", "780");
            support::Type(window, "limitEnd", "850");
            Hover({1050, 2140});
            EXPECT_TRUE(TextIn(window, "readout")
                            .endsWith(newAlgorithm ? "550.0000偏距:140.0000" : "797.0796偏距:150.0000"));
            support::Screenshot(window, "road-readout");
        });
    }
}

TEST_F(RoadDrawingPage, ShowsTheRoadThatABatchHasJustComputed)
{
    Draw(WriteBend(), true, [&](QDialog& window) {
        TurnTo(window, DataPage);
        ClickAndChoose(window, "open", WriteText("other.rod", "x\nx\nx\nPT,8000,7000,\nR.,100,45,\n"));
        ClickAndChoose(window, "batchCoordinates", WriteText("stations.txt", "A,50,0\n"));
        TurnTo(window, DrawingPage);
        const QMarginsF margins = canvas->FullViewMargins();
        EXPECT_THAT(View().ScreenToWorld({margins.left(), canvas->height() - margins.bottom()}),
                    IsWithin(1e-6, NorthEast{7000, 8000}));
    });
}

TEST_F(RoadDrawingPage, ZoomsAndPans)
{
    Draw(WriteBend(), false, [&](QDialog& window) {
        const QMarginsF margins = canvas->FullViewMargins();
        const double full = 200.0 / (canvas->height() - margins.top() - margins.bottom());
        const QPointF lowerLeft(0, canvas->height());
        EXPECT_NEAR(View().Scale(), full, 1e-9);
        EXPECT_THAT(View().ScreenToWorld({margins.left(), canvas->height() - margins.bottom()}),
                    IsWithin(1e-6, NorthEast{1000, 2000}));

        const NorthEast centre = View().ScreenToWorld(Centre());
        QWheelEvent forward({}, {}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(canvas, &forward);
        Click(window, "zoomOut");
        EXPECT_NEAR(View().Scale(), 0.9375 * full, 1e-9);
        EXPECT_THAT(View().ScreenToWorld(Centre()), IsWithin(1e-6, centre));

        Drag(Centre(), Centre() + QPointF(30, -20));
        EXPECT_THAT(View().ScreenToWorld(Centre() + QPointF(30, -20)), IsWithin(1e-6, centre));

        Click(window, "fullView");
        Click(window, "windowZoom");
        Drag(Centre(), Centre());
        EXPECT_NEAR(View().Scale(), full, 1e-9);
        Click(window, "windowZoom");
        Drag(View().WorldToScreen({1100, 2052}), View().WorldToScreen({1150, 2050}));
        EXPECT_NEAR(View().Scale(), 50.0 / canvas->height(), 1e-9);
        EXPECT_THAT(View().ScreenToWorld(lowerLeft), IsWithin(1e-6, NorthEast{1100, 2050}));
    });
}

TEST_F(RoadDrawingPage, ACurveIsStillDrawnAtTheFinestScale)
{
    Draw(WriteBend(), false, [&](QDialog& window) {
        const NorthEast onTheArc{1160, 2020};
        Drag(View().WorldToScreen(onTheArc), Centre());
        for (int step = 0; step < 200; ++step) {
            Click(window, "zoomIn");
        }
        EXPECT_TRUE(IsInked(canvas->grab().toImage(), onTheArc));
    });
}

TEST_F(RoadDrawingPage, WithoutARoadItShowsBlankPaperAtOneMetreAPixel)
{
    RunDialog(Command::RoadElementMode, [&](QDialog& window) {
        TurnTo(window, DrawingPage);
        EXPECT_EQ(TextIn(window, "scale"), "1:28");
        for (int step = 0; step < 16; ++step) {
            Click(window, "zoomIn");
        }
        EXPECT_EQ(TextIn(window, "scale"), "1:0.281");
    });
}

} // namespace
} // namespace fieldcalc
