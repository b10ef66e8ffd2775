#include "platform/desktop/glyph_cache.h"

#include <QImage>
#include <QPainter>

#include <gmock/gmock.h>

#include <functional>
#include <random>

namespace platform {
namespace {

QFont PixelFont(int pixels)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPixelSize(pixels);
    return font;
}

/// How a case draws its text: at a baseline, or in a text box by an alignment.
struct Placing {
    bool isBox = false;
    Qt::Alignment alignment;
};

constexpr Placing atBaseline{};
constexpr Placing topCentre{true, Qt::AlignHCenter | Qt::AlignTop};

struct Case {
    const char* what;
    QString text;
    QFont font = PixelFont(13);
    Placing placing = atBaseline;
    QPoint at{20, 30};
    QTransform transform{};
    Qt::LayoutDirection direction = Qt::LeftToRight;
    int dotsPerInch = 96;
    QPen pen = QColor(52, 0, 0);
};

void Paint(QPainter& painter, const Case& drawn, const QString& text, QPoint at, GlyphCache* kept)
{
    if (kept != nullptr) {
        kept->SetFont(painter, drawn.font);
        if (drawn.placing.isBox) {
            kept->DrawAt(painter, at, drawn.placing.alignment, text);
        } else {
            kept->Draw(painter, at, text);
        }
        return;
    }
    painter.setFont(drawn.font);
    if (drawn.placing.isBox) {
        const int flags =
            static_cast<int>(drawn.placing.alignment.toInt()) | Qt::TextSingleLine | Qt::TextDontClip;
        painter.drawText(QRectF(at, QSizeF(0, 0)), flags, text);
    } else {
        painter.drawText(at, text);
    }
}

/// The case's text drawn with `drawText`, or from the cache.
QImage Drawn(const Case& drawn, GlyphCache* kept, QSize size = {220, 60})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const int dotsPerMetre = qRound(drawn.dotsPerInch / 0.0254);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&picture);
    painter.setTransform(drawn.transform);
    painter.setLayoutDirection(drawn.direction);
    painter.setPen(drawn.pen);
    Paint(painter, drawn, drawn.text, drawn.at, kept);
    return picture;
}

QFont Lined(QFont font)
{
    font.setUnderline(true);
    return font;
}

QFont InPoints(int points)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setPointSize(points);
    return font;
}

const Case cases[] = {
    {"a plain text", "测点12 Line 7"},
    {"a line separator", QString("P1%1B").arg(QChar(QChar::LineSeparator))},
    {"a paragraph separator", QString("P1%1B").arg(QChar(QChar::ParagraphSeparator))},
    {"a line feed", "P1\nB"},
    {"a tab on an image of another resolution",
     "P1\tB",
     PixelFont(13),
     atBaseline,
     {20, 30},
     {},
     Qt::LeftToRight,
     200},
    {"a font in points on an image of another resolution",
     "P1 测点",
     InPoints(9),
     atBaseline,
     {20, 30},
     {},
     Qt::LeftToRight,
     150},
    {"a painter that writes right to left",
     "Line 7 测点.",
     PixelFont(13),
     atBaseline,
     {120, 30},
     {},
     Qt::RightToLeft},
    {"a painter moved by whole pixels",
     "测线300 段",
     PixelFont(13),
     atBaseline,
     {20, 30},
     QTransform::fromTranslate(7, -3)},
    {"a painter moved by a fraction of a pixel",
     "测线300 段",
     PixelFont(13),
     atBaseline,
     {20, 30},
     QTransform::fromTranslate(0.3, 0.7)},
    {"a scaled painter", "Line 7", PixelFont(13), atBaseline, {20, 30}, QTransform::fromScale(1.5, 1)},
    {"an underlined font", "Line 7", Lined(PixelFont(13))},
    {"no pen", "Line 7", PixelFont(13), atBaseline, {20, 30}, {}, Qt::LeftToRight, 96, Qt::NoPen},
    {"a font drawn as outlines", "P7", PixelFont(300), atBaseline, {10, 250}},
    {"a number in a box, centred over its anchor", "1234", PixelFont(13), topCentre},
    {"a number in a box across the left edge", "317", PixelFont(13), topCentre, {-3, 30}},
    {"an odd width in a box across the top edge", "1", PixelFont(13), topCentre, {5, -4}},
    {"a box that underlines after an ampersand", "R&D", PixelFont(13), topCentre},
    {"a box with spaces about its text", " 段 ", PixelFont(13), topCentre},
    {"a carriage return", "P1\rB"},
    {"a next line", QString("P1%1B").arg(QChar(0x85))},
    {"a box of text right of its anchor", "测点12", PixelFont(13), {true, Qt::AlignLeft | Qt::AlignTop}},
    {"a box of text left of its anchor",
     "测点12",
     PixelFont(13),
     {true, Qt::AlignRight | Qt::AlignTop},
     {150, 30}},
    {"a box centred both ways", "12", PixelFont(13), {true, Qt::AlignCenter}},
    {"a box above its anchor", "12", PixelFont(13), {true, Qt::AlignHCenter | Qt::AlignBottom}},
    {"a right-to-left text on a painter of no direction",
     "שלום P1.",
     PixelFont(13),
     atBaseline,
     {20, 30},
     {},
     Qt::LayoutDirectionAuto},
    {"a box of a right-to-left text on a painter of no direction",
     "שלום P1.",
     PixelFont(13),
     topCentre,
     {100, 30},
     {},
     Qt::LayoutDirectionAuto},
    {"a box right of its anchor with a right-to-left text on a painter of no direction",
     "שלום P1.",
     PixelFont(13),
     {true, Qt::AlignLeft | Qt::AlignTop},
     {100, 30},
     {},
     Qt::LayoutDirectionAuto},
    {"a box on a painter that writes right to left",
     "Line 7.",
     PixelFont(13),
     topCentre,
     {100, 30},
     {},
     Qt::RightToLeft},
};

