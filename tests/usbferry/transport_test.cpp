#include "usbferry/usb_transport.h"

#include "tests/support/sandbox.h"
#include "tests/usbferry/recorded_notify.h"
#include "tests/usbferry/scripted_pipe.h"
#include "usbferry/copy_file.h"
#include "usbferry/device_id.h"
#include "usbferry/instance_lock.h"

#include <QDir>

#include <algorithm>
#include <iterator>

namespace usbferry {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Blocks = FieldController::Blocks;

class Transport : public Sandbox {
protected:
    Transport() { device.files = {{"a", VariedBytes(1440)}, {"b", "second"}}; }

    TransferCommand Copy(const char* name) const { return {CommandKind::Copy, name, Path(name)}; }
    QStringList FilesOnPc() const { return QDir(Path()).entryList(QDir::Files | QDir::Hidden); }

    QStringList Run(const std::vector<TransferCommand>& commands, qsizetype notifications)
    {
        EXPECT_TRUE(transport.Connect());
        transport.QueueBatch(commands);
        return notify.Take(notifications);
    }

    /// Until every command is reported or the connection ends, and then closes it.
    QStringList RunToTheEnd(const std::vector<TransferCommand>& commands)
    {
        QStringList reports = Run(commands, 1);
        for (std::size_t waits = 1; waits < commands.size(); ++waits) {
            if (reports.size() < std::ssize(commands) && !reports.contains("closed")) {
                reports += notify.Take(1);
            }
        }
        transport.Close();
        return reports + notify.Take(1);
    }

