#include "usbferry/ui/main_dialog.h"

#include "platform/cp936.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"
#include "tests/usbferry/menus.h"
#include "tests/usbferry/scripted_pipe.h"
#include "usbferry/ui/pc_file_list.h"

#include <QDir>
#include <QProgressBar>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

namespace usbferry {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Blocks = FieldController::Blocks;
using Lull = ScriptedPipe::Lull;

const QString allDone = "O(∩_∩)O~全部命令执行完毕";

class MainDialog : public Sandbox {
protected:
    MainDialog()
    {
        device.files = {{"a.txt", VariedBytes(1440)}};
        Show(*dialog);
    }

    QString Log() const { return TextIn(*dialog, "log"); }
    QTreeWidget& DeviceList() const { return Child<QTreeWidget>(*dialog, "deviceFiles"); }
    int Progress() const { return Child<QProgressBar>(*dialog, "progress").value(); }
    QStringList FilesAtHome() const { return QDir(home).entryList(QDir::Files | QDir::Hidden); }

    bool Logs(const QString& text) const
    {
        return WaitUntil([&] { return Log().contains(text); });
    }

    QStringList EnabledButtons() const
    {
        QStringList names{"connect", "disconnect", "copy", "delete", "refreshDevice"};
        names.removeIf([this](const QString& name) { return !Child(*dialog, name).isEnabled(); });
        return names;
    }

    void Connect()
    {
        Child<QTextBrowser>(*dialog, "log").clear();
        Click(*dialog, "connect");
        ASSERT_TRUE(Logs("文件列表获取完成"));
    }

    void CopyAll()
    {
        DeviceList().selectAll();
        Click(*dialog, "copy");
    }

    /// Starts a copy of which the device sends only a third.
    void StartStallingCopy(Lull lull)
    {
        pipe.lull = lull;
        device.tamper = [](char, Blocks& answer) { answer.resize(answer.size() == 4 ? 1 : answer.size()); };
        Connect();
        CopyAll();
        ASSERT_TRUE(WaitUntil([this] { return Progress() == 33; }));
    }

    const QString home = platform::CurrentFolders().home;
    ScriptedPipe pipe{clock};
    FieldController& device = pipe.device;
    std::unique_ptr<CUsbFerryDlg> dialog = std::make_unique<CUsbFerryDlg>(pipe);
};

TEST_F(MainDialog, WithoutADeviceItStaysIdle)
{
    pipe.pluggedIn = false;
    Click(*dialog, "connect");
    EXPECT_TRUE(Log().endsWith("2009-10-15 14:30:05  打开USB数据源失败\n"));
    EXPECT_THAT(EnabledButtons(), ElementsAre("connect"));
    EXPECT_THAT(UseContextMenu(DeviceList().viewport()), IsEmpty());

    WithDialog([&] { dialog->actions().at(0)->trigger(); },
               [](QDialog& about) {
                   EXPECT_EQ(TextIn(about, "version"), "UsbFerry，1.0 版");
                   Screenshot(about, "usbferry_about");
               });
}

TEST_F(MainDialog, ListsAndCopiesEveryKindOfFile)
{
    device.files = {{"../up", "hostile"},
                    {"dollars", QByteArray(5001, '$')},
                    {"empty", ""},
                    {"large.raw", VariedBytes(2'000'000)},
                    {platform::EncodeCp936(u"测量乗.dat"), "点"},
                    {"\xFF.bin", "a name that is no text"}};
    Connect();
    EXPECT_THAT(EnabledButtons(), ElementsAre("disconnect", "copy", "delete", "refreshDevice"));
    EXPECT_EQ(DeviceList().topLevelItem(1)->text(1), "5001(Bytes)");
    EXPECT_EQ(QDateTime::fromString(DeviceList().topLevelItem(1)->text(2), u"yyyy-MM-dd HH:mm"),
              QDateTime({2009, 10, 15}, {14, 30}, Qt::UTC));
    EXPECT_THAT(UseContextMenu(DeviceList().viewport()), ElementsAre("刷新列表"));

    Click(*dialog, "copy");
    EXPECT_TRUE(Logs("请您至少选择一项，方可执行拷贝文件命令"));
    CopyAll();
    ASSERT_TRUE(Logs(allDone));

    EXPECT_EQ(device.commands, "HqH7H7H7H7H7H7");
    EXPECT_EQ(Log().count(allDone), 1);
    EXPECT_EQ(Progress(), 100);
    EXPECT_THAT(DeviceList().selectedItems(), IsEmpty());
    for (const auto& [name, contents] : device.files) {
        EXPECT_TRUE(BytesOf(home + platform::DecodeCp936(name).replace(u'/', u'_')) == contents);
    }
    const auto& pc = Child<QTreeView>(*dialog, "pcFiles");
    EXPECT_TRUE(WaitUntil([&] { return pc.model()->rowCount(pc.rootIndex()) == 5; })); // ".._up" is hidden
    Screenshot(*dialog, "usbferry_copied");
}

TEST_F(MainDialog, NamesOnTheDiskAndInTheQueueAreTaken)
{
    ASSERT_TRUE(QFile::copy(Write("a.txt", "mine"), home + "a.txt"));
    device.files = {{"a(1).txt", "one"}, {"a.txt", "two"}};
    std::atomic<bool> busy = false;
    device.tamper = [&](char, Blocks&) { busy.wait(true); };
    Connect();

    busy = true;
    CopyAll();
    CopyAll();
    busy = false;
    busy.notify_all();
    ASSERT_TRUE(Logs(allDone));

    const std::pair<QString, QByteArray> expected[] = {{"a.txt", "mine"},
                                                       {"a(1).txt", "one"},
                                                       {"a(2).txt", "two"},
                                                       {"a(1)(1).txt", "one"},
                                                       {"a(3).txt", "two"}};
    for (const auto& [name, contents] : expected) {
        EXPECT_EQ(BytesOf(home + name), contents);
    }
}

TEST_F(MainDialog, DeletesOnlyAfterAYes)
{
    device.files = {{"<b>a", ""}, {"b", ""}, {"kept", ""}};
    Connect();
    DeviceList().topLevelItem(1)->setSelected(true);
    DeviceList().topLevelItem(0)->setSelected(true);

    prompts.WillAnswer(false);
    Click(*dialog, "delete");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("是否删除选中的文件?\n<b>a\nb\n"));
    EXPECT_TRUE(Logs("取消删除文件命令"));

