#include "terrabook/ui/dialogs/splash_wnd.h"

#include "platform/environment.h"
#include "terrabook/ui/controls/icons.h"

#include <QPainter>
#include <QScreen>
#include <QtMath>

#include <cmath>

namespace terrabook {
namespace {

constexpr char splashName[] = "splash";
constexpr QRect titleArea(0, 0, 480, 220);
constexpr std::chrono::milliseconds splashTime(2000);

void PaintContours(QPainter& painter)
{
    constexpr QPointF summit(410, 190);
    painter.setPen(QPen(QColor(255, 255, 255, 34), 1.2));
    for (int level = 1; level <= 16; ++level) {
        QPolygonF contour;
        for (int degrees = 0; degrees < 360; degrees += 2) {
            const double angle = qDegreesToRadians(degrees);
            const double relief = 1 + 0.10 * std::sin(3 * angle + level * 0.2) + 0.04 * std::cos(7 * angle);
            contour << summit + QPointF(1.3 * std::cos(angle), std::sin(angle)) * (level * 22 * relief);
        }
        painter.drawPolygon(contour);
    }
}

void PaintTitle(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(44, 62, 96, 96, 18, 18);
    IconOf(Glyph::Program).paint(&painter, {60, 78, 64, 64});

    QFont font;
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(166, 146, "GIS 数据处理软件");
    font.setPixelSize(46);
    painter.setFont(font);
    painter.drawText(164, 112, "Terrabook");
}

} // namespace

QPixmap TitlePicture(double pixelRatio)
{
    QPixmap picture(titleArea.size() * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(titleArea.topLeft(), titleArea.bottomRight());
    ground.setColorAt(0, QColor(0x1B, 0x4F, 0x82));
    ground.setColorAt(1, QColor(0x2C, 0x8C, 0x74));
    painter.fillRect(titleArea, ground);
    PaintContours(painter);
    PaintTitle(painter);
    return picture;
}

CSplashWnd::CSplashWnd(QWidget& frame) : QLabel(&frame, Qt::SplashScreen)
{
    setObjectName(splashName);
    setAttribute(Qt::WA_DeleteOnClose);
    setPixmap(TitlePicture(devicePixelRatio()));
    setGeometry(titleArea.translated(screen()->geometry().center() - titleArea.center()));
}

void CSplashWnd::ShowSplashScreen(QWidget& frame)
{
    if (frame.findChild<QLabel*>(splashName) != nullptr) {
        return;
    }
    auto* splash = new CSplashWnd(frame);
    splash->show();
    platform::CurrentClock().After(splashTime, splash, [splash] { splash->close(); });
}

} // namespace terrabook
