#pragma once

#include <QFont>
#include <QPainter>

#include <array>
#include <memory>
#include <vector>

class QPrinter;

namespace fieldcalc {

/// Single lines of text and rules on pages. Positions are points from the paper's top left corner.
///
/// Call `StartPrinting` and `StartDocument`, fill the pages, then call `EndDocument`.
class CPrintJob {
public:
    /// The large ones have 25 points.
    enum class FontVariant { Normal, Heavy, Large, LargeHeavy };

    /// Flags. Without them a text starts at its box's top left corner.
    enum Placement : int { CentreAcross = 1, CentreDown = 2, AlignRight = 4 };

    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    static constexpr std::size_t maxFontGroups = 10;

    CPrintJob();
    ~CPrintJob();
    Q_DISABLE_COPY_MOVE(CPrintJob)

    /// Without a name the user chooses the printer and the copies. False when they cancel, or the name
    /// is unknown. Font group 0 is then Arial of 12 points.
    [[nodiscard]] bool StartPrinting(const QString& printerName = {}, int copies = 1);

    /// The same on any other device, which must outlive the job. One that has no pages takes one page.
    void StartPrinting(QPaintDevice& device);

    /// Adds the four variants of a font; false when there are `maxFontGroups` already.
    bool AddFontGroup(const QFont& font);
    void SelectFont(std::size_t group, FontVariant variant);

    /// Each begins a page, and is false when the device refuses.
    [[nodiscard]] bool StartDocument();
    [[nodiscard]] bool NewPage();

    /// A text hides the rule under it. One that is larger than its box sticks out to the right and below.
    void PrintText(const QString& text, Box box, int placement);

    /// The pen's width is in the device's pixels.
    void DrawLine(QPoint from, QPoint to, const QPen& pen);

    [[nodiscard]] bool EndDocument();

private:
    [[nodiscard]] QPoint ToPixels(QPoint points) const;

    std::unique_ptr<QPrinter> printer_;
    QPaintDevice* device_ = nullptr;
    QPainter painter_;
    std::vector<std::array<QFont, 4>> fontGroups_;
};

} // namespace fieldcalc
