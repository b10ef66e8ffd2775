#include "platform/output_file.h"

#include "platform/cp936.h"

#include <QFileInfo>

#include <atomic>

namespace platform {
namespace {

std::atomic<CommitWatch*> watch = nullptr;

} // namespace

CommitWatch::CommitWatch() : previous_(watch.exchange(this)) {}

CommitWatch::~CommitWatch()
{
    watch = previous_;
}

QStringList CommitWatch::Paths() const
{
    const std::scoped_lock lock(mutex_);
    return paths_;
}

void CommitWatch::Note(const QString& path)
{
    const std::scoped_lock lock(mutex_);
    paths_.append(path);
}

OutputFile::OutputFile(const QString& path) : file_(path)
{
    Check(file_.open(QIODevice::WriteOnly));
}

void OutputFile::Write(QByteArrayView bytes)
{
    if (!Failed() && !bytes.isEmpty()) {
        Check(file_.write(bytes.data(), bytes.size()) == bytes.size());
    }
}

void OutputFile::WriteText(QStringView text)
{
    Write(EncodeCp936(text));
}

void OutputFile::WriteLine(QStringView text)
{
    Write(EncodeCp936(text).append("\r\n"));
}

bool OutputFile::Commit()
{
    // QSaveFile::commit overlooks a failure to write its last buffer, and would install a short file.
    if (!Failed()) {
        Check(file_.flush());
    }
    if (!Failed()) {
        Check(file_.commit());
    }
    if (CommitWatch* const watching = watch; watching != nullptr && !Failed()) {
        watching->Note(QFileInfo(file_.fileName()).absoluteFilePath());
    }
    return !Failed();
}

void OutputFile::Check(bool succeeded)
{
    if (!succeeded) {
        error_ = file_.errorString();
    }
}

bool WriteFile(const QString& path, QByteArrayView bytes)
{
    OutputFile file(path);
    file.Write(bytes);
    return file.Commit();
}

bool WriteLines(const QString& path, const QStringList& lines)
{
    OutputFile file(path);
    for (const QString& line : lines) {
        file.WriteLine(line);
    }
    return file.Commit();
}

} // namespace platform
