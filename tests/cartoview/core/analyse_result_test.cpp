#include "cartoview/analyse_result.h"

#include <gtest/gtest.h>

namespace cartoview {
namespace {

TEST(AnalyseResult, KeepsHitsWithTheirPolygonsAndToleratesAnyIndex)
{
    auto added = std::make_unique<CResultData>();
    added->AddPoint({1, 2, 3}, true);
    added->AddPoint({4, 5, 6}, false);
    added->AddPoint({7, 8, 9}, true);
    added->AddFieldValue("12.5");
    CAnalyseResult report;
    report.AddField(FieldType::Real, "JoinArea");
    report.AddResultData(std::move(added));
    report.AddResultData(nullptr);

    ASSERT_EQ(report.GetResultCount(), 1);
    const CResultData& hit = *report.GetResultData(0);
    EXPECT_EQ(hit.GetPolygonCount(), 2);
    EXPECT_EQ(hit.GetPoint(hit.GetPolygonFirstPtIndex(1)).x, 7);
    EXPECT_EQ(hit.GetDataFieldValue(0), "12.5");
    EXPECT_EQ(hit.GetPoint(-1).x, 0);
    EXPECT_EQ(hit.GetPolygonFirstPtIndex(2), -1);
    EXPECT_EQ(report.GetFieldType(0), FieldType::Real);

    report.Clear();
    EXPECT_EQ(report.GetResultData(0), nullptr);
    EXPECT_EQ(report.GetFieldType(0), FieldType::None);
}

} // namespace
} // namespace cartoview
