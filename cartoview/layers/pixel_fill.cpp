#include "cartoview/layers/pixel_fill.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace cartoview {
namespace {

// Positions along a line are fixed point: 26.6 for the ends, 16.16 for the steps.
constexpr int one26 = 64;
constexpr int half26 = 32;
constexpr int one16 = 1 << 16;

constexpr QRgb opaque = 0xff000000;

// Pixel positions in 16.16 stay within an int up to this side, with room for half a pixel beyond.
constexpr int maxSide = 16384;

/// Which way a segment runs along its major axis; turns between segments are told by these.
enum Heading : std::uint8_t {
    Unset = 0,
    Down = 0x1,
    Up = 0x2,
    Rightward = 0x4,
    Leftward = 0x8,
    UpOrDown = 0x3,
    LeftOrRight = 0xc,
};

/// Which ends of a segment reach half a pixel further, as those of an open polyline do.
enum Ends : std::uint8_t { NoEnds = 0, FirstEnd = 0x1, LastEnd = 0x2 };

int StepOf(int across, int along)
{
    return static_cast<int>(static_cast<std::int64_t>(across) * one16 / along);
}

int Reversed(int ends)
{
    return ((ends & FirstEnd) << 1) | ((ends & LastEnd) >> 1);
}

struct Pixel {
    int x = INT_MIN;
    int y = INT_MIN;
};

/// Walks a polyline pixel by pixel along the major axis of each segment, so that segments meet
/// without a gap or a pixel drawn twice.
class Stroker {
public:
    Stroker(const PixelRows& rows, QRgb color) : rows_(rows), color_(color) {}

    /// The last pixel and heading of the segment that closes a ring, so that its first segment
    /// joins it.
    void PrepareClosing(QPoint from, QPoint to)
    {
        lastPixel_ = {};
        AlongMajorAxis(from, to, [this](int a1, int b1, int a2, int b2, bool vertical) {
            FindEnd(a1, b1, a2, b2, vertical);
        });
    }

    void Line(QPoint from, QPoint to, int ends)
    {
        AlongMajorAxis(from, to, [this, ends](int a1, int b1, int a2, int b2, bool vertical) {
            Draw(a1, b1, a2, b2, ends, vertical);
        });
    }

private:
    /// Gives `walk` the segment's ends in 26.6 fixed point, the coordinate of its longer axis first, and
    /// whether that axis is y. A segment of no length is not walked.
    template <typename Walk>
    static void AlongMajorAxis(QPoint from, QPoint to, Walk walk)
    {
        const int x1 = from.x() * one26;
        const int y1 = from.y() * one26;
        const int x2 = to.x() * one26;
        const int y2 = to.y() * one26;
        if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
            walk(y1, x1, y2, x2, true);
        } else if (x1 != x2) {
            walk(x1, y1, x2, y2, false);
        }
    }

    void Put(int along, int across, bool vertical)
    {
        const int x = vertical ? across : along;
        const int y = vertical ? along : across;
        if (x >= 0 && y >= 0 && x < rows_.width && y < rows_.height) {
            rows_.Row(y)[x] = color_;
        }
    }

    [[nodiscard]] Pixel At(int along, int across, bool vertical) const
    {
        return vertical ? Pixel{across, along} : Pixel{along, across};
    }

    /// As `Draw` for the closing segment of a ring, but only to find where it ends.
    void FindEnd(int a1, int c1, int a2, int c2, bool vertical)
    {
        bool swapped = false;
        if (a1 > a2) {
            swapped = true;
            std::swap(a1, a2);
            std::swap(c1, c2);
        }
        const int step = StepOf(c2 - c1, a2 - a1);
        int across = c1 * (1 << 10);
        const int first = (a1 + half26) >> 6;
        const int end = (a2 + half26) >> 6;
        const int round = step > 0 ? half26 : 0;
        if (first == end) {
            return;
        }
        across += ((first * one26) + round - a1) * step >> 6;
        if (swapped) {
            lastPixel_ = At(first, across >> 16, vertical);
            previousHeading_ = vertical ? Up : Leftward;
        } else {
            lastPixel_ = At(end - 1, (across + (end - first - 1) * step) >> 16, vertical);
            previousHeading_ = vertical ? Down : Rightward;
        }
        previousStraight_ = std::abs(step) < (1 << 14);
    }

