#include "tests/cartoview/layers/dxf/dxf_layer_fixture.h"
#include "tests/support/source_tree.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QPainter>
#include <QTest>

#include <set>

namespace cartoview {
namespace {

/// Begins with 100 x 100 pixels of one metre, so the pixel of (east, north) is (east, 100 - north).
class DrawingTest : public DxfLayerFixture {
protected:
    DrawingTest() { view.SetClientRect({0, 0, 100, 100}); }

    /// Returns the box of the pixels that changed.
    QRect Draw()
    {
        const QColor background = ToQColor(view.GetBackGroundColor());
        image = QImage(view.GetClientRect().ToQRect().size(), QImage::Format_RGB32);
        image.fill(background);
        QPainter painter(&image);
        layer.Draw(painter);

        QRect painted;
        inks.clear();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background.rgb()) {
                    painted |= QRect(x, y, 1, 1);
                    inks.insert(image.pixel(x, y) & RGB_MASK);
                }
            }
        }
        return painted;
    }

    QRect Draw(const QString& groups)
    {
        Load(groups);
        return Draw();
    }

    QImage image;
    std::set<QRgb> inks;
};

TEST_F(DrawingTest, ColourComesFromTheNumberAndAvoidsTheBackground)
{
    const std::pair<int, QRgb> cases[] = {
        {1, 0xFF0000},   {8, 0x7F7F7F},  {9, 0xBFBFBF},    {11, 0xFF7F7F},  {12, 0xA50000},
        {20, 0xFF3F00},  {23, 0xA56752}, {250, 0x545454},  {254, 0xDCDCDC}, {7, 0x000000},
        {256, 0x000000}, {-3, 0x00FF00}, {9999, 0x000000},
    };
    for (const auto& [number, rgb] : cases) {
        Draw(QString("0 POINT;10 5;20 5;62 %1").arg(number));
        EXPECT_EQ(inks, std::set{rgb}) << number;
    }
    view.SetBackGroundColor(0);
    Draw("0 POINT;10 5;20 5;62 7");
    EXPECT_EQ(inks, std::set<QRgb>{0xFFFFFF});
}

TEST_F(DrawingTest, EachKindCoversItsPixels)
{
    const std::pair<QString, QRect> cases[] = {
        {"0 POINT;10 30;20 40", {29, 60, 1, 1}},
        {"0 TEXT;1 small;10 30;20 40;40 3", {29, 60, 2, 1}},
        {"0 TEXT;1 outside;10 -2;20 40;40 20", {}},
        {"0 TEXT;1 absurd;10 30;20 40;40 1e20", {}},
        {"0 CIRCLE;10 30;20 40;40 10", {20, 50, 20, 20}},
        {"0 CIRCLE;10 50;20 50;40 1e15", {}},
        {"0 CIRCLE;10 50;20 -1e9;40 1000000040", {0, 60, 100, 1}},
        {"0 LINE;10 -1e20;20 40;11 1e20;21 40", {0, 60, 100, 1}},
        {"0 POLYLINE;70 1;0 VERTEX;10 5;20 5;0 VERTEX;10 9;20 9;0 SEQEND", {}},
    };
    for (const auto& [groups, pixels] : cases) {
        const QRect painted = Draw(groups);
        EXPECT_TRUE(painted == pixels) << groups.toStdString() << " paints " << QTest::toString(painted);
    }
}

TEST_F(DrawingTest, OnlySolidsAreFilled)
{
    Draw("0 SOLID;62 1;11 20;22 20;13 20;23 20;0 CIRCLE;62 1;10 80;20 80;40 10;"
         "0 POLYLINE;62 1;70 1;0 VERTEX;10 40;20 40;0 VERTEX;10 60;20 40;0 VERTEX;10 40;20 60;0 SEQEND");
    EXPECT_EQ(image.pixelColor(10, 90), Qt::red);
    EXPECT_EQ(image.pixelColor(80, 20), Qt::white);
    EXPECT_EQ(image.pixelColor(45, 55), Qt::white);
    EXPECT_EQ(image.pixelColor(40, 50), Qt::red);

    layer.SetMapItem({.visible = false});
    EXPECT_TRUE(Draw().isEmpty());
}

TEST_F(DrawingTest, TextStaysInItsCellAndIsNotSmoothed)
{
    const QString text = "0 MTEXT;1 Hg;10 50;20 50;40 20;";
    const std::pair<QString, QRect> cases[] = {
        {"71 1", {50, 50, 40, 21}},
        {"71 9", {10, 30, 41, 21}},
        {"71 7;50 90", {30, 10, 21, 41}},
        {"71 7;50 30", {40, 12, 50, 39}},
    };
    for (const auto& [groups, cell] : cases) {
        const QRect painted = Draw(text + groups);
        EXPECT_TRUE(cell.contains(painted) && painted.height() > 10) << groups.toStdString();
        EXPECT_EQ(inks.size(), 1U);
    }
}

TEST_F(DrawingTest, WholeDrawingFillsItsExtent)
{
    ASSERT_TRUE(LoadFile(support::SourcePath("tests/cartoview/layers/dxf/data/site.dxf")));
    view.SetGraphPar(
        {.start = {2500000, 500000}, .scaleNorth = 0.2, .scaleEast = 0.2, .client = {0, 0, 750, 500}});
    EXPECT_TRUE(Draw().contains(QRect(50, 50, 650, 400)));
    EXPECT_EQ(std::ssize(inks), layer.GetLayerCount());

    QLabel picture;
    picture.setPixmap(QPixmap::fromImage(image));
    picture.setFixedSize(image.size());
    support::Screenshot(picture, "dxf_site");
}

} // namespace
} // namespace cartoview
