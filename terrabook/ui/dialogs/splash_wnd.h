#pragma once

#include <QLabel>

namespace terrabook {

/// The program's name over a contour map, for the splash window and the about box.
[[nodiscard]] QPixmap TitlePicture(double pixelRatio);

class CSplashWnd : public QLabel {
public:
    /// Shows the title picture in the middle of the screen for two seconds, unless it is there already.
    static void ShowSplashScreen(QWidget& frame);

private:
    explicit CSplashWnd(QWidget& frame);
};

} // namespace terrabook
