#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"

#include <QListWidget>

namespace fieldcalc {
namespace {

using support::Click;
using support::TextIn;
using testing::ElementsAre;
using testing::HasSubstr;

void Select(const QDialog& dialog, const QString& list, int row)
{
    support::Child<QListWidget>(dialog, list).setCurrentRow(row);
}

void AddItems(const QDialog& editor, std::initializer_list<FormatItem> items)
{
    for (const FormatItem item : items) {
        Select(editor, "items", static_cast<int>(item));
        Click(editor, "add");
    }
}

class FormatDialogsTest : public MainDialogFixture {
protected:
    static void Open(const QWidget& window, const QString& button, const std::function<void(QDialog&)>& use)
    {
        support::WithDialog([&] { Click(window, button); }, use);
    }

    void StartWithTwoOwnFormats()
    {
        NewJob();
        ASSERT_TRUE(GetWorkspace().AddFormat({"甲", "a", ';', "说明", "点名;纬度;"}));
        ASSERT_TRUE(GetWorkspace().AddFormat({"乙", "b", ' ', "", "北方向X 东方向Y "}));
    }
};

TEST_F(FormatDialogsTest, TheEditorComposesAFormatAndAppendsItToTheFile)
{
    using enum FormatItem;
    Open(Window(), "newFormat", [&](QDialog& editor) {
        Click(editor, "add");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("没有选中任何项，请重新选择!"));

        support::Choose(editor, "separator", 3);
        AddItems(editor, {Name, Latitude});
        for (const char* left : {"点名\t", "", ""}) {
            Click(editor, "deleteLast");
            EXPECT_EQ(TextIn(editor, "itemList"), left);
        }
        AddItems(editor, {Other});
        Click(editor, "clear");
        AddItems(editor, {Name, CartesianX, CartesianY, CartesianZ});
        support::Screenshot(editor, "format_editor");

        support::Type(editor, "description", "a:b");
        Click(editor, "ok");
        EXPECT_TRUE(editor.isVisible());
        EXPECT_EQ(prompts.TakeTexts().size(), 1);

        support::Type(editor, "description", "地心");
        Click(editor, "ok");
        EXPECT_FALSE(editor.isVisible());
    });

    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("数据保存完毕"));
    EXPECT_TRUE(support::TextOf(FormatFilePath())
                    .endsWith("}\r\n数据文件:dat:09:地心:{点名\t空间X\t空间Y\t空间Z\t}\r\n"));
    EXPECT_EQ(GetWorkspace().FormatList().size(), 3);
}

TEST_F(FormatDialogsTest, AFormatIsChosenAndModifiedAndThePageShowsIt)
{
    StartWithTwoOwnFormats();
    Open(Window(), "targetFormat", [&](QDialog& list) {
        Select(list, "formats", 2);
        support::Screenshot(list, "format_select");
        Open(list, "edit", [](QDialog& editor) {
            EXPECT_EQ(TextIn(editor, "description"), "说明");
            Click(editor, "newFormat");
            support::Type(editor, "name", "丙");
            AddItems(editor, {FormatItem::LevelledHeight});
            Click(editor, "ok");
        });
        EXPECT_EQ(TextIn(list, "itemList"), "水准高;");
        Click(list, "ok");
    });

    EXPECT_THAT(prompts.TakeTexts(), testing::IsEmpty());
    EXPECT_EQ(ReadFormatFile().at(2), (PointFileFormat{"丙", "", ';', "", "水准高;"}));
    EXPECT_EQ(TextIn(Window(), "targetFormatText"), "水准高;");
    EXPECT_EQ(StoredJob().settings.targetFormat, 2);
}

TEST_F(FormatDialogsTest, DeletingRenumbersTheStoredChoicesEvenWhenTheDialogIsCancelled)
{
    StartWithTwoOwnFormats();
    GetWorkspace().SetSourceFormat(2);
    GetWorkspace().SetTargetFormat(3);
    Open(Window(), "sourceFormat", [&](QDialog& list) {
        Click(list, "delete");
        Click(list, "delete");
        Click(list, "edit");
        Select(list, "formats", 1);
        Click(list, "delete");
        Click(list, "edit");
    });

    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre("没有选择要删除的项！", "没有选择要编辑的项！", "前两项为固定项，不可以删除！",
                            "前两项为固定项，不可以编辑！"));
    EXPECT_EQ(ReadFormatFile().size(), 3);
    EXPECT_EQ(StoredJob().settings.sourceFormat, 0);
    EXPECT_EQ(StoredJob().settings.targetFormat, 2);
    EXPECT_EQ(TextIn(Window(), "targetFormatText"), "北方向X 东方向Y ");
}

TEST_F(FormatDialogsTest, NothingChangesWithoutALoadedListOrOnAFullDisk)
{
    StartWithTwoOwnFormats();
    const QByteArray before = support::BytesOf(FormatFilePath());
    const auto deleteThird = [](QDialog& list) {
        Select(list, "formats", 2);
        Click(list, "delete");
        EXPECT_EQ(support::Child<QListWidget>(list, "formats").count(), 4);
    };
    {
        const support::FullDisk disk;
        Open(Window(), "sourceFormat", deleteThird);
    }
    EXPECT_THAT(prompts.TakeTexts().join(u'\n').toStdString(), HasSubstr("format.set"));

    Restart();
    Open(Window(), "sourceFormat", deleteThird);
    EXPECT_THAT(prompts.TakeTexts(), testing::IsEmpty());
    EXPECT_EQ(support::BytesOf(FormatFilePath()), before);
}

} // namespace
} // namespace fieldcalc
