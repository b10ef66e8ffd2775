#include "platform/desktop/bitmap_file.h"
#include "platform/desktop/hot_key.h"
#include "platform/desktop/language.h"
#include "platform/desktop/native_prompts.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace platform {
namespace {

using namespace support;
using Desktop = Sandbox;

TEST_F(Desktop, QuestionsArePlainTextWithButtonsInTheProgramsLanguage)
{
    NativePrompts native;
    for (const auto& [language, yes] :
         {std::pair{Language::English, "&Yes"}, {Language::Chinese, "是(&Y)"}}) {
        SetStandardTextLanguage(language);
        const QString expected = yes;
        WithDialog(
            [&] {
                EXPECT_TRUE(native.Show({"<b>确认是否删除!", "提示", Icon::Question, Buttons::YesNo}));
            },
            [&](QDialog& dialog) {
                auto& box = dynamic_cast<QMessageBox&>(dialog);
                Screenshot(box, "question");
                EXPECT_EQ(box.textFormat(), Qt::PlainText);
                EXPECT_EQ(box.button(QMessageBox::Yes)->text(), expected);
                box.button(QMessageBox::Yes)->click();
            });
    }
}

TEST_F(Desktop, PromptsOutliveTheWindowThatTheyWereShownOver)
{
    NativePrompts native;
    const std::vector<std::pair<const char*, std::function<bool()>>> shownOverIt{
        {"message",
         [&] {
             return native.Show({"图层出错", "提示", Icon::Warning, Buttons::Ok});
         }},
        {"file chooser", [&] { return native.ChooseFile(FileMode::Open, {.title = "打开"}).has_value(); }},
        {"colour chooser", [&] { return native.ChooseColour(0).has_value(); }},
    };
    for (const auto& [name, prompt] : shownOverIt) {
        auto* owner = new QWidget;
        owner->setAttribute(Qt::WA_DeleteOnClose);
        Show(*owner);
        const QPointer<QWidget> alive = owner;
        QTimer closeOwner;
        QObject::connect(&closeOwner, &QTimer::timeout, [&] {
            if (QWidget* up = QApplication::activeModalWidget()) {
                EXPECT_EQ(up->parentWidget(), owner) << name;
                closeOwner.stop();
                owner->close(); // as a splash screen does when its time is up
            }
        });
        closeOwner.start(1);
        EXPECT_FALSE(prompt()) << name;
        EXPECT_TRUE(alive.isNull()) << name;
    }
}

TEST_F(Desktop, ChoosersMatchAnyCaseAndRememberTheirFolder)
{
    Write("POINTS.DAT", "");
    Write("notes.txt", "");
    NativePrompts native;
    FileRequest request{.filter = "点文件(*.dat)", .defaultExtension = "dat", .proposal = Path()};
    const auto saveAsNew = [](QDialog& dialog) {
        const auto& list = Child<QListView>(dialog, "listView");
        EXPECT_TRUE(WaitUntil([&] { return list.model()->rowCount(list.rootIndex()) == 1; }));
        Screenshot(dialog, "chooser");
        Type(dialog, "fileNameEdit", "new");
        dialog.accept();
    };

    WithDialog([&] { EXPECT_EQ(native.ChooseFile(FileMode::Save, request), Path("new.dat")); }, saveAsNew);
    request.proposal.clear();
    WithDialog([&] { EXPECT_EQ(native.ChooseFile(FileMode::Save, request), Path("new.dat")); }, saveAsNew);
}

TEST_F(Desktop, SeveralFilesCanBeChosenAtOnce)
{
    NativePrompts native;
    const QStringList files{Write("a.org", ""), Write("b.org", "")};
    const auto chooseBoth = [](QDialog& dialog) {
        auto& list = Child<QListView>(dialog, "listView");
        EXPECT_TRUE(WaitUntil([&] { return list.model()->rowCount(list.rootIndex()) == 2; }));
        list.selectAll();
        dialog.accept();
    };

    WithDialog(
        [&] {
            EXPECT_THAT(native.ChooseFiles({.proposal = Path()}), testing::UnorderedElementsAreArray(files));
        },
        chooseBoth);
    WithDialog([&] { EXPECT_TRUE(native.ChooseFiles({}).isEmpty()); }, [](QDialog&) {});
}

TEST_F(Desktop, AHotKeyWorksInItsWindowUntilItIsReleased)
{
    QWidget window;
    Show(window);
    int presses = 0;
    {
        const HotKey key(&window, Qt::ALT | Qt::Key_F9, [&] { ++presses; });
        QTest::keyClick(&window, Qt::Key_F9, Qt::AltModifier);
    }
    QTest::keyClick(&window, Qt::Key_F9, Qt::AltModifier);
    EXPECT_EQ(presses, 1);
}

TEST_F(Desktop, ABitmapFileIsReadBackByQt)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixel(0, 0, qRgb(200, 100, 0));
    ASSERT_TRUE(WriteBitmapFile(Path("a.bmp"), image));
    EXPECT_EQ(BytesOf(Path("a.bmp")).size(), 54 + 4 * 3 * 2);
    EXPECT_EQ(QImage(Path("a.bmp")).convertToFormat(QImage::Format_RGB32), image);
}

} // namespace
} // namespace platform
