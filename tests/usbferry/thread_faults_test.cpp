#include "usbferry/ui/main_dialog.h"

#include "tests/support/refused_threads.h"
#include "tests/support/sandbox.h"
#include "tests/support/widgets.h"
#include "tests/usbferry/scripted_pipe.h"

#include <QTextBrowser>

namespace usbferry {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

class ThreadFaults : public Sandbox {
protected:
    ThreadFaults()
    {
        pipe.device.files = {{"a.txt", VariedBytes(1440)}};
        Show(dialog);
    }

    QString Log() const { return TextIn(dialog, "log"); }

    ScriptedPipe pipe{clock};
    CUsbFerryDlg dialog{pipe};
};

TEST_F(ThreadFaults, AConnectionWhoseThreadCannotStartIsToldAndCanBeTriedAgain)
{
    {
        const RefusedThreads refused;
        Click(dialog, "connect");
    }
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("操作未能完成: 系统无法再启动线程"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(pipe.isOpen) << "the device is left free";

    Click(dialog, "connect");
    EXPECT_TRUE(WaitUntil([&] { return Log().contains("文件列表获取完成"); })) << Log().toStdString();
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());
    Screenshot(dialog, "usbferry-after-refused-thread");
}

} // namespace
} // namespace usbferry
