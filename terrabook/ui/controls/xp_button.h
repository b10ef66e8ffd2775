#pragma once

#include <QPushButton>

namespace terrabook {

/// A rounded push button with a shaded face, and a green rim under the mouse.
class CXpButton : public QPushButton {
public:
    CXpButton(const char* name, const QString& text);

    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFace(QPainter& painter, const QRect& face) const;
    void PaintText(QPainter& painter) const;
};

} // namespace terrabook