    /// `a` runs along the major axis, `c` across it.
    void Draw(int a1, int c1, int a2, int c2, int ends, bool vertical)
    {
        const int axis = vertical ? UpOrDown : LeftOrRight;
        int heading = vertical ? Down : Rightward;
        bool swapped = false;
        if (a1 > a2) {
            swapped = true;
            std::swap(a1, a2);
            std::swap(c1, c2);
            ends = Reversed(ends);
            heading = vertical ? Up : Leftward;
        }
        const int step = StepOf(c2 - c1, a2 - a1);
        int across = c1 * (1 << 10);
        if ((previousHeading_ ^ axis) == heading) {
            ends |= swapped ? LastEnd : FirstEnd;
        }
        if ((ends & FirstEnd) != 0) {
            a1 -= half26;
            across -= step >> 1;
        }
        if ((ends & LastEnd) != 0) {
            a2 += half26;
        }
        int along = (a1 + half26) >> 6;
        int end = (a2 + half26) >> 6;
        const int round = step > 0 ? half26 : 0;
        if ((ends & FirstEnd) != 0 && (vertical ? lastPixel_.y : lastPixel_.x) == along + 1) {
            ++along;
        }
        Pixel last = lastPixel_;
        if (along != end) {
            across += ((along * one26) + round - a1) * step >> 6;
            Pixel first = At(along, across >> 16, vertical);
            last = At(end - 1, (across + (end - along - 1) * step) >> 16, vertical);
            if (swapped) {
                std::swap(first, last);
            }
            const bool straight = std::abs(step) < (1 << 14);
            if (lastPixel_.x > INT_MIN) {
                if (first.x == lastPixel_.x && first.y == lastPixel_.y) {
                    // The previous segment drew this pixel.
                    if (swapped) {
                        --end;
                    } else {
                        ++along;
                        across += step;
                    }
                } else if (previousHeading_ != heading &&
                           ((straight && previousStraight_ && lastPixel_.x != first.x &&
                             lastPixel_.y != first.y) ||
                            std::abs(lastPixel_.x - first.x) > 1 || std::abs(lastPixel_.y - first.y) > 1)) {
                    // A gap at the turn: draw one more pixel.
                    if (swapped) {
                        ++end;
                    } else {
                        --along;
                        across -= step;
                    }
                } else if (previousHeading_ == heading && std::abs(lastPixel_.x - first.x) <= 1 &&
                           std::abs(lastPixel_.y - first.y) > 1) {
                    across += step >> 1;
                    (vertical ? last.x : last.y) =
                        (swapped ? across : across + (end - along - 1) * step) >> 16;
                }
            }
            previousHeading_ = heading;
            previousStraight_ = straight;
            do {
                Put(along, across >> 16, vertical);
                across += step;
            } while (++along < end);
        }
        lastPixel_ = last;
    }

    const PixelRows& rows_;
    QRgb color_;
    Pixel lastPixel_;
    int previousHeading_ = Unset;
    bool previousStraight_ = false;
};

} // namespace

std::optional<PixelFill> PixelFill::For(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!painter.isActive() || device == nullptr || device->devType() != QInternal::Image ||
        painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Raster) {
        return std::nullopt;
    }
    auto& image = static_cast<QImage&>(*device);
    const QImage::Format format = image.format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
        image.devicePixelRatio() != 1 || image.width() > maxSide || image.height() > maxSide ||
        !image.isDetached()) {
        return std::nullopt;
    }
    PixelFill fill(image);
    if (!fill.Allows(painter)) {
        return std::nullopt;
    }
    return fill;
}

PixelFill::PixelFill(QImage& image)
    : image_(&image), rows_{.first = image.bits(),
                            .stride = image.bytesPerLine(),
                            .width = image.width(),
                            .height = image.height()}
{
}

