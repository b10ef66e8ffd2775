#include "fieldcalc/app/ui/report_printing.h"

#include "fieldcalc/app/field_report_text.h"
#include "fieldcalc/app/ui/print_job.h"
#include "platform/cp936.h"

namespace fieldcalc {
namespace {

using FontVariant = CPrintJob::FontVariant;

// In points.
constexpr int leftMargin = 50;
constexpr int rightMargin = 520;
constexpr int topMargin = 60;
constexpr int rowHeight = 20;
constexpr CPrintJob::Box pageNumberBox{50, 760, 550, 780};

constexpr int rowsPerPage = 35;
constexpr int rulePixels = 3;

CPrintJob::Box RowBox(int row)
{
    return {leftMargin, topMargin + row * rowHeight, rightMargin, topMargin + (row + 1) * rowHeight};
}

void PrintPageNumber(int page, CPrintJob& job)
{
    job.SelectFont(0, FontVariant::Normal);
    job.PrintText(QString("第 %1 页").arg(page), pageNumberBox,
                  CPrintJob::AlignRight | CPrintJob::CentreDown);
}

void PrintMarked(const QString& line, int row, CPrintJob& job)
{
    constexpr qsizetype markBytes = 2;
    const qsizetype markLength = platform::DecodeCp936(platform::EncodeCp936(line, markBytes)).size();
    job.SelectFont(0, FontVariant::Heavy);
    job.PrintText(line.mid(markLength), RowBox(row), CPrintJob::CentreAcross | CPrintJob::CentreDown);
}

/// Returns the number of rows taken.
int PrintLine(const QString& line, int row, CPrintJob& job)
{
    if (line.contains(reportTitleMark)) {
        PrintMarked(line, row, job);
        return 1;
    }
    if (line.contains(reportHeadingMark)) {
        const int middle = RowBox(row + 1).bottom - rowHeight / 2;
        job.DrawLine({leftMargin, middle}, {rightMargin, middle}, QPen(Qt::black, rulePixels));
        PrintMarked(line, row + 1, job);
        return 2;
    }
    job.SelectFont(0, FontVariant::Normal);
    job.PrintText(line, RowBox(row), CPrintJob::CentreDown);
    return 1;
}

} // namespace

bool PrintReport(const QStringList& lines, CPrintJob& job)
{
    if (!job.StartDocument()) {
        return false;
    }
    int page = 1;
    int row = 0;
    for (const QString& line : lines) {
        if (row >= rowsPerPage) {
            if (!job.NewPage()) {
                return false;
            }
            row = 0;
        }
        if (row == 0) {
            PrintPageNumber(page++, job);
        }
        row += PrintLine(line, row, job);
    }
    return job.EndDocument();
}

} // namespace fieldcalc
