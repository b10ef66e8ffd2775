#include "tests/terrabook/export/read_back.h"
#include "tests/terrabook/ui/frame_fixture.h"

namespace terrabook {
namespace {

using namespace support;
using testing::ElementsAre;

using ExportBeyondTheZone = FrameFixture;

TEST_F(ExportBeyondTheZone, TheClosingMessageCountsTheEntitiesLeftOut)
{
    // 125.3° E lies 11° from the factory meridian of 114°.
    std::vector<Feature> features = Farm();
    features.push_back(PointFeature("P9", At(0, 1100)));
    Open(features);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("1个要素超出投影带范围,未显示"));

    const QString dxf = Export(5, "dxf");
    ASSERT_THAT(prompts.messages, testing::SizeIs(1));
    ShowAsTheUserWould(prompts.messages[0], "export_left_out_message");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据转换成功！\n有1个要素超出投影带范围,未导出"));
    EXPECT_EQ(ReadBack(dxf, "DXF").Features().size(), 2 * (features.size() - 1));

    Export(0, "kml");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据转换成功！"));

    // Nothing that the view shows: no plane coordinates to export.
    const QString earlier = Write("export.dat", "earlier");
    Open({PointFeature("P9", At(0, 1100))}, "远.tgs");
    prompts.TakeTexts();
    Export(1, "dat");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("没有对应的转换数据！"));
    EXPECT_EQ(BytesOf(earlier), "earlier");
}

} // namespace
} // namespace terrabook