TEST(GlyphCache, DrawsThePixelsOfDrawTextInEveryCase)
{
    for (const Case& drawn : cases) {
        SCOPED_TRACE(drawn.what);
        const QSize size = drawn.font.pixelSize() > 100 ? QSize(500, 320) : QSize(220, 60);
        const QImage expected = Drawn(drawn, nullptr, size);
        GlyphCache kept;
        EXPECT_EQ(Drawn(drawn, &kept, size), expected) << "laid out";
        EXPECT_EQ(Drawn(drawn, &kept, size), expected) << "kept";
    }
}

/// Texts of a few fonts at random places on a painter moved at random, by whole pixels and fractions of one;
/// the cache keeps every text from its first paint on.
TEST(GlyphCache, DrawsThePixelsOfDrawTextOnPaintersMovedAtRandom)
{
    const QStringList texts{"测点12", "Line 7", "测线300 段", "1",  "2",       "17",
                            "318",    "P",      "W.",         "jÅ", "שלום P1."};
    const std::array fonts{PixelFont(11), PixelFont(13), PixelFont(15)};
    const std::array placings{atBaseline, topCentre, Placing{true, Qt::AlignLeft | Qt::AlignTop}};
    std::mt19937 random(29);
    std::uniform_int_distribution<int> whole(-40, 40);
    std::uniform_int_distribution<int> sixtyFourths(0, 64);
    std::uniform_real_distribution<double> fraction(0, 1);
    std::uniform_int_distribution<qsizetype> pick(0, texts.size() - 1);

    std::array<GlyphCache, fonts.size() * placings.size()> caches;
    int differing = 0;
    constexpr int paints = 40'000;
    for (int paint = 0; paint < paints; ++paint) {
        Case drawn;
        const std::size_t font = static_cast<std::size_t>(paint) % fonts.size();
        const std::size_t placing = static_cast<std::size_t>(paint / 3) % placings.size();
        drawn.font = fonts[font];
        drawn.placing = placings[placing];
        drawn.text = texts[pick(random)];
        drawn.direction = (paint / 12) % 2 == 0 ? Qt::LeftToRight : Qt::LayoutDirectionAuto;
        drawn.at = {whole(random) + 50, whole(random) + 30};
        const auto shift = [&] {
            switch (paint % 4) {
            case 0:
                return double(whole(random));
            case 1:
                return whole(random) + sixtyFourths(random) / 64.0;
            default:
                return whole(random) + fraction(random);
            }
        };
        drawn.transform = QTransform::fromTranslate(shift(), shift());
        GlyphCache& kept = caches[font * placings.size() + placing];
        if (Drawn(drawn, &kept, {100, 60}) != Drawn(drawn, nullptr, {100, 60})) {
            ++differing;
            ADD_FAILURE() << drawn.text.toStdString() << " at " << drawn.at.x() << ", " << drawn.at.y()
                          << " moved by " << drawn.transform.dx() << ", " << drawn.transform.dy()
                          << (drawn.placing.isBox ? " in a box" : "") << " aligned "
                          << drawn.placing.alignment.toInt() << " direction " << drawn.direction;
            if (differing > 20) {
                return;
            }
        }
    }
}

} // namespace
} // namespace platform
