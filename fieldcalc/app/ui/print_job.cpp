#include "fieldcalc/app/ui/print_job.h"

#include "platform/environment.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace fieldcalc {
namespace {

QFont BaseFont()
{
    constexpr int points = 12;
    QFont font;
    // Arial, the free face that has its widths, and one for the Chinese characters that both lack.
    font.setFamilies({"Arial", "Liberation Sans", "WenQuanYi Micro Hei"});
    font.setPointSize(points);
    font.setWeight(QFont::Normal);
    return font;
}

QFont WithWeight(QFont font, QFont::Weight weight)
{
    font.setWeight(weight);
    return font;
}

} // namespace

CPrintJob::CPrintJob() = default;
CPrintJob::~CPrintJob() = default;

bool CPrintJob::StartPrinting(const QString& printerName, int copies)
{
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (printerName.isEmpty()) {
        if (!platform::CurrentPrompts().ChoosePrinter(*printer_)) {
            return false;
        }
    } else {
        if (QPrinterInfo::printerInfo(printerName).isNull()) {
            return false;
        }
        printer_->setPrinterName(printerName);
        printer_->setCopyCount(copies);
    }
    printer_->setFullPage(true);
    StartPrinting(*printer_);
    return true;
}

void CPrintJob::StartPrinting(QPaintDevice& device)
{
    device_ = &device;
    fontGroups_.clear();
    AddFontGroup(BaseFont());
}

bool CPrintJob::AddFontGroup(const QFont& font)
{
    constexpr int largePoints = 25;
    if (fontGroups_.size() == maxFontGroups) {
        return false;
    }
    QFont large = WithWeight(font, QFont::Normal);
    large.setPointSize(largePoints);
    fontGroups_.push_back({font, WithWeight(font, QFont::Black), large, WithWeight(large, QFont::Black)});
    return true;
}

void CPrintJob::SelectFont(std::size_t group, FontVariant variant)
{
    painter_.setFont(fontGroups_.at(group)[static_cast<std::size_t>(variant)]);
}

bool CPrintJob::StartDocument()
{
    if (device_ == nullptr || !painter_.begin(device_)) {
        return false;
    }
    SelectFont(0, FontVariant::Normal);
    return true;
}

bool CPrintJob::NewPage()
{
    auto* pages = dynamic_cast<QPagedPaintDevice*>(device_);
    return pages != nullptr && pages->newPage();
}

void CPrintJob::PrintText(const QString& text, Box box, int placement)
{
    const QFontMetrics metrics = painter_.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    const QPoint room = ToPixels({box.right - box.left, box.bottom - box.top});

    QPoint corner = ToPixels({box.left, box.top});
    if ((placement & CentreAcross) != 0) {
        corner.rx() += std::max(0, room.x() / 2 - width / 2);
    } else if ((placement & AlignRight) != 0) {
        corner.rx() += std::max(0, room.x() - width);
    }
    if ((placement & CentreDown) != 0) {
        corner.ry() += std::max(0, room.y() / 2 - metrics.height() / 2);
    }
    painter_.fillRect(QRect(corner, QSize(width, metrics.height())), Qt::white);
    painter_.drawText(corner.x(), corner.y() + metrics.ascent(), text);
}

void CPrintJob::DrawLine(QPoint from, QPoint to, const QPen& pen)
{
    painter_.save();
    painter_.setPen(pen);
    painter_.drawLine(ToPixels(from), ToPixels(to));
    painter_.restore();
}

bool CPrintJob::EndDocument()
{
    device_ = nullptr;
    return painter_.end() && (!printer_ || printer_->printerState() != QPrinter::Error);
}

QPoint CPrintJob::ToPixels(QPoint points) const
{
    constexpr double pointsPerInch = 72;
    return {qRound(points.x() * device_->logicalDpiX() / pointsPerInch),
            qRound(points.y() * device_->logicalDpiY() / pointsPerInch)};
}

} // namespace fieldcalc
