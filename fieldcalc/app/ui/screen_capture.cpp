#include "fieldcalc/app/ui/screen_capture.h"

#include "fieldcalc/app/conversion_result.h"
#include "fieldcalc/engine/ui/log_rich_edit.h"
#include "platform/desktop/bitmap_file.h"
#include "platform/environment.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace fieldcalc {
namespace {

/// Null where the desktop does not let programs see the screen.
QImage GrabPrimaryScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize size = screen->availableSize();
    return screen->grabWindow(0, 0, 0, size.width(), size.height()).toImage();
}

} // namespace

void CaptureScreen(CLogRichEdit& log)
{
    const QImage image = GrabPrimaryScreen();
    const QString path =
        platform::CurrentFolders().home + platform::CurrentClock().Now().toString("yyMMddhhmmss") + ".bmp";
    if (image.isNull()) {
        platform::ShowError("无法截取屏幕!");
    } else if (!platform::WriteBitmapFile(path, image)) {
        platform::ShowError(ConversionResult{ConversionFault::Unwritable, path}.Message());
    } else {
        log.AppendLine(QString("状态：>>>(ALT+F9)保存一位图文件%1！\n").arg(path));
    }
}

} // namespace fieldcalc
