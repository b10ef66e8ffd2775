#include "platform/lines.h"
#include "platform/numbers.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/fieldcalc/transform/site_job.h"

namespace fieldcalc {
namespace {

using support::Choose;
using support::Click;
using support::TextIn;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char succeeded[] = "文件转换成功,请查看!";
constexpr char failed[] = "文件转换失败!";

class TransformPagesTest : public MainDialogFixture {
protected:
    void ChooseTypes(int source, int target)
    {
        Click(Window(), "sourceType" + QString::number(source));
        Click(Window(), "targetType" + QString::number(target));
    }

    const QString result = Path("result.txt");
};

TEST_F(TransformPagesTest, BothPagesAgreeForEveryPairOfTypes)
{
    NewJob();
    site::EnterParameters(Job());
    site::UseEverySet(Job());
    Choose(Window(), "sourceEllipsoid", site::wgs84Row);
    const std::array<QStringList, 3> points = {QStringList{"-2272000.5", "5008000.25", "3219000"},
                                               {"30.3036", "114.2418", "45"},
                                               {"3376000.5", "538000.25", "45"}};
    for (const char* items : {"空间X,空间Y,空间Z,", "纬度,经度,椭球高,", "北方向X,东方向Y,水准高,"}) {
        ASSERT_TRUE(GetWorkspace().AddFormat({"格式", "txt", ',', "", items}));
    }

    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            SCOPED_TRACE(testing::Message() << from << " to " << to);
            ChooseTypes(from, to);
            GetWorkspace().SetSourceFormat(fixedFormatCount + from);
            GetWorkspace().SetTargetFormat(fixedFormatCount + to);
            const QStringList shown = TransformPoint(points[from]);
            ASSERT_THAT(TransformLines(points[from].join(u',')), ElementsAre(succeeded));

            const platform::Fields written(support::TextOf(result).trimmed());
            for (int i = 0; i < 3; ++i) {
                const bool isAngle = to == 1 && i < 2;
                const int shownDecimals = isAngle ? 10 : (to == 1 && from == 0 ? 4 : 3);
                EXPECT_NEAR(platform::LeadingNumber(shown[i]), written.Number(i), isAngle ? 0 : 0.00055);
                EXPECT_EQ(shown[i].section(u'.', 1).size(), shownDecimals);
                EXPECT_EQ(written.Text(i).section(u'.', 1).size(), isAngle ? 10 : 4);
            }
        }
    }
}

TEST_F(TransformPagesTest, ARefusalIsExplainedAndLeavesTheEarlierResults)
{
    const QStringList earlier = TransformPoint({"30", "1", "5"});
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    EXPECT_THAT(TransformLines("A,30,1,5"), IsEmpty()); // no formats yet
    GetWorkspace().LoadFormats();
    Write("result.txt", "earlier");

    EXPECT_EQ(TransformPoint({"114", "30", "5"}), earlier);
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("坐标转换失败,请检查坐标和参数!"));

    ChooseTypes(1, 1);
    for (const char* refusal : {"同一椭球系不可进行同类型转换!", "不同椭球系的坐标变换必须打开工程文件!"}) {
        EXPECT_EQ(TransformPoint({"31", "2", "6"}), earlier);
        EXPECT_THAT(TransformLines("A,30,1,5"), ElementsAre(refusal, refusal, failed));
        Choose(Window(), "sourceEllipsoid", site::wgs84Row);
    }
    EXPECT_EQ(support::BytesOf(result), "earlier");
}

TEST_F(TransformPagesTest, UnsuitableFormatsAndSkippedLinesAreReported)
{
    NewJob();
    struct Case {
        int sourceType, targetType, sourceFormat, targetFormat;
        const char* message;
    };
    for (const Case& each : {Case{0, 2, 0, 1, "源文件空间数据格式不正确，请检查！"},
                             {1, 2, 1, 1, "源文件大地坐标数据格式不正确，请检查！"},
                             {2, 1, 0, 0, "源文件投影坐标数据格式不正确，请检查！"},
                             {1, 0, 0, 1, "目标空间数据格式不正确，请检查！"},
                             {2, 1, 1, 1, "目标文件大地坐标数据格式不正确，请检查！"},
                             {1, 2, 0, 1, "文件转换完成,已跳过2行(非点位2行),行号: 1, 3"}}) {
        ChooseTypes(each.sourceType, each.targetType);
        GetWorkspace().SetSourceFormat(each.sourceFormat);
        GetWorkspace().SetTargetFormat(each.targetFormat);
        EXPECT_THAT(TransformLines("点名,B,L\nA,0,0,5\nB,114,30,5\n"), ElementsAre(each.message));
    }
    EXPECT_EQ(support::BytesOf(result), "A,0.0000,500000.0000,5.0000,\r\n");
}

TEST_F(TransformPagesTest, FilesAreChosenByTheirFormatAndOpenedInTheEditor)
{
    Click(Window(), "sourceBrowse");
    Click(Window(), "sourceView");
    EXPECT_THAT(prompts.fileRequests, IsEmpty());

    NewJob();
    GetWorkspace().SetTargetFormat(1);
    prompts.WillChoose(Write("a; b.org", ""));
    Click(Window(), "sourceBrowse");
    EXPECT_EQ(prompts.fileRequests.back().filter, "原始数据(*.org);;所有文件(*.*)");
    prompts.WillChoose(result);
    Click(Window(), "targetBrowse");
    EXPECT_EQ(prompts.fileRequests.back().filter, "成果数据(*.dat);;所有文件(*.*)");
    prompts.WillCancelChooser();
    Click(Window(), "targetBrowse");

    Click(Window(), "sourceView");
    Click(Window(), "targetView");
    EXPECT_THAT(desktop.editedFiles, ElementsAre(Path("a; b.org"), result));
}

} // namespace
} // namespace fieldcalc
