// A million BLH lines to xy with seven parameters, against cct running the same pipeline: on eight threads
// against one cct, on one thread against one cct, and on eight threads against eight cct processes, each on
// an eighth of the file, which are timed to the last one's end with their pieces joined into one file.

#include "fieldcalc/transform/file_transform.h"
#include "bench/harness.h"
#include "fieldcalc/engine/workspace.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"
#include "tests/fieldcalc/transform/site_job.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace fieldcalc;

constexpr int lineCount = 1'000'000;
constexpr int pieceCount = 8;

/// The same points twice: in dd.mmss for us, and in decimal degrees for cct.
void WritePoints(const QString& ourPath, const QString& peerPath)
{
    std::mt19937 random(1);
    std::uniform_real_distribution<double> latitudes(20, 50);
    std::uniform_real_distribution<double> longitudes(111, 117);
    std::uniform_real_distribution<double> heights(0, 3000);
    platform::OutputFile ours(ourPath);
    platform::OutputFile peer(peerPath);
    for (int i = 0; i < lineCount; ++i) {
        const double latitude = DegreesToDms(latitudes(random));
        const double longitude = DegreesToDms(longitudes(random));
        const double height = heights(random);
        ours.Write(fmt::format("P{},{:.10f},{:.10f},{:.4f},\r\n", i, latitude, longitude, height));
        peer.Write(
            fmt::format("{:.10f} {:.10f} {:.4f}\n", DmsToDegrees(longitude), DmsToDegrees(latitude), height));
    }
    bench::Require(ours.Commit() && peer.Commit(), "writing the points");
}

void RequireAgreement(const QString& ourPath, const QString& peerPath)
{
    constexpr double tolerance = 0.0005;
    platform::LineReader ourLines(ourPath);
    platform::LineReader peerLines(peerPath);
    for (int i = 0; i < lineCount; ++i) {
        const auto ourLine = ourLines.Next();
        const auto peerLine = peerLines.Next();
        bench::Require(ourLine && peerLine, "a line for every point");
        const platform::Fields ours(QString::fromLatin1(*ourLine));
        const platform::Fields peer(QString::fromLatin1(*peerLine).simplified(), u' ');
        bench::Require(std::hypot(ours.Number(1) - peer.Number(1), ours.Number(2) - peer.Number(0),
                                  ours.Number(3) - peer.Number(2)) < tolerance,
                       "agreement with cct");
    }
}

QString PiecePath(const QString& path, int piece)
{
    return path + QString::number(piece);
}

/// Cuts the file at line ends into pieces of nearly equal length.
void Cut(const QString& path)
{
    QFile file(path);
    bench::Require(file.open(QIODevice::ReadOnly), "reading the points");
    const QByteArray text = file.readAll();
    qsizetype start = 0;
    for (int piece = 0; piece < pieceCount; ++piece) {
        qsizetype end = text.size();
        if (piece + 1 < pieceCount) {
            end = text.indexOf('\n', text.size() * (piece + 1) / pieceCount) + 1;
        }
        bench::Require(platform::WriteFile(PiecePath(path, piece), text.sliced(start, end - start)),
                       "cutting the points");
        start = end;
    }
}

/// Runs cct on every piece at once and waits for the last.
void RunPieces(const QStringList& arguments, const QString& sourcePath, const QString& resultPath)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int piece = 0; piece < pieceCount; ++piece) {
        auto& process = processes.emplace_back(std::make_unique<QProcess>());
        process->setStandardOutputFile(PiecePath(resultPath, piece));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start("cct", arguments + QStringList{PiecePath(sourcePath, piece)});
    }
    for (const auto& process : processes) {
        const bool ended = process->waitForFinished(-1) && process->exitStatus() == QProcess::NormalExit;
        bench::Require(ended && process->exitCode() == 0, "cct on a piece");
    }
}

void Join(const QString& path)
{
    platform::OutputFile joined(path);
    for (int piece = 0; piece < pieceCount; ++piece) {
        QFile file(PiecePath(path, piece));
        bench::Require(file.open(QIODevice::ReadOnly), "reading a piece");
        joined.Write(file.readAll());
    }
    bench::Require(joined.Commit(), "joining the pieces");
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QTemporaryDir temporary;
    const QString folder = temporary.path() + u'/';
    const platform::ScopedEnvironment environment({.folders = {folder, folder, folder, folder, folder}});

    Workspace workspace;
    bench::Require(workspace.NewJob(folder + "Site"), "a new job");
    site::EnterParameters(workspace.Job());
    workspace.Job().nSevenPar = 1;
    workspace.SetSourceEllipsoid(site::wgs84Row);
    workspace.SetTargetFormat(1);
    WritePoints(folder + "ours.org", folder + "peer.org");

    const auto transform = [&](int threads) {
        return [&, threads] {
            const FileTransformResult result =
                TransformFile(workspace, folder + "ours.org", folder + "ours.dat", {}, threads);
            bench::Require(result.outcome == FileTransformResult::Outcome::Written &&
                               result.threadCount == threads,
                           "the transform");
        };
    };
    const QStringList arguments =
        QStringList{"-d", "4", "-t", "0"} + QString::fromStdString(site::wgs84ToGrid).split(u' ');
    const auto runPeer = [&] {
        bench::RunProgram("cct", arguments + QStringList{folder + "peer.org"}, folder + "peer.dat");
    };

    // Each pair in turns, the outputs compared after it.
    const bench::Comparison times = bench::Compare(transform(pieceCount), runPeer);
    RequireAgreement(folder + "ours.dat", folder + "peer.dat");
    bench::Report("file-transform", times);

    const bench::Comparison alone = bench::Compare(transform(1), runPeer);
    RequireAgreement(folder + "ours.dat", folder + "peer.dat");
    bench::Report("file-transform-1", alone);

    Cut(folder + "peer.org");
    QFile::remove(folder + "peer.dat");
    // Ours gives one file, so the pieces are joined into one within the peer's time.
    const bench::Comparison pieces = bench::Compare(transform(pieceCount), [&] {
        RunPieces(arguments, folder + "peer.org", folder + "peer.dat");
        Join(folder + "peer.dat");
    });
    RequireAgreement(folder + "ours.dat", folder + "peer.dat");
    bench::Report("file-transform-8cct", pieces);
}