bool PixelFill::Allows(const QPainter& painter) const
{
    // A copy of the image taken since would share, or have moved, the rows.
    return image_->isDetached() && image_->constBits() == rows_.first &&
           painter.deviceTransform().isIdentity() && !painter.hasClipping() && painter.opacity() == 1 &&
           (painter.renderHints() & QPainter::Antialiasing) == 0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool PixelFill::Holds(std::span<const QPoint> points) const
{
    return std::ranges::all_of(points, [this](QPoint point) {
        return point.x() >= 0 && point.y() >= 0 && point.x() < rows_.width && point.y() < rows_.height;
    });
}

void PixelFill::Fill(std::span<const QPoint> polygon, QRgb color, bool andWithImage)
{
    if (!Holds(polygon)) {
        return;
    }
    // Closed, a ring of fewer than three points encloses nothing.
    const bool open = !polygon.empty() && polygon.front() != polygon.back();
    if (polygon.size() + (open ? 1 : 0) < 3) {
        return;
    }
    edges_.clear();
    int top = INT_MAX;
    int bottom = INT_MIN;
    const auto addEdge = [&](QPoint a, QPoint b) {
        if (a.y() > b.y()) {
            std::swap(a, b);
        }
        // Rows whose centres lie between the ends.
        const int first = a.y();
        const int last = b.y() - 1;
        if (first > last) {
            return;
        }
        const int x = one16 / 2 + a.x() * one16;
        int step = 0;
        int start = x;
        if (b.x() != a.x()) {
            const double slope = (b.x() - a.x()) * one26 / double((b.y() - a.y()) * one26);
            step = static_cast<int>(slope * one16);
            const std::int64_t offset = std::int64_t{first} * one16 + one16 / 2 - std::int64_t{a.y()} * one16;
            start = x + static_cast<int>((std::int64_t{step} * offset) >> 16);
        }
        edges_.push_back({start, step, first, last});
        top = std::min(top, first);
        bottom = std::max(bottom, last);
    };
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        addEdge(polygon[i - 1], polygon[i]);
    }
    if (open) {
        addEdge(polygon.back(), polygon.front());
    }

    const QRgb source = color | opaque;
    for (int y = top; y <= bottom; ++y) {
        crossings_.clear();
        for (const Edge& edge : edges_) {
            if (edge.top <= y && y <= edge.bottom) {
                crossings_.push_back((edge.x + (y - edge.top) * edge.step) >> 16);
            }
        }
        std::ranges::sort(crossings_);
        QRgb* const row = rows_.Row(y);
        for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
            QRgb* const end = row + crossings_[i + 1];
            for (QRgb* pixel = row + crossings_[i]; pixel < end; ++pixel) {
                *pixel = andWithImage ? *pixel & source : source;
            }
        }
    }
}

void PixelFill::Stroke(std::span<const QPoint> polyline, QRgb color, bool closed)
{
    if (polyline.empty() || !Holds(polyline)) {
        return;
    }
    Stroker stroker(rows_, color | opaque);
    const QPoint start = polyline.front();
    const bool returns = polyline.back() == start;
    const bool ring = closed || returns;
    int ends = ring ? NoEnds : FirstEnd;
    if (ring) {
        const QPoint before =
            returns && polyline.size() > 2 ? polyline[polyline.size() - 2] : polyline.back();
        stroker.PrepareClosing(before, start);
    }
    for (std::size_t i = 1; i < polyline.size(); ++i) {
        if (!ring && i == polyline.size() - 1) {
            ends |= LastEnd;
        }
        stroker.Line(polyline[i - 1], polyline[i], ends);
        ends = NoEnds;
    }
    if (closed) {
        stroker.Line(polyline.back(), start, NoEnds);
    }
}

void PixelFill::Dot(QPoint pixel, QRgb color)
{
    if (Holds({&pixel, 1})) {
        rows_.Row(pixel.y())[pixel.x()] = color | opaque;
    }
}

} // namespace cartoview
