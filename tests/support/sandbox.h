#pragma once

#include "tests/support/fakes.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace support {

/// The fixture of every test that touches files or the user: a temporary folder that also holds all
/// of `platform::CurrentFolders`, with scripted prompts, a fake desktop and a fake clock installed.
class Sandbox : public testing::Test {
protected:
    Sandbox();

    /// The path of a file in the test's own, at first empty, folder.
    [[nodiscard]] QString Path(const QString& name = {}) const;

    /// Creates a file there, folders included, and returns its path. `WriteText` encodes as code page 936.
    QString Write(const QString& name, QByteArrayView bytes) const;
    QString WriteText(const QString& name, const QString& text) const;

    /// Copies a file of the repository there and returns the copy's path.
    QString CopyFromSource(const QString& relativePath) const;

    ScriptedPrompts prompts;
    FakeDesktop desktop;
    FakeClock clock;

private:
    QTemporaryDir root_;
    platform::ScopedEnvironment environment_;
};

/// A file's contents; one that cannot be read fails the test. `TextOf` decodes code page 936.
[[nodiscard]] QByteArray BytesOf(const QString& path);
[[nodiscard]] QString TextOf(const QString& path);

/// While it lives, no file can grow beyond the given size. Unlike permissions, this also stops root.
class FullDisk {
public:
    explicit FullDisk(qint64 largestFileSize = 0);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit previousLimit_{};
    sighandler_t previousHandler_;
};

} // namespace support
