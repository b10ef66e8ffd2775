#include "terrabook/settings/config_file.h"
#include "tests/terrabook/ui/frame_fixture.h"

#include <QLineEdit>

namespace terrabook {
namespace {

using namespace support;
using testing::ElementsAre;

class TypedNumbers : public FrameFixture {
protected:
    /// Refused with the message, with the field focused and its whole text selected; the dialog stays.
    void ExpectRefused(QDialog& dialog, const QString& field, const QString& text)
    {
        Click(dialog, "ok");
        EXPECT_THAT(prompts.TakeTexts(), ElementsAre("请输入一个数字!")) << text.toStdString();
        EXPECT_TRUE(dialog.isVisible());
        const auto& edit = Child<QLineEdit>(dialog, field);
        EXPECT_EQ(dialog.focusWidget(), &edit);
        EXPECT_EQ(edit.selectedText(), text);
    }
};

TEST_F(TypedNumbers, InTheSettingsAndTheEditDialogSaveNothing)
{
    const QString path = Open(Farm());
    const QByteArray project = BytesOf(path);
    const ConfigSettings settings = CConfigFile().ReadOrCreate();
    RunDialog("settings", [&](QDialog& dialog) {
        for (const char* slip : {"", "114度", "1x4", "114,5"}) {
            Type(dialog, "meridian", slip);
            ExpectRefused(dialog, "meridian", slip);
        }
        Screenshot(dialog, "typed-settings");
    });
    EXPECT_EQ(CConfigFile().ReadOrCreate(), settings);

    Search("沟");
    WithDialog([&] { Click(*frame, "edit"); },
               [&](QDialog& dialog) {
                   for (const char* field : {"direction", "horizontalDistance", "verticalDistance"}) {
                       const QString kept = TextIn(dialog, field);
                       for (const char* slip : {"", "1.5m", "a"}) {
                           Type(dialog, field, slip);
                           ExpectRefused(dialog, field, slip);
                       }
                       Type(dialog, field, kept);
                   }
                   Screenshot(dialog, "typed-edit");
               });
    EXPECT_EQ(BytesOf(path), project);
}

} // namespace
} // namespace terrabook
