#include "cartoview/sql.h"
#include "platform/desktop/native_prompts.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/format.h"
#include "tests/support/albers_system.h"
#include "tests/terrabook/ui/frame_fixture.h"

#include <QFile>
#include <QFileInfo>

#include <ogr_geometry.h>

namespace terrabook {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AddingLayers : public FrameFixture {
protected:
    QString Database(const QString& name, const QString& sql) const
    {
        cartoview::CSqlDatabase database;
        database.open(Path(name).toUtf8());
        database.execDML(sql.toUtf8());
        return Path(name);
    }

    /// One square in Albers' projection.
    static void WriteAlbersShapes(const QString& path)
    {
        const char* wkt = "POLYGON((0 0,0 100,100 100,100 0,0 0))";
        OGRPolygon square;
        ASSERT_EQ(square.importFromWkt(&wkt), OGRERR_NONE);
        WritePolygonShapes(path, square, nullptr);
        QFile prj(platform::WithExtension(path, u"prj"));
        ASSERT_TRUE(prj.open(QIODevice::WriteOnly));
        prj.write(support::albersSystem);
    }

    /// The message as the user sees it, saved as `<name>.png` where SCREENSHOTS says.
    static void ShowAsTheUserWould(const platform::Message& message, const QString& name)
    {
        platform::NativePrompts native;
        support::WithDialog([&] { native.Show(message); },
                            [&](QDialog& box) { support::Screenshot(box, name); });
    }
};

TEST_F(AddingLayers, AFileThatCannotBeAddedIsNamedWithItsReasonAndLeftOut)
{
    WriteAlbersShapes(Path("albers.shp"));
    const struct {
        QString path;
        QString message;
    } cases[] = {
        {Database("field.gcd", "create table AttributeTable(Entity_Name, Entity_Type, Label1, Label2);"
                               "insert into AttributeTable values('well', 0, '', '');"
                               "create table well(Entity_ID); insert into well values('W1');"
                               "create table RelationTable(GPS_ID, Entity_ID);"),
         "无法读取 field.gcd:缺少数据表 GPSTable"},
        {Database("city.gm", "create table Tiles4(X, Y, Name, Tile);"), "无法读取 city.gm:缺少数据表 Tiles5"},
        {Write("notes.gcd", "field notes, not a database"), "无法读取 notes.gcd:不是数据库文件"},
        {Path("albers.shp"), "无法读取 albers.shp:不支持的投影: Albers"},
        {Write("plan.dxf", QByteArray("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24)),
         "无法读取 plan.dxf:不支持二进制DXF文件"},
    };
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path.toStdString());
        AddLayer(path);
        ASSERT_THAT(prompts.messages, testing::SizeIs(1));
        EXPECT_EQ(prompts.messages[0].icon, platform::Icon::Warning);
        ShowAsTheUserWould(prompts.messages[0], "layer_refused_" + QFileInfo(path).fileName());
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre(message));
        EXPECT_EQ(View().Map().GetLayerCount(), 0);
    }
}

TEST_F(AddingLayers, ABackgroundFileThatFailsAtStartIsNamedAndStays)
{
    const QString roads = platform::CurrentFolders().program + "Map/主要公路.shp";
    WriteAlbersShapes(roads);
    Restart();
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("无法读取 主要公路.shp:不支持的投影: Albers"));
    EXPECT_EQ(View().Map().GetLayerCount(), 0);
    EXPECT_TRUE(QFile::exists(roads));

    Restart();
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("无法读取 主要公路.shp:不支持的投影: Albers"));
    QFile::remove(platform::WithExtension(roads, u"prj"));
    Restart();
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_EQ(View().Map().GetLayerCount(), 1);
}

TEST_F(AddingLayers, ADrawingWithoutHeaderExtentIsFittedIntoViewWithTheOtherLayers)
{
    RestartWith([](ConfigSettings& settings) { settings.bShowMap = true; });
    AddLayer(Write("points.dat", "K1,3376000,538000,0,\r\n"));
    const QByteArray drawing =
        "0\r\nSECTION\r\n2\r\nHEADER\r\n0\r\nENDSEC\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n"
        "0\r\nLINE\r\n8\r\n0\r\n62\r\n1\r\n10\r\n539000\r\n20\r\n3377000\r\n"
        "11\r\n539300\r\n21\r\n3377200\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    AddLayer(Write("site.dxf", drawing));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    ASSERT_EQ(View().Map().GetLayerCount(), 2);
    for (const geodesy::NorthEast corner : {geodesy::NorthEast{3376000, 538000}, {3377200, 539300}}) {
        EXPECT_TRUE(View().rect().contains(PixelAt(corner)));
    }
    EXPECT_TRUE(Shows(Qt::red, PixelAt(geodesy::NorthEast{3377100, 539150})));
    support::Screenshot(*frame, "layer_added_dxf_without_extent");
}

} // namespace
} // namespace terrabook