    prompts.WillAnswer(true);
    UseContextMenu(DeviceList().viewport(), "删除");
    ASSERT_TRUE(Logs(allDone));
    EXPECT_EQ(device.commands, "HqHss");
    EXPECT_TRUE(Logs("<b>a --从USB删除"));
    ASSERT_EQ(DeviceList().topLevelItemCount(), 1);
    EXPECT_EQ(DeviceList().topLevelItem(0)->text(0), "kept");

    device.files["new"] = "";
    Click(*dialog, "refreshDevice");
    EXPECT_TRUE(WaitUntil([this] { return DeviceList().topLevelItemCount() == 2; }));
}

TEST_F(MainDialog, ARefusedOrIncompleteCopyIsNeverCalledComplete)
{
    device.files["b.txt"] = "";
    Connect();
    device.files.erase("b.txt");
    device.tamper = [](char, Blocks& answer) { answer.size() > 1 ? answer.pop_front() : void(); };
    CopyAll();

    ASSERT_TRUE(Logs("b.txt --文件传输失败\n警告的信息可能是如下原因"));
    EXPECT_TRUE(Log().contains("a.txt --文件传输失败"));
    EXPECT_FALSE(Log().contains("文件传输完成") || Log().contains(allDone));
    EXPECT_THAT(FilesAtHome(), IsEmpty());
}

TEST_F(MainDialog, SilenceOrUnpluggingInMidCopyClosesAndLeavesNoFile)
{
    for (const Lull lull : {Lull::TimesOut, Lull::Unplugs}) {
        StartStallingCopy(lull);
        ASSERT_TRUE(Logs("USB已关闭"));
        EXPECT_TRUE(Log().contains("USB数据源出错, 关闭USB"));
        EXPECT_THAT(EnabledButtons(), ElementsAre("connect"));
        EXPECT_EQ(DeviceList().topLevelItemCount(), 0);
        EXPECT_THAT(FilesAtHome(), IsEmpty());
    }
    EXPECT_EQ(clock.Ticks(), std::chrono::seconds(10)); // none of them for the unplugged device
    Screenshot(*dialog, "usbferry_error");
}

TEST_F(MainDialog, DisconnectingOrQuittingInMidCopyLeavesNoFile)
{
    StartStallingCopy(Lull::Hangs);
    Click(*dialog, "disconnect");
    EXPECT_TRUE(Log().endsWith("USB已关闭\n"));
    EXPECT_FALSE(Log().contains("出错"));
    EXPECT_THAT(FilesAtHome(), IsEmpty());

    Child<QProgressBar>(*dialog, "progress").setValue(0);
    StartStallingCopy(Lull::Hangs);
    dialog.reset();
    EXPECT_THAT(FilesAtHome(), IsEmpty());
    EXPECT_FALSE(pipe.isOpen);
}

TEST_F(MainDialog, AnEndlesslyRefusedHelloCanBeLeft)
{
    std::atomic<int> hellos = 0;
    device.tamper = [&](char, Blocks& answer) {
        answer = {Block(DevicePacket(2))};
        ++hellos;
    };
    Click(*dialog, "connect");
    ASSERT_TRUE(WaitUntil([&] { return hellos > 20; }));
    EXPECT_THAT(EnabledButtons(), ElementsAre("disconnect"));
    Click(*dialog, "disconnect");
    EXPECT_THAT(EnabledButtons(), ElementsAre("connect"));
}

TEST_F(MainDialog, ReportsLeftFromAClosedConnectionAreDropped)
{
    std::atomic<bool> listed = false;
    Connect();
    device.tamper = [&](char, Blocks&) {
        listed = device.commands == "HqHqH" || listed;
        listed.notify_all();
    };
    Click(*dialog, "refreshDevice");
    Click(*dialog, "refreshDevice");
    listed.wait(false);
    Click(*dialog, "disconnect");
    QApplication::processEvents();
    EXPECT_THAT(EnabledButtons(), ElementsAre("connect"));
    EXPECT_EQ(DeviceList().topLevelItemCount(), 0);
}

TEST_F(MainDialog, CopiesGoToTheFolderOnShow)
{
    ASSERT_TRUE(QDir(home).mkdir("site"));
    Click(*dialog, "refreshPc");
    auto& pc = static_cast<PcFileList&>(Child<QTreeView>(*dialog, "pcFiles"));
    ASSERT_TRUE(WaitUntil([&] { return pc.model()->rowCount(pc.rootIndex()) == 1; }));
    const QPoint site = pc.visualRect(pc.model()->index(0, 0, pc.rootIndex())).center();
    QTest::mouseClick(pc.viewport(), Qt::LeftButton, {}, site);
    QTest::mouseDClick(pc.viewport(), Qt::LeftButton, {}, site);

    Connect();
    CopyAll();
    ASSERT_TRUE(Logs(allDone));
    EXPECT_EQ(BytesOf(home + "site/a.txt"), device.files["a.txt"]);

    Click(*dialog, "up");
    EXPECT_EQ(pc.Folder() + u'/', home);
}

} // namespace
} // namespace usbferry
