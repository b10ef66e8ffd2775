#pragma once

#include <QByteArray>

#include <functional>

namespace support {

/// Feeds a reader cut and corrupted copies of valid bytes, the same ones on every run. The reader
/// may accept or refuse each; the sanitizers and the test's own checks judge what it does with them.
void ForEachDamagedCopy(const QByteArray& valid, const std::function<void(const QByteArray&)>& read,
                        int count = 200);

/// The same for a valid file, which is damaged in place before each call and whole again afterwards.
void ForEachDamagedFile(const QString& path, const std::function<void()>& read, int count = 200);

} // namespace support