    ScriptedPipe pipe{clock};
    FieldController& device = pipe.device;
    RecordedNotify notify;
    UsbTransport transport{pipe, notify};
};

TEST_F(Transport, RunsCommandsInOrderAndCarriesOnAfterARefusal)
{
    EXPECT_THAT(Run({Copy("a"), Copy("gone"), {CommandKind::Delete, "gone"}, {CommandKind::Delete, "a"}}, 4),
                ElementsAre("copied a", "warning 1000 gone", "deleted gone", "deleted a, last"));
    EXPECT_EQ(device.commands, "H7H7ss");
    EXPECT_THAT(notify.Progress(), ElementsAre(0, 33, 66, 100, 0));
    EXPECT_THAT(FilesOnPc(), ElementsAre("a"));
}

TEST_F(Transport, ACopyWithTooFewOrTooManyBytesLeavesNoFile)
{
    const std::function<void(Blocks&)> faults[] = {
        [](Blocks& answer) { answer.erase(answer.begin() + 1); },
        [](Blocks& answer) { answer[1].truncate(1023); },
        [](Blocks& answer) { answer.push_front(answer[0]); },
    };
    for (const auto& fault : faults) {
        device.tamper = [&](char command, Blocks& answer) { command == '7' ? fault(answer) : void(); };
        EXPECT_THAT(Run({Copy("a")}, 1), ElementsAre("warning 1000 a"));
        EXPECT_THAT(FilesOnPc(), IsEmpty());
    }
}

TEST_F(Transport, FileErrorsAreReportedAndHarmNothing)
{
    Write("b", "appeared after it was queued");
    const FullDisk disk(1000);
    EXPECT_THAT(Run({Copy("a"), Copy("b")}, 2),
                ElementsAre("warning 1001 a, with a reason", "warning 1001 b, with a reason"));
    EXPECT_THAT(FilesOnPc(), ElementsAre("b"));
    EXPECT_EQ(BytesOf(Path("b")), "appeared after it was queued");
}

TEST_F(Transport, AResentRequestStartsAfresh)
{
    device.tamper = [this](char command, Blocks& answer) {
        if (command != 'H' && device.commands.count(command) == 1) {
            answer.back() = Block(DevicePacket(1));
        }
    };
    EXPECT_THAT(Run({{CommandKind::List}, Copy("a")}, 2), ElementsAre("listed a b", "copied a, last"));
    EXPECT_EQ(device.commands, "HqqH77");
    EXPECT_EQ(BytesOf(Path("a")), device.files["a"]);
}

TEST_F(Transport, TheAnswerToAResendIsNotTakenForTheNextFile)
{
    device.tamper = [this](char, Blocks& answer) {
        if (device.commands == "H7") {
            answer.push_front(Block(DevicePacket(1))); // a stray reply, so "a" is asked for twice
        }
    };
    device.files["a"] = "first";
    EXPECT_THAT(Run({Copy("a"), Copy("b")}, 2), ElementsAre("copied a", "copied b, last"));
    EXPECT_EQ(BytesOf(Path("a")), "first");
    EXPECT_EQ(BytesOf(Path("b")), "second");
}

TEST_F(Transport, NoStrayDoubledOrLostReplyGivesAFileTheWrongBytes)
{
    const std::map<std::string, std::function<void(Blocks&)>> faults = {
        {"acceptance first", [](Blocks& answer) { answer.push_front(Block(DevicePacket(1))); }},
        {"acceptance last", [](Blocks& answer) { answer.push_back(Block(DevicePacket(1))); }},
        {"refusal first", [](Blocks& answer) { answer.push_front(Block(DevicePacket(2))); }},
        {"refusal last", [](Blocks& answer) { answer.push_back(Block(DevicePacket(2))); }},
        {"end first", [](Blocks& answer) { answer.push_front(Block(DevicePacket(3))); }},
        {"end last", [](Blocks& answer) { answer.push_back(Block(DevicePacket(3))); }},
        {"doubled", [](Blocks& answer) { std::ranges::copy(Blocks(answer), std::back_inserter(answer)); }},
        {"first block lost", [](Blocks& answer) { answer.pop_front(); }},
        {"last block lost", [](Blocks& answer) { answer.pop_back(); }},
    };
    // Of one size, so that the count of bytes cannot tell them apart.
    device.files = {{"a", QByteArray(600, 'a')}, {"b", QByteArray(600, 'b')}, {"c", QByteArray(600, 'c')}};
    const std::vector<TransferCommand> batch = {Copy("a"), Copy("gone"), Copy("b"), Copy("c")};

    for (const auto& fault : faults) {
        for (qsizetype request = 1; request <= 2 * std::ssize(batch); ++request) {
            SCOPED_TRACE(testing::Message() << fault.first << " in answer " << request);
            device.commands.clear();
            device.tamper = [&](char, Blocks& answer) {
                device.commands.size() == request ? fault.second(answer) : void();
            };
            const QString reports = RunToTheEnd(batch).join(u'\n');
            EXPECT_EQ(FilesOnPc().size(), reports.count("copied"));
            for (const QString& name : FilesOnPc()) {
                EXPECT_TRUE(BytesOf(Path(name)) == QByteArray(600, name[0].toLatin1())) << qPrintable(name);
                QFile::remove(Path(name));
            }
        }
    }
}

TEST_F(Transport, OnlyARefusedHelloIsResentMoreThanFifteenTimes)
{
    device.tamper = [this](char, Blocks& answer) {
        answer = {Block(DevicePacket(device.commands.size() < 40 ? 2 : 1))};
    };
    EXPECT_THAT(Run({{CommandKind::List}}, 2), ElementsAre("usb error", "closed"));
    EXPECT_EQ(device.commands, QByteArray(40, 'H') + QByteArray(16, 'q'));
}

TEST_F(Transport, AHandshakeOutsideACopyEndsTheReply)
{
    device.tamper = [](char command, Blocks& answer) {
        if (command == 'q') {
            answer.back() = Block(DevicePacket(3, QByteArray(36, 'z')));
        }
    };
    EXPECT_THAT(Run({{CommandKind::List}}, 1), ElementsAre("listed a b"));
}

TEST_F(Transport, TenSecondsOfSilenceOrFailedReadsEndTheConnectionWithoutAResend)
{
    device.tamper = [](char, Blocks& answer) { answer.clear(); };
    EXPECT_THAT(Run({}, 2), ElementsAre("usb error", "closed"));
    EXPECT_EQ(clock.Ticks(), 10s);

    pipe.lull = ScriptedPipe::Lull::Fails;
    EXPECT_EQ(Run({}, 6), QStringList(4, "error bad cable") << "usb error"
                                                            << "closed");
    EXPECT_EQ(clock.Ticks(), 20s);
    EXPECT_EQ(device.commands, "HH");
    EXPECT_FALSE(pipe.isOpen);
}

using Files = Sandbox;

TEST_F(Files, TargetsStayInTheFolderAndAvoidTakenNames)
{
    for (const char* name : {"a.txt", "a(1).txt", "README", "x.tar.gz"}) {
        Write(name, "");
    }
    ASSERT_TRUE(QFile::link("nowhere", Path("link")));
    const std::pair<QByteArray, QString> cases[] = {
        {"a.txt", "a(2).txt"},
        {"A.txt", "A.txt"},
        {"README", "README(1)"},
        {"x.tar.gz", "x.tar(1).gz"},
        {"link", "link(1)"},
        {"queued", "queued(1)"},
        {"../x", ".._x"},
        {"/etc\\x", "_etc_x"},
        {".", "_"},
        {"..", "_"},
        {":x", ":x"},
        {"\x81\x5C.dat", "乗.dat"},
    };
    for (const auto& [usbName, pcName] : cases) {
        EXPECT_EQ(FreeTargetPath(Path(), usbName, {Path("queued")}), Path(pcName));
    }
}

TEST_F(Files, TheInstanceLockLastsAsLongAsItsHolder)
{
    {
        const InstanceLock first;
        EXPECT_FALSE(first.HeldByAnother());
        EXPECT_TRUE(InstanceLock().HeldByAnother());
    }
    EXPECT_FALSE(InstanceLock().HeldByAnother());
}

TEST(DeviceIds, AreNeverGuessed)
{
    EXPECT_EQ(ParseDeviceId("12aB:00ff"), (DeviceId{0x12AB, 0x00FF}));
    for (const char* text : {"", "1234", "1234:", "12345:6789", "vvvv:pppp"}) {
        EXPECT_EQ(ParseDeviceId(text), std::nullopt);
    }
}

} // namespace
} // namespace usbferry
