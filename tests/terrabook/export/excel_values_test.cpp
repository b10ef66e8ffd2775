#include "platform/format.h"
#include "terrabook/export/exports.h"
#include "tests/support/time_zone.h"
#include "tests/terrabook/export/sheet_cells.h"
#include "tests/terrabook/project/project_fixture.h"

#include <cmath>

namespace terrabook {
namespace {

using namespace support;

/// Places whose plane coordinates have all their decimals, and names that look like formulas.
class ExcelValuesTest : public ProjectFixture {
protected:
    ExcelValuesTest()
    {
        Open(
            {PointFeature("=1+1", {.latitude = 22.512345678, .longitude = 113.254321987, .height = 12.3456F}),
             PointFeature("P2", {.latitude = 22.7500049, .longitude = 113.5123456, .height = -7.0005F}),
             PointFeature("+3", {.latitude = 22.6, .longitude = 114.0000007, .height = 0.0004F}),
             LineFeature("=SUM(A1:A2)", {{22.51, 113.25}, {22.5123, 113.2533}, {22.52, 113.26}}),
             SurfaceFeature("塘", {{22.25, 113.01}, {22.2512, 113.1251}, {22.375, 113.1253}})});
    }

    QString Export(ExportType type, const QString& name, const ExcelOptions& options = {})
    {
        EXPECT_TRUE(WriteExport(project, Path(name), type, options, status).written);
        return Path(name);
    }

    /// The plane positions of the rows of the three sheets, in the order of their rows.
    [[nodiscard]] std::vector<std::vector<CoorXyh>> PlaneRows() const
    {
        std::vector<std::vector<CoorXyh>> sheets(1);
        for (const CPointInfo& point : data.points) {
            sheets[0].push_back(point.plane);
        }
        const auto addSheet = [&sheets](const auto& figures) {
            sheets.emplace_back();
            for (const Figure& figure : figures) {
                sheets.back().push_back(figure.plane);
                for (const PointDetail& vertex : figure.vertices) {
                    sheets.back().push_back(vertex.plane);
                }
            }
        };
        addSheet(data.lines);
        addSheet(data.surfaces);
        return sheets;
    }

