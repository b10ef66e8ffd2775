// A million BLH lines to xy with seven parameters, against cct running the same pipeline.

#include "fieldcalc/transform/file_transform.h"
#include "bench/harness.h"
#include "fieldcalc/engine/workspace.h"
#include "platform/environment.h"
#include "platform/format.h"
#include "platform/lines.h"
#include "platform/output_file.h"
#include "tests/fieldcalc/transform/site_job.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <random>

namespace {

using namespace fieldcalc;

constexpr int lineCount = 1'000'000;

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

    const bench::Measurement ours = bench::Measure([&] {
        const FileTransformResult result = TransformFile(workspace, folder + "ours.org", folder + "ours.dat");
        bench::Require(result.outcome == FileTransformResult::Outcome::Written, "the transform");
    });
    const QStringList arguments =
        QStringList{"-d", "4", "-t", "0"} + QString::fromStdString(site::wgs84ToGrid).split(u' ');
    const bench::Measurement peer = bench::Measure(
        [&] { bench::RunProgram("cct", arguments + QStringList{folder + "peer.org"}, folder + "peer.dat"); });

    RequireAgreement(folder + "ours.dat", folder + "peer.dat");
    bench::Report("file-transform", ours, peer);
}
