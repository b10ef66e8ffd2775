#include "platform/environment.h"
#include "tests/fieldcalc/app/ui/main_dialog_fixture.h"
#include "tests/support/widgets.h"

#include <QScreen>

namespace fieldcalc {
namespace {

using support::Child;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Qt::KeyboardModifiers controlAlt = Qt::ControlModifier | Qt::AltModifier;
constexpr Qt::KeyboardModifiers controlShift = Qt::ControlModifier | Qt::ShiftModifier;

class HotKeysTest : public MainDialogFixture {
protected:
    void Press(Qt::KeyboardModifiers modifiers, Qt::Key key)
    {
        support::Show(Window());
        QTest::keyClick(&Window(), key, modifiers);
    }

    const QString capturePath = platform::CurrentFolders().home + "091015143005.bmp";
};

TEST_F(HotKeysTest, DoNothingWithoutAJob)
{
    const QStringList source = ShownPoint("source");
    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_F7}) {
        Press(controlAlt, key);
    }
    Press(Qt::AltModifier, Qt::Key_F9);
    EXPECT_EQ(ShownPoint("source"), source);
    EXPECT_FALSE(QFileInfo::exists(capturePath));
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
}

TEST_F(HotKeysTest, F5CopiesTheResultAsItStands)
{
    NewJob();
    Child<QLineEdit>(Window(), "targetValue0").setText("3376778.9540");
    Child<QLineEdit>(Window(), "targetValue1").clear();
    for (const Qt::KeyboardModifiers modifiers : {controlAlt, controlShift}) {
        support::Type(Window(), "sourceValue1", "7");
        Press(modifiers, Qt::Key_F5);
        EXPECT_THAT(ShownPoint("source"), ElementsAre("3376778.9540", "", "0.000"));
    }
}

TEST_F(HotKeysTest, F6StoresTheDocumentSettingsOnceThereIsATargetFile)
{
    NewJob();
    const auto output = [this] {
        support::WithDialog([this] { Press(controlAlt, Qt::Key_F6); },
                            [this](QDialog& dialog) {
                                Run(Command::DocumentOutput); // must not open a second one
                                support::Type(dialog, "title", "Site 7");
                                support::Click(dialog, "ok");
                            });
    };
    output();
    EXPECT_EQ(Job().settings.outputTitle, JobSettings{}.outputTitle);

    Child<QLineEdit>(Window(), "targetPath").setText(Path("a.dat"));
    output();
    EXPECT_EQ(StoredJob().settings.outputTitle, "Site 7");
}

TEST_F(HotKeysTest, F9SavesTheScreenOrSaysThatItCouldNot)
{
    NewJob();
    prompts.TakeTexts();
    const QStringList logBefore = LogLines();
    {
        const support::FullDisk full;
        Press(Qt::AltModifier, Qt::Key_F9);
    }
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("无法写入文件!\n" + capturePath));
    EXPECT_EQ(LogLines(), logBefore);

    Press(Qt::AltModifier, Qt::Key_F9);
    EXPECT_EQ(QImage(capturePath).size(), QGuiApplication::primaryScreen()->availableSize());
    EXPECT_THAT(LogLines(), Contains("状态：>>>(ALT+F9)保存一位图文件" + capturePath + "！"));
}

} // namespace
} // namespace fieldcalc
