#include "terrabook/ui/dialogs/file_transform.h"

#include "platform/output_file.h"
#include "terrabook/project/project.h"
#include "tests/support/sandbox.h"
#include "tests/support/source_tree.h"
#include "tests/support/widgets.h"

namespace terrabook {
namespace {

using namespace support;

class FileTransformTest : public Sandbox {
protected:
    FileTransformTest()
    {
        EXPECT_TRUE(QFile::copy(SourcePath("terrabook/project/PROP_EN.tgd"),
                                platform::CurrentFolders().program + "PROP_EN.tgd"));
        Show(dialog);
    }

    void ReadOnePoint()
    {
        prompts.WillChoose(WriteText("测点.txt", "22.5,113.5,10,8,1.5,0.01,2013-10-30 08:15:00,5,,P1\r\n"));
        Click(dialog, "readSource");
        EXPECT_EQ(prompts.TakeTexts(), QStringList{"文件读取完成！"});
    }

    const QString output = platform::CurrentFolders().desktop + "C091015.tgs";
    CFileTransform dialog;
};

TEST_F(FileTransformTest, TellsOfPointsThatTheProjectWillNotShow)
{
    prompts.WillChoose(WriteText("测点.txt", "纬度,经度,高程\r\n22.5,113.5,10\r\n-33.9,151.2,10\r\n"));
    Click(dialog, "readSource");
    EXPECT_THAT(prompts.TakeTexts().join(u' ').toStdString(), testing::HasSubstr("有2个点"));
}

TEST_F(FileTransformTest, WritesAllPointsReadSoFarToTheDesktop)
{
    prompts.WillCancelChooser();
    Click(dialog, "readSource");
    Click(dialog, "writeProject");
    EXPECT_EQ(prompts.TakeTexts(), QStringList{"数据不能为空!"});

    StatusSink status;
    Project project(status);
    for (const std::size_t count : {1, 2}) {
        ReadOnePoint();
        Click(dialog, "writeProject");
        EXPECT_EQ(prompts.TakeTexts(), QStringList{"文件写入完成！"});
        ASSERT_TRUE(project.OpenProject(output));
        EXPECT_EQ(project.Entities().points.size(), count);
    }
    EXPECT_EQ(TextIn(dialog, "sourcePath"), Path("测点.txt"));
    EXPECT_EQ(TextIn(dialog, "projectPath"), output);
    Screenshot(dialog, "terrabook-file-transform");

    Click(dialog, "cancel");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(FileTransformTest, AsksBeforeReplacingAFileThatItDidNotWrite)
{
    ASSERT_TRUE(platform::WriteFile(output, "this morning's work"));
    ReadOnePoint();
    prompts.WillAnswer(false);
    Click(dialog, "writeProject");
    EXPECT_EQ(BytesOf(output), "this morning's work");

    prompts.WillAnswer(true);
    Click(dialog, "writeProject");
    EXPECT_TRUE(BytesOf(output).startsWith("tovar GisData"));
}

} // namespace
} // namespace terrabook
