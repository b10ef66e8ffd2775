#include "fieldcalc/app/ui/print_job.h"

#include "fieldcalc/app/ui/report_printing.h"
#include "tests/support/sandbox.h"

#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPdfWriter>

namespace fieldcalc {
namespace {

struct PrintedText {
    QString text;
    int page = 0;
    QRectF box; ///< pixels
    QFont font;
};

/// Paper of 600 pixels to the inch that remembers what is put on it.
class Paper : public QPdfWriter {
public:
    Paper() : QPdfWriter(QString()) { setResolution(600); }

    bool newPage() override
    {
        ++pen_.page;
        return true;
    }

    QPaintEngine* paintEngine() const override { return &pen_; }

    [[nodiscard]] const std::vector<PrintedText>& Texts() const { return pen_.texts; }
    [[nodiscard]] const std::vector<QLineF>& Rules() const { return pen_.rules; }

private:
    struct Recorder : QPaintEngine {
        Recorder() : QPaintEngine(AllFeatures) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        Type type() const override { return User; }

        using QPaintEngine::drawLines;
        void drawLines(const QLineF* lines, int count) override
        {
            rules.insert(rules.end(), lines, lines + count);
        }

        /// A text comes in one piece for each script and face; the pieces of a line are joined.
        void drawTextItem(const QPointF& start, const QTextItem& item) override
        {
            const QFontMetrics metrics = painter()->fontMetrics();
            const QRectF box(start.x(), start.y() - metrics.ascent(), item.width(), metrics.height());
            if (texts.empty() || texts.back().box.top() != box.top()) {
                texts.push_back({{}, page, box, painter()->font()});
            }
            texts.back().text += item.text();
            texts.back().box |= box;
        }

        int page = 1;
        std::vector<PrintedText> texts;
        std::vector<QLineF> rules;
    };

    mutable Recorder pen_;
};

class PrintJobTest : public support::Sandbox {
protected:
    PrintJobTest() { job.StartPrinting(paper); }

    Paper paper;
    CPrintJob job;
};

TEST_F(PrintJobTest, PlacesTextInItsBox)
{
    ASSERT_TRUE(job.StartDocument());
    int top = 0;
    const auto print = [&](const QString& text, int placement) {
        top += 72;
        job.PrintText(text, {50, top, 520, top + 36}, placement);
        return paper.Texts().back().box;
    };
    EXPECT_EQ(print("left", 0).topLeft(), QPointF(417, 600));

    const QRectF level = print("level", 8 | CPrintJob::CentreDown);
    EXPECT_EQ(level.left(), 417);
    EXPECT_NEAR(level.center().y(), 1200 + 150, 1);

    EXPECT_NEAR(print("right", CPrintJob::AlignRight).right(), 417 + 3917, 1);
    EXPECT_NEAR(print("centre", CPrintJob::CentreAcross | CPrintJob::AlignRight).center().x(), 417 + 1958, 1);
    EXPECT_EQ(print(QString(200, 'W'), CPrintJob::CentreAcross).left(), 417);
    EXPECT_EQ(print(QString(200, 'W'), CPrintJob::AlignRight).left(), 417);
}

TEST_F(PrintJobTest, HoldsTenFontGroupsWithLargeVariants)
{
    for (int points = 1; points <= 10; ++points) {
        EXPECT_EQ(job.AddFontGroup(QFont("Arial", points)), points < 10);
    }
    ASSERT_TRUE(job.StartDocument());
    job.SelectFont(9, CPrintJob::FontVariant::LargeHeavy);
    job.PrintText("large", {}, 0);
    EXPECT_EQ(paper.Texts().back().font.pointSize(), 25);
    EXPECT_EQ(paper.Texts().back().font.weight(), QFont::Black);
}

TEST_F(PrintJobTest, RefusesAnUnknownPrinter)
{
    EXPECT_FALSE(CPrintJob().StartPrinting("no such printer"));
}

TEST_F(PrintJobTest, AReportRunsOverNumberedPagesWithEveryLineOnce)
{
    QStringList lines{"A:Title", "B:Heading"};
    QStringList expected{"Title", "Heading"};
    for (int number = 0; number < 70; ++number) {
        lines << QString::number(number);
        expected << lines.last();
    }
    ASSERT_TRUE(PrintReport(lines, job));

    QStringList printed;
    std::map<int, int> linesOnPage;
    for (const PrintedText& text : paper.Texts()) {
        if (linesOnPage.emplace(text.page, 0).second) {
            EXPECT_TRUE(text.text.contains(QString::number(text.page))) << text.text.toStdString();
            EXPECT_NEAR(text.box.center().y(), 770 * 600 / 72.0, 2);
        } else {
            EXPECT_EQ(text.font.weight() == QFont::Black, printed.size() < 2);
            printed << text.text;
            ++linesOnPage[text.page];
        }
    }
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(linesOnPage, (std::map<int, int>{{1, 34}, {2, 35}, {3, 3}}));
    EXPECT_THAT(paper.Rules(), testing::ElementsAre(QLineF(417, 917, 4333, 917)));
}

} // namespace
} // namespace fieldcalc
