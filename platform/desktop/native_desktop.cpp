#include "platform/desktop/native_desktop.h"

#include "platform/environment.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

/// The desktop entry of the user's program for plain text; empty when there is none.
QString TextEditorEntry()
{
    constexpr int patienceMs = 3000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", "text/plain"});
    query.waitForFinished(patienceMs);
    const QString name = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    return name.isEmpty() ? QString() : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

} // namespace

bool NativeDesktop::OpenFile(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

bool NativeDesktop::EditTextFile(const QString& path)
{
    // gio ends as soon as it has started the editor, or has failed to.
    const QString editor = TextEditorEntry();
    if (!editor.isEmpty() &&
        QProcess::execute("gio", {"launch", editor, QFileInfo(path).absoluteFilePath()}) == 0) {
        return true;
    }
    return OpenFile(path);
}

bool NativeDesktop::OpenLink(const QString& url)
{
    return QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

bool NativeDesktop::StartProgram(const QString& name, const QStringList& arguments)
{
    const QString neighbour = QStandardPaths::findExecutable(name, {CurrentFolders().program});
    return QProcess::startDetached(neighbour.isEmpty() ? name : neighbour, arguments);
}

bool NativeDesktop::Hibernate()
{
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.login1", "/org/freedesktop/login1",
                                                       "org.freedesktop.login1.Manager", "Hibernate");
    call << false; // never ask for a password
    return QDBusConnection::systemBus().call(call).type() == QDBusMessage::ReplyMessage;
}

} // namespace platform
