#include "platform/desktop/glyph_cache.h"

#include "terrabook/ui/map/map_font.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

namespace terrabook {
namespace {

const QStringList texts{"测点12", "Line 7", "测线300 段", "1", ""};

/// The texts down the picture, each at a place of its own and the first two twice, in the painter's state.
template <typename DrawText>
QImage Drawn(const QTransform& transform, DrawText drawText)
{
    QImage picture(160, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setTransform(transform);
    painter.setPen(QColor(52, 0, 0));
    for (int round = 0; round < 2; ++round) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            drawText(painter, QPoint(3 + 70 * round, 15 + 17 * static_cast<int>(i)), texts[i],
                     i % 2 == 0 ? MapFont("Tahoma", 9) : MapFont("Tahoma", 11));
        }
    }
    return picture;
}

TEST(LabelGlyphs, DrawThePixelsOfDrawTextFromTheirFirstLayoutOn)
{
    for (const QTransform& transform :
         {QTransform(), QTransform::fromTranslate(2, 3), QTransform::fromScale(1.5, 1)}) {
        SCOPED_TRACE(transform.type());
        const QImage expected =
            Drawn(transform, [](QPainter& painter, QPoint at, const QString& text, const QFont& font) {
                painter.setFont(font);
                painter.drawText(at, text);
            });
        platform::GlyphCache labels;
        const auto drawKept = [&labels](QPainter& painter, QPoint at, const QString& text,
                                        const QFont& font) {
            labels.SetFont(painter, font);
            labels.Draw(painter, at, text);
        };
        EXPECT_EQ(Drawn(transform, drawKept), expected);
        EXPECT_EQ(Drawn(transform, drawKept), expected) << "from the kept glyphs";
    }
}

} // namespace
} // namespace terrabook
