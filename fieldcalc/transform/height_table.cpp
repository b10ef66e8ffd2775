#include "fieldcalc/transform/height_table.h"

#include "fieldcalc/transform/height_fit_calc.h"
#include "platform/cp936.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/numbers.h"
#include "platform/output_file.h"

#include <fmt/ranges.h>

namespace fieldcalc {

using platform::LeadingNumber;

std::optional<HeightTable> ReadHeightTable(const QString& path)
{
    const std::optional<QStringList> lines = platform::ReadLines(path);
    if (!lines) {
        return std::nullopt;
    }
    HeightTable table;
    for (const QString& line : *lines) {
        if (!line.trimmed().isEmpty()) {
            const platform::Fields fields(line);
            table.push_back(
                {fields.Text(0), fields.Text(1), fields.Text(2), fields.Text(3), {}, {}, fields.Text(4)});
        }
    }
    return table;
}

std::optional<HeightFit> FitHeightTable(const HeightTable& table)
{
    std::vector<HeightFitPoint> points;
    for (const HeightTableRow& row : table) {
        if (const double levelled = LeadingNumber(row.levelledHeight); levelled != 0) {
            points.push_back({.ellipsoidalHeight = LeadingNumber(row.height),
                              .normalHeight = levelled,
                              .x = LeadingNumber(row.x),
                              .y = LeadingNumber(row.y)});
        }
    }
    return FitHeights(FitPosition::Plane, points);
}

HeightTable ConvertHeights(HeightTable table, const HeightFit& fit)
{
    constexpr int decimals = 6;
    for (HeightTableRow& row : table) {
        const double anomaly = AnomalyAt(fit, LeadingNumber(row.x), LeadingNumber(row.y));
        row.fittedHeight = platform::FixedText(LeadingNumber(row.height) - anomaly, decimals);
    }
    return table;
}

QString ConvertedHeightsPath(const QString& pointFilePath)
{
    constexpr int extensionLength = 4;
    return pointFilePath.left(pointFilePath.size() - extensionLength) + "1.dat";
}

bool WriteConvertedHeights(const QString& path, const HeightTable& table)
{
    platform::OutputFile file(path);
    for (const HeightTableRow& row : table) {
        file.WriteLine(platform::Format("{},{:f},{:f},{},{}", platform::AlignRight(row.name, 8),
                                        LeadingNumber(row.x), LeadingNumber(row.y),
                                        platform::AlignRight(row.fittedHeight, 10),
                                        platform::AlignRight(row.code, 8)));
    }
    return file.Commit();
}

QString CoefficientFilePath()
{
    return platform::CurrentFolders().program + "par.txt";
}

bool WriteCoefficientFile(const HeightFit& fit)
{
    // The quadratic terms are multiplied by 1e8 at 10 km, so the coefficients keep every digit.
    const QString line = platform::Format("{},{:.10f},{:.10f}", fmt::join(fit.coefficients, ","),
                                          fit.planeOrigin.north, fit.planeOrigin.east);
    return platform::WriteLines(CoefficientFilePath(), {line});
}

std::optional<HeightFit> ReadCoefficientFile()
{
    const std::optional<QStringList> lines = platform::ReadLines(CoefficientFilePath());
    if (!lines || lines->value(0).trimmed().isEmpty()) {
        return std::nullopt;
    }
    const platform::Fields fields(lines->first());
    HeightFit fit;
    qsizetype field = 0;
    for (double& coefficient : fit.coefficients) {
        coefficient = fields.Number(field++);
    }
    fit.planeOrigin = {fields.Number(field), fields.Number(field + 1)};
    return fit;
}

} // namespace fieldcalc
