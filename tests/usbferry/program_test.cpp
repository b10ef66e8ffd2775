#include "tests/support/sandbox.h"
#include "usbferry/instance_lock.h"

#include <QProcess>

namespace usbferry {
namespace {

using Program = support::Sandbox;

TEST_F(Program, ASecondStartEndsAtOnce)
{
    const InstanceLock first;
    const QString runtime = platform::CurrentFolders().runtime;
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtime);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(USBFERRY_PROGRAM, {});
    ASSERT_TRUE(second.waitForFinished());
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
}

} // namespace
} // namespace usbferry
