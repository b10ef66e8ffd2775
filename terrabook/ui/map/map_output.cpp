#include "terrabook/ui/map/map_output.h"

#include "platform/desktop/bitmap_file.h"
#include "platform/desktop/guarded_application.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/output_file.h"
#include "terrabook/project/status_sink.h"
#include "terrabook/ui/map/terrabook_view.h"

#include <QBuffer>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace terrabook {
namespace {

bool WriteViewBitmap(const QString& path, const QImage& picture)
{
    if (!platform::HasExtension(path, u"jpg") && !platform::HasExtension(path, u"jpeg")) {
        return platform::WriteBitmapFile(path, picture, platform::PixelByteCount::Omitted);
    }
    constexpr int quality = 95;
    QBuffer jpeg;
    return picture.save(&jpeg, "JPEG", quality) && platform::WriteFile(path, jpeg.data());
}

} // namespace

MapOutput::MapOutput(CTerrabookView& view, StatusSink& status) : view_(view), status_(status) {}

MapOutput::~MapOutput() = default;

void MapOutput::SaveMapImage()
{
    const auto path =
        platform::ChooseFileToSave({.title = "请输入文件名", .filter = "BMP文件(*.bmp);;JPG文件(*.jpg)"});
    if (!path) {
        return;
    }
    status_.BeginStep("正在获取范围并创建位图...", 20);
    if (WriteViewBitmap(*path, view_.grab().toImage())) {
        status_.BeginStep("保存地图图像成功！", 100);
    } else {
        const QString failure = "保存地图图像失败！";
        status_.BeginStep(failure, 100);
        platform::ShowError(failure);
    }
}

void MapOutput::Print()
{
    if (platform::CurrentPrompts().ChoosePrinter(Printer())) {
        PrintPage(Printer());
    }
}

void MapOutput::Preview()
{
    QPrintPreviewDialog dialog(&Printer(), view_.window());
    dialog.resize(view_.window()->size() * 0.8);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                     platform::Guarded([this](QPrinter* printer) { PrintPage(*printer); }));
    dialog.exec();
}

void MapOutput::SetUpPage()
{
    QPageSetupDialog(&Printer(), view_.window()).exec();
}

QPrinter& MapOutput::Printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName("Terrabook");
    }
    return *printer_;
}

void MapOutput::PrintPage(QPrinter& printer)
{
    constexpr double screenDotsPerInch = 96;
    const double enlargement = printer.resolution() / screenDotsPerInch;
    QPainter page(&printer);
    if (page.isActive()) {
        page.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                            QPainter::LosslessImageRendering | QPainter::NonCosmeticBrushPatterns);
        page.scale(enlargement, enlargement);
        const QSizeF printable = printer.pageRect(QPrinter::DevicePixel).size() / enlargement;
        page.setClipRect(QRectF({0, 0}, printable.boundedTo(view_.size())));
        view_.OnDraw(page);
    }
    if (!page.isActive() || !page.end()) {
        platform::ShowError("打印失败！");
    }
}

} // namespace terrabook
