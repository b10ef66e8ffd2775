#include "platform/desktop/guarded_application.h"
#include "platform/desktop/language.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

/// Keeps whatever Qt stores on its own away from the user's folders and desktop.
void Isolate(const QTemporaryDir& home)
{
    for (const char* name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(name, QFile::encodeName(home.path()));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("DISPLAY");
}

void UseDecimalComma()
{
    qunsetenv("LC_ALL");
    qputenv("LOCPATH", SUITE_TEST_LOCALES);
    qputenv("LANG", "C.UTF-8");
    qputenv("LC_NUMERIC", "de_DE.UTF-8");
}

QtMessageHandler printMessage = nullptr;

/// The offscreen platform remarks on every window operation that it has no use for.
void PrintUnlessOffscreenRemark(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith("This plugin does not support")) {
        printMessage(type, context, text);
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QTemporaryDir home;
    Isolate(home);
    UseDecimalComma();
    printMessage = qInstallMessageHandler(PrintUnlessOffscreenRemark);

    const platform::GuardedApplication application(argc, argv);
    platform::SetStandardTextLanguage(platform::Language::Chinese);
    return RUN_ALL_TESTS();
}
