#include "fieldcalc/engine/workspace.h"
#include "fieldcalc/transform/file_transform.h"
#include "geodesy/angles.h"
#include "tests/cartoview/layers/layer_fixture.h"
#include "tests/fieldcalc/transform/site_job.h"
#include "tests/support/proj_judge.h"

namespace {

using namespace cartoview;
using AcrossPrograms = LayerFixture;

TEST_F(AcrossPrograms, PointsTransformedByFieldCalcLieOnTheMapWherePROJPutsThem)
{
    fieldcalc::Workspace workspace;
    ASSERT_TRUE(workspace.OpenJob(CopyFromSource("examples/riverside.PRJ")));
    const QString result = Path("riverside.dat");
    ASSERT_EQ(TransformFile(workspace, CopyFromSource("examples/riverside.org"), result).outcome,
              fieldcalc::FileTransformResult::Outcome::Written);

    MapConfigItem item = Item(LayerKind::PointFile, result);
    item.fill = false;
    ASSERT_TRUE(Show(item));

    // K1 lies at 30°30'36" N, 114°24'18" E.
    const auto [east, north, height] = support::ProjJudge(fieldcalc::site::wgs84ToGrid)
                                           .Run({geodesy::Radians(114.405), geodesy::Radians(30.51), 45});
    constexpr double millimetre = 0.001;
    ViewAround({north, east}, millimetre);
    EXPECT_EQ(ColorAt(Coordinate{north, east}), blue);
}

} // namespace
