#include "cartoview/dxf_writer.h"
#include "platform/lines.h"
#include "tests/cartoview/layers/dxf/dxf_layer_fixture.h"
#include "tests/support/damaged_copies.h"
#include "tests/support/source_tree.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace cartoview {
namespace {

using testing::ElementsAre;
using ImportTest = DxfLayerFixture;

const QString site = "tests/cartoview/layers/dxf/data/site.dxf";

/// To the nearest outline in the bucket.
double Distance(CVector point, const CMap_DXFLayer& bucket)
{
    double nearest = std::numeric_limits<double>::infinity();
    const auto approach = [&](const std::vector<CVector>& vertices) {
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            const CVector along = vertices[i] - vertices[i - 1];
            const double t = CVector::dotP(point - vertices[i - 1], along) / CVector::dotP(along, along);
            nearest = std::min(nearest, point.distanceTo(vertices[i - 1] + along * std::clamp(t, 0.0, 1.0)));
        }
    };
    for (const CMap_DXFLineData& line : bucket.GetLineData()) {
        approach(line.vertices);
    }
    for (const CMap_DXFPlaneData& plane : bucket.GetPlaneData()) {
        approach(plane.vertices);
    }
    for (const CMap_DXFEllipseData& ellipse : bucket.GetEllipseData()) {
        const CVector unit =
            (point - ellipse.center).scale({1 / ellipse.northRadius, 1 / ellipse.eastRadius});
        nearest = std::min(nearest, std::abs(unit.magnitude() - 1) * ellipse.eastRadius);
    }
    return nearest;
}

TEST_F(ImportTest, DrawingOfAnotherWriterLandsWhereThatWriterHasIt)
{
    ASSERT_TRUE(LoadFile(support::SourcePath(site)));
    const QStringList table =
        platform::ReadLines(support::SourcePath("tests/cartoview/layers/dxf/data/site_points.txt")).value();
    ASSERT_GT(table.size(), 50);
    for (const QString& row : table) {
        const platform::Fields fields(row, u' ');
        EXPECT_LT(Distance({fields.Number(2), fields.Number(1)}, Bucket(fields.Integer(0))), 0.001)
            << row.toStdString();
    }
    EXPECT_EQ(Bucket(1).GetLineData().size(), 4U);
    EXPECT_NEAR(Bucket(40).GetPlaneData().at(0).GetPlaneArea(), 78.54, 0.01); // a clockwise quarter disc

    const auto& texts = Bucket(12).GetTextData();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].text, "控制点1");
    EXPECT_THAT(texts[0].position, IsAt(500030, 2500010));
    EXPECT_NEAR(texts[1].rotationDegrees, 30, 1e-9);
    EXPECT_EQ(layer.GetExtent().maxNorth, 2500100);
    EXPECT_EQ(layer.GetExtent().maxEast, 500150);
}

TEST_F(ImportTest, LoadsWhatTheWriterWrote)
{
    CDxfWriter writer(Path("out.dxf"), 1, 2, 3, 4);
    writer.WriterTableLayers(1);
    writer.AddTableLayer("点", 3);
    writer.EndTableLayers();
    writer.WriterSectionEntities();
    writer.WriterPoint("点", 500000.123, 2500000.456, 9);
    writer.WriteMText("undeclared", 1, 2, 0, 1, 1, "界桩");
    writer.EndSectionEntities();
    ASSERT_TRUE(writer.Finish());

    ASSERT_TRUE(LoadFile(Path("out.dxf")));
    EXPECT_THAT(Bucket(3).GetPointData().at(0).position, IsAt(500000.123, 2500000.456));
    EXPECT_EQ(Bucket(256).GetTextData().at(0).text, "界桩");
}

