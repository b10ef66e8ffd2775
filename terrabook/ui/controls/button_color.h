#pragma once

#include <QAbstractButton>

namespace terrabook {

/// A swatch. A click lets the user choose another colour.
class CButtonColor : public QAbstractButton {
public:
    explicit CButtonColor(const char* name);

    void SetColor(const QColor& color);
    [[nodiscard]] QColor Color() const { return color_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::black;
};

} // namespace terrabook
