#include "terrabook/export/exports.h"
#include "tests/support/sandbox.h"
#include "tests/terrabook/export/read_back.h"

namespace terrabook {
namespace {

using testing::ElementsAreArray;

/// Names that no project file can hold come from elsewhere, so the export is given them directly.
class DxfLabelsTest : public support::Sandbox {
protected:
    static CEntityData PointsNamed(const QStringList& names)
    {
        CEntityData data;
        for (const QString& name : names) {
            CPointInfo point;
            point.name = name;
            point.latitude = 30;
            point.longitude = 114;
            point.plane = {3'320'000.125 + static_cast<double>(data.points.size()), 500'000.5, 12};
            data.points.push_back(point);
        }
        return data;
    }
};

TEST_F(DxfLabelsTest, TheExportCountsTheLabelsThatLostACharacter)
{
    const QStringList labels = {"a{b}c", "\\P2", "50%%d", "x^Iy", "ß", "😀pt", "控制点1", "plain", "😀😀"};
    const ExportOutcome outcome = ExportDxf(PointsNamed(labels), Path("labels.dxf"));
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.labelsWithLostCharacters, 2);

    QStringList shown;
    for (const auto& feature : ReadBack(Path("labels.dxf"), "DXF").Features()) {
        if (feature->IsFieldSetAndNotNull(feature->GetFieldIndex("Text"))) {
            shown.append(QString::fromUtf8(feature->GetFieldAsString("Text")));
        }
    }
    EXPECT_THAT(shown, ElementsAreArray(QStringList{"a{b}c", "\\P2", "50%%d", "x^Iy", "ß", "\uFFFDpt",
                                                    "控制点1", "plain", "\uFFFD\uFFFD"}));
}

TEST_F(DxfLabelsTest, NamesOfTheCodePageLoseNothing)
{
    const ExportOutcome outcome = ExportDxf(PointsNamed({"井盖", "\uE000", "\uFFFD"}), Path("labels.dxf"));
    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.labelsWithLostCharacters, 0);
}

} // namespace
} // namespace terrabook