TEST_F(ImportTest, ResolvesColours)
{
    const QString layers = "0 LAYER;2 red;62 1;0 LAYER;2 off;62 -5;";
    const std::pair<QString, int> cases[] = {
        {"0 POINT;8 red", 1},
        {"0 POINT;8 RED", 256},
        {"0 POINT;8 off", -5},
        {"0 POINT;8 red;62 0", 7},
        {"0 SPLINE;8 red;71 1;73 2;10 0;10 1;0 TRACE;8 off", 1},
        {"0 BLOCK;2 b;0 POINT;8 off;0 ENDBLK;0 INSERT;2 B;8 red;62 4", 1},
        {"0 BLOCK;2 b;62 3;0 POINT;62 0;0 ENDBLK;0 INSERT;2 b", 3},
        {"0 BLOCK;2 b;62 3;0 POINT;62 0;0 ENDBLK;0 BLOCK;2 c;0 INSERT;2 b;0 ENDBLK;0 INSERT;2 c", 7},
        {"0 BLOCK;2 *D1;0 POINT;62 0;0 ENDBLK;0 DIMENSION;2 *D1;62 6", 6},
    };
    for (const auto& [groups, color] : cases) {
        Load(layers + groups);
        ASSERT_EQ(layer.GetLayerCount(), 1) << groups.toStdString();
        EXPECT_EQ(layer.GetDXFLayer(0)->GetLayerName(), color) << groups.toStdString();
    }
}

TEST_F(ImportTest, BlocksAppearOnlyThroughTheirInserts)
{
    const std::pair<QString, std::size_t> cases[] = {
        {"0 BLOCK;2 T1;0 POINT;0 ENDBLK", 0},
        {"0 BLOCK;2 t1;0 POINT;0 ENDBLK;0 INSERT;2 t1", 1},
        {"0 BLOCK;2 $PAPER_SPACE0;0 POINT;0 ENDBLK", 1},
        {"0 BLOCK;2 b;0 POINT;0 INSERT;2 b;0 ENDBLK;0 INSERT;2 b;70 3;71 2", 1},
        {"0 BLOCK;2 b;0 POINT;0 ENDBLK;0 BLOCK;2 B;0 ENDBLK;0 INSERT;2 B;0 INSERT;2 c", 1},
    };
    for (const auto& [groups, pointCount] : cases) {
        Load(groups);
        EXPECT_EQ(Bucket().GetPointData().size(), pointCount) << groups.toStdString();
    }
}

TEST_F(ImportTest, InsertTurnsTextsAndCirclesButKeepsTextHeight)
{
    Load("0 BLOCK;2 *D1;0 CIRCLE;10 1;40 1;0 MTEXT;1 a;40 2;50 10;0 ENDBLK;0 INSERT;2 *D1;10 5;41 -2;50 90");
    const CMap_DXFEllipseData& ellipse = Bucket().GetEllipseData().at(0);
    EXPECT_THAT(ellipse.center, IsAt(5, -2));
    EXPECT_EQ(ellipse.eastRadius, 1);
    EXPECT_EQ(ellipse.northRadius, 2);
    EXPECT_DOUBLE_EQ(Bucket().GetTextData().at(0).rotationDegrees, 100);
    EXPECT_EQ(Bucket().GetTextData().at(0).height, 2);
}

TEST_F(ImportTest, ClosedPolylinesAndSolidsArePlanes)
{
    Load("0 POLYLINE;62 1;70 1;0 VERTEX;0 VERTEX;10 2;0 VERTEX;20 3;0 SEQEND;"
         "0 SOLID;62 2;11 1;22 1;13 1;23 1;0 LWPOLYLINE;90 2;10 1;10 2");
    ASSERT_EQ(layer.GetPlaneCount(), 2);
    EXPECT_FALSE(layer.GetPlaneData(0)->filled);
    EXPECT_EQ(layer.GetPlaneData(0)->GetPlaneArea(), 3);
    EXPECT_TRUE(layer.GetPlaneData(1)->filled);
    EXPECT_EQ(layer.GetPlaneData(1)->GetPlaneArea(), 1);
    EXPECT_EQ(layer.GetPlaneData(2), nullptr);
    EXPECT_EQ(layer.GetPlaneData(-1), nullptr);
    EXPECT_THAT(Bucket().GetLineData().at(0).vertices, ElementsAre(IsAt(1, 0), IsAt(2, 0)));
}