    const ScopedTimeZone zone{ScopedTimeZone::beijing};
};

constexpr int northColumn = 2;
constexpr int pdopColumn = 6;
constexpr int accuracyColumn = 7;

/// A number that the cell holds to the 16 digits that the format keeps, shown with three decimals.
void ExpectMetres(const SheetCell& cell, double value)
{
    EXPECT_TRUE(cell.isNumber) << cell.value.toStdString();
    EXPECT_EQ(cell.numberFormat, "0.000");
    EXPECT_NEAR(cell.value.toDouble(), value, std::abs(value) * 1e-15) << cell.value.toStdString();
}

TEST_F(ExcelValuesTest, PlaneCoordinatesAreWholeNumbers)
{
    const SheetCells book(Export(ExportType::Excel, "plane.xlsx"));
    const auto planes = PlaneRows();
    for (int sheet = 1; sheet <= 3; ++sheet) {
        SCOPED_TRACE(sheet);
        const auto rows = book.Rows(sheet);
        ASSERT_EQ(rows.size(), planes[sheet - 1].size() + 1);
        for (std::size_t row = 1; row < rows.size(); ++row) {
            const CoorXyh& plane = planes[sheet - 1][row - 1];
            ExpectMetres(rows[row][northColumn], plane.x);
            ExpectMetres(rows[row][northColumn + 1], plane.y);
            ExpectMetres(rows[row][northColumn + 2], plane.h);
        }
    }
    const auto points = book.Rows(1);
    ExpectMetres(points[1][pdopColumn], 1.5);
    ExpectMetres(points[1][accuracyColumn], 0.0125F);
    EXPECT_EQ(points[1][pdopColumn].Shown(), "1.500");
    EXPECT_EQ(points[2][northColumn + 2].Shown(), "-7.001");
}

TEST_F(ExcelValuesTest, PlaneCoordinatesAgreeWithTheTorvList)
{
    const auto rows = SheetCells(Export(ExportType::Excel, "plane.xlsx")).Rows(1);
    const QStringList lines =
        TextOf(Export(ExportType::TorvDat, "plane.dat")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size() + 1, rows.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u',');
        const std::vector<SheetCell>& row = rows[i + 1];
        EXPECT_NEAR(row[northColumn].value.toDouble(), fields[3].toDouble(), 0.0005);
        EXPECT_NEAR(row[northColumn + 1].value.toDouble(), fields[2].toDouble(), 0.0005);
        EXPECT_NEAR(row[northColumn + 2].value.toDouble(), fields[4].toDouble(), 0.0005);
        EXPECT_EQ(row[northColumn].Shown(), fields[3]);
        EXPECT_EQ(row[northColumn + 1].Shown(), fields[2]);
    }
}

// openpyxl 3.0.9 read the workbook of this fixture as
//   python3 -c 'import openpyxl; ws = openpyxl.load_workbook("plane.xlsx").worksheets[0];
//               print([(c.value, c.data_type, c.number_format) for r in ws.iter_rows(min_row=2) for c in
//               r[1:5]])'
// The names came back as texts ('s', General), the plane columns as numbers ('n', 0.000): north, east
// and height.
struct OpenpyxlRow {
    const char* name;
    double north, east, height;
};
constexpr OpenpyxlRow openpyxlPoints[] = {
    {"=1+1", 2490725.598776441, 423277.798240646, 12.34560012817383},
    {"P2", 2516934.984136797, 449912.4121895347, -7.000500202178955},
    {"+3", 2500241.087999018, 500000.0719754916, 0.0003999999898951501},
};

TEST_F(ExcelValuesTest, OpenpyxlReadsWhatWeWrite)
{
    const auto rows = SheetCells(Export(ExportType::Excel, "plane.xlsx")).Rows(1);
    const QStringList torv =
        TextOf(Export(ExportType::TorvDat, "plane.dat")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), std::size(openpyxlPoints) + 1);
    for (std::size_t i = 0; i < std::size(openpyxlPoints); ++i) {
        const OpenpyxlRow& expected = openpyxlPoints[i];
        const std::vector<SheetCell>& row = rows[i + 1];
        EXPECT_EQ(row[1].value, expected.name);
        EXPECT_EQ(row[northColumn].value.toDouble(), expected.north);
        EXPECT_EQ(row[northColumn + 1].value.toDouble(), expected.east);
        EXPECT_EQ(row[northColumn + 2].value.toDouble(), expected.height);
        const QStringList fields = torv[static_cast<qsizetype>(i)].split(u',');
        EXPECT_NEAR(expected.north, fields[3].toDouble(), 0.0005);
        EXPECT_NEAR(expected.east, fields[2].toDouble(), 0.0005);
    }
}

TEST_F(ExcelValuesTest, NamesAndAnglesStayTexts)
{
    const QString path =
        Export(ExportType::Excel, "angles.xlsx", {true, CoordinateForm::DegreesMinutesSeconds});
    const SheetCells book(path);
    for (int sheet = 1; sheet <= 3; ++sheet) {
        for (const auto& row : book.Rows(sheet)) {
            EXPECT_FALSE(row[1].isNumber);
            EXPECT_FALSE(row[northColumn].isNumber);
            EXPECT_FALSE(row[northColumn + 1].isNumber);
        }
    }
    const auto points = book.Rows(1);
    EXPECT_EQ(points[1][1].value, "=1+1");
    EXPECT_EQ(points[3][1].value, "+3");
    EXPECT_EQ(points[1][northColumn].value, "022°30′44.4444″");
    ExpectMetres(points[1][northColumn + 2], 12.3456F);
    EXPECT_EQ(book.Rows(2)[2][1].value, "=SUM(A1:A2)(1/3)");

    GByte* sheet = nullptr;
    const std::string member = fmt::format("/vsizip/{}/xl/worksheets/sheet1.xml", path);
    ASSERT_TRUE(VSIIngestFile(nullptr, member.c_str(), &sheet, nullptr, -1));
    EXPECT_THAT(reinterpret_cast<const char*>(sheet), testing::Not(testing::HasSubstr("<f>")));
    VSIFree(sheet);
}

} // namespace
} // namespace terrabook
