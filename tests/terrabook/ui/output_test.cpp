#include "terrabook/ui/dialogs/file_export.h"
#include "tests/terrabook/export/read_back.h"
#include "tests/terrabook/ui/frame_fixture.h"

#include <QPrintPreviewWidget>

namespace terrabook {
namespace {

using namespace support;

class Output : public FrameFixture {
protected:
    QString SavePicture(const QString& name)
    {
        prompts.WillChoose(Path(name));
        Run("saveMapImage");
        return Path(name);
    }
};

TEST_F(Output, TheDxfExportAddedAsALayerLiesOnTheProject)
{
    RestartWith([](ConfigSettings& settings) { settings.bShowMap = true; });
    const std::vector<Feature> farm = Farm();
    Open(farm);
    AddLayer(Export(5, "dxf"));
    Choose(*frame, "filter", 1); // of the project, only the points remain

    for (const Feature& feature : farm) {
        const QColor layerColour = feature.name == "沟" ? Qt::yellow : Qt::green;
        for (const Fix& vertex : feature.vertices) {
            EXPECT_TRUE(Shows(layerColour, PixelAt(vertex))) << feature.name.toStdString();
        }
    }
}

TEST_F(Output, EveryExportTypeWritesItsKindOfFile)
{
    Open(Farm());
    EXPECT_FALSE(ReadBack(Export(0, "kml"), "KML").Features().empty());
    EXPECT_TRUE(TextOf(Export(1, "dat")).startsWith("P1,P1,528"));
    EXPECT_EQ(ReadBack(Export(2, "gpx"), "GPX").Features("waypoints").size(), 2);
    EXPECT_FALSE(ReadBack(Export(3, "xlsx"), "XLSX").Features().empty());
    EXPECT_TRUE(TextOf(Export(4, "txt")).contains("沟"));
    EXPECT_FALSE(ReadBack(Export(5, "dxf"), "DXF").Features().empty());
    EXPECT_EQ(prompts.TakeTexts(), QStringList(6, "数据转换成功！"));

    const FullDisk fullDisk;
    Export(0, "kml");
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"创建文件或者数据转换过程中出现错误！"});
    EXPECT_EQ(TextIn(*frame, "statusText"), "数据转换失败！");
}

TEST_F(Output, TheExportDialogNeedsAPathOfItsTypeAndData)
{
    RunDialog("export", [&](QDialog& dialog) {
        prompts.WillChoose(Path("a.kml"));
        Click(dialog, "browse");
        Click(dialog, "ok");
        EXPECT_FALSE(Child(dialog, "plane").isVisible());
        Choose(dialog, "type", 3);
        Click(dialog, "ok");
        EXPECT_EQ(prompts.TakeTexts(), QStringList({"没有对应的转换数据！", "请选择文件保存路径！"}));
        EXPECT_TRUE(Child(dialog, "plane").isVisible());

        const auto& choices = dynamic_cast<CFileExport&>(dialog);
        EXPECT_FALSE(Child(dialog, "angleFormat").isEnabled());
        Click(dialog, "latLon");
        EXPECT_EQ(choices.Options().form, CoordinateForm::DegreesMinutesSeconds);
        Choose(dialog, "angleFormat", 1);
        EXPECT_EQ(choices.Options().form, CoordinateForm::DecimalDegrees);
        EXPECT_TRUE(choices.Options().latLonHeaders);
        Screenshot(dialog, "export");
        Click(dialog, "latLon");
        EXPECT_EQ(choices.Options().form, CoordinateForm::Plane);
    });
}

TEST_F(Output, TheSavedPictureIsTheWindows)
{
    Open(Farm());
    ClickMap(PixelAt(At(0, 0)));
    const QByteArray bitmap = BytesOf(SavePicture("map.bmp"));
    EXPECT_EQ(TextIn(*frame, "statusText"), "保存地图图像成功！");
    EXPECT_EQ(bitmap.size(), 54 + 4 * View().width() * View().height());
    EXPECT_EQ(bitmap.sliced(30, 24), QByteArray(24, '\0'));
    EXPECT_EQ(QImage::fromData(bitmap, "BMP").convertToFormat(QImage::Format_RGB32), Picture());
    EXPECT_EQ(QImage::fromData(BytesOf(SavePicture("map.JPG")), "JPEG").size(), View().size());

    const FullDisk fullDisk;
    EXPECT_EQ(BytesOf(SavePicture("map.bmp")), bitmap);
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"保存地图图像失败！"});
}

TEST_F(Output, PrintsAndPreviewsOnePage)
{
    Open(Farm());
    prompts.WillPrintTo(Path("map.pdf"));
    Run("print");
    EXPECT_TRUE(BytesOf(Path("map.pdf")).contains("/Count 1\n"));

    RunDialog("printPreview", [&](QDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        ASSERT_TRUE(WaitUntil([&] { return preview->pageCount() == 1; }));
        const QImage page = preview->grab().toImage();
        int reddish = 0;
        for (int x = 0; x < page.width(); ++x) {
            for (int y = 0; y < page.height(); ++y) {
                reddish += qRed(page.pixel(x, y)) > qGreen(page.pixel(x, y)) + 40 ? 1 : 0;
            }
        }
        EXPECT_GT(reddish, 50);
        Screenshot(dialog, "preview");
    });
    RunDialog("printSetup", [](QDialog&) {});

    prompts.WillPrintTo(Path("no such folder/map.pdf"));
    Run("print");
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"打印失败！"});
}

} // namespace
} // namespace terrabook