TEST_F(ImportTest, PlacesTextsByTheirJustification)
{
    const struct {
        QString groups;
        Qt::Alignment alignment;
        double east;
        double degrees;
    } cases[] = {
        {"0 TEXT", Qt::AlignLeft | Qt::AlignBottom, 2, 0},
        {"0 TEXT;72 2;73 3;71 2", Qt::AlignRight | Qt::AlignTop, -4, 180},
        {"0 TEXT;72 2;73 2", Qt::AlignHCenter | Qt::AlignTop, -4, 0},
        {"0 TEXT;72 5;50 45", Qt::AlignHCenter | Qt::AlignBottom, -1, 180},
        {"0 MTEXT;71 9", Qt::AlignRight | Qt::AlignBottom, 2, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.groups.toStdString());
        Load(expected.groups + ";1 a;10 2;11 -4");
        const CMap_DXFTextData& text = Bucket().GetTextData().at(0);
        EXPECT_EQ(text.alignment, expected.alignment);
        EXPECT_THAT(text.position, IsAt(expected.east, 0));
        EXPECT_DOUBLE_EQ(text.rotationDegrees, expected.degrees);
    }
}

TEST_F(ImportTest, JoinsACharacterThatStraddlesTwoChunks)
{
    const QByteArray bytes = platform::EncodeCp936(u"控制点");
    ASSERT_TRUE(LoadFile(Write("split.dxf", "0\nENDSEC\n0\nMTEXT\n3\n" + bytes.first(3) + "\n1\n" +
                                                bytes.sliced(3) + "\n0\nMTEXT\n0\nEOF\n")));
    ASSERT_EQ(Bucket().GetTextData().size(), 1U);
    EXPECT_EQ(Bucket().GetTextData()[0].text, "控制点");
}

TEST_F(ImportTest, InvalidCodeFailsAndEmptiesTheLayerButACutFileKeepsWhatWasRead)
{
    EXPECT_FALSE(LoadFile(Write("invalid.dxf", DxfBytes("0 ENDSEC;0 POINT;0 POINT;x y;0 EOF"))));
    EXPECT_EQ(layer.Failure(), "DXF文件格式错误");
    EXPECT_EQ(layer.GetLayerCount(), 0);
    EXPECT_TRUE(layer.GetExtent().IsEmpty());

    EXPECT_TRUE(LoadFile(Write("cut.dxf", DxfBytes("0 ENDSEC;0 POINT;0 POINT") + "10")));
    EXPECT_EQ(Bucket().GetPointData().size(), 1U);
    EXPECT_FALSE(layer.GetExtent().IsEmpty());
    EXPECT_FALSE(LoadFile(Write("text.dxf", "no\ndrawing\n")));
}

TEST_F(ImportTest, OpenResetsTheSettingsButLoadKeepsThem)
{
    const auto source = CreateLayerSource(LayerKind::Dxf, {&view});
    const MapConfigItem item{
        .path = support::SourcePath(site), .geometryType = GeometryType::Line, .width = 5};
    source->SetMapItem(item);
    ASSERT_TRUE(source->Load({}));
    EXPECT_FALSE(source->GetMapItem().visible);
    EXPECT_EQ(source->GetMapItem().geometryType, GeometryType::Unknown);

    layer.SetMapItem(item);
    ASSERT_TRUE(layer.Open());
    EXPECT_TRUE(layer.GetMapItem().visible);
    EXPECT_EQ(layer.GetMapItem().width, 1);
}

TEST_F(ImportTest, BlocksThatMultiplyAreCutOffAndReported)
{
    QString groups = "0 BLOCK;2 b0;0 ELLIPSE;11 1;0 ENDBLK;";
    for (int level = 1; level <= 60; ++level) {
        groups += QString("0 BLOCK;2 b%1;0 INSERT;2 b%2;0 INSERT;2 b%2;0 ENDBLK;").arg(level).arg(level - 1);
    }
    Load(groups + "0 INSERT;2 b60;0 POINT");
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(Bucket().GetPointData().size(), 1U);
}

TEST_F(ImportTest, DamagedDrawingsLoadAndDrawOrAreRefused)
{
    // Without the tables and objects, the damage falls on what is read.
    const QByteArray whole = support::BytesOf(support::SourcePath(site));
    const QByteArray entities = whole.left(whole.indexOf("OBJECTS")).mid(whole.indexOf("  0\nBLOCK\n"));
    const QString path = Write("damaged.dxf", entities);
    view.SetGraphPar({.start = {2500000, 500000}, .client = {0, 0, 150, 100}});
    QImage image(150, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int drawn = 0;
    support::ForEachDamagedFile(path, [&] {
        if (LoadFile(path) && layer.GetLayerCount() > 0) {
            layer.Draw(painter);
            ++drawn;
        }
    });
    EXPECT_GT(drawn, 10);
}

} // namespace
} // namespace cartoview
