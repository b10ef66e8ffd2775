#include "terrabook/export/exports.h"
#include "tests/support/time_zone.h"
#include "tests/terrabook/project/project_fixture.h"

#include <QCryptographicHash>

#include <cmath>

#include <cpl_vsi.h>

namespace terrabook {
namespace {

using namespace support;

/// A place on a winding walk, by arithmetic alone, so that every machine makes the same.
Fix Step(int step)
{
    const int wobble = step * 7919 % 1000 - 500;
    return {.latitude = 30.5 + step * 1.234567e-5 + wobble * 3.1e-7,
            .longitude = 114.3 + step * 9.87654e-6 - wobble * 2.7e-7,
            .height = static_cast<float>(wobble) / 16.0F - 3.3F,
            .time = surveyDay + step * 7,
            .pdop = 1.0F + static_cast<float>(step % 17) / 8.0F,
            .accuracy = static_cast<float>(step % 23) / 64.0F,
            .satellites = 4 + step % 13};
}

std::vector<Fix> Steps(int first, int count)
{
    std::vector<Fix> fixes;
    for (int step = first; step < first + count; ++step) {
        fixes.push_back(Step(step));
    }
    return fixes;
}

/// The SHA-256 of the bytes, in hexadecimal.
QByteArray Digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray Member(const QString& archive, const char* name)
{
    const std::string path = fmt::format("/vsizip/{}/{}", archive.toStdString(), name);
    GByte* bytes = nullptr;
    vsi_l_offset size = 0;
    if (!VSIIngestFile(nullptr, path.c_str(), &bytes, &size, -1)) {
        return {};
    }
    QByteArray member(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    VSIFree(bytes);
    return member;
}

class ExportBytesTest : public ProjectFixture {
protected:
    ExportBytesTest()
    {
        std::vector<Feature> features;
        for (int i = 0; i < 400; ++i) {
            const QString names[] = {"测点{}", "=1+{}", "a{{b}}\\P{}", "50%%d^I{}", "<&\">{}", " {} "};
            features.push_back(
                PointFeature(QString::fromStdString(fmt::format(fmt::runtime(names[i % 6].toStdString()), i)),
                             Step(i * 3)));
        }
        // Values of both signs, tiny and large ones, and ties at the decimals that the exports print: a
        // binary fraction of d + 1 places ends in 5 at the place after the d-th decimal.
        constexpr float edges[] = {0.25F,   -0.25F, 0.03125F, -0.03125F,  0.0625F,
                                   0.1875F, -1e-6F, 1e-7F,    8848.8125F, -431.0625F};
        std::vector<Fix> edgeFixes;
        for (const float value : edges) {
            Fix fix = Step(static_cast<int>(edgeFixes.size()));
            fix.latitude = 30.5 + 1.0 / 256 * static_cast<double>(edgeFixes.size() + 1);
            fix.longitude = 114.25 + 1.0 / 8192 - 1.0 / 512 * static_cast<double>(edgeFixes.size());
            fix.height = value;
            fix.pdop = std::abs(value);
            fix.accuracy = std::abs(value);
            edgeFixes.push_back(fix);
            features.push_back(PointFeature(QString("边%1").arg(edgeFixes.size()), fix));
        }
        features.push_back(LineFeature("边线", edgeFixes));
        for (int i = 0; i < 30; ++i) {
            features.push_back(LineFeature(QString("测线%1").arg(i), Steps(i * 50, 1 + i * 3)));
            features.push_back(SurfaceFeature(QString("地块%1").arg(i), Steps(i * 40 + 7, 3 + i * 2)));
        }
        Open(features);
        EXPECT_TRUE(project.LoadTrackFile(Write("t.trk", TrackFileBytes({"巡线", Steps(0, 900)}))));
    }

    QString Export(ExportType type, const QString& name, const ExcelOptions& options = {})
    {
        EXPECT_TRUE(WriteExport(project, Path(name), type, options, status).written);
        return Path(name);
    }

    const ScopedTimeZone zone{ScopedTimeZone::beijing};
};

// The digests of the exports as they were before they were made faster, with the Excel cells as numbers.
TEST_F(ExportBytesTest, ExportsAreByteForByteAsBefore)
{
    const std::pair<ExportType, const char*> files[] = {
        {ExportType::Kml, "7b736b48d0da94b318cb9c183a68eec7e9302720d037cc65542690f6f1ee59e8"},
        {ExportType::TorvDat, "ac583c528deb6ee23b2e8021874b6ebb05f4ee09b9e7d1e94d522a9811452b7a"},
        {ExportType::Gpx, "becabbf286ca4e16c56351cfd46faa366dfea1e42bb01c8e2ead4c17c8cd8dac"},
        {ExportType::Text, "5eb21eb8b0ac3aa0a0912950ad7f26e0b6056fb3258df463fe9b94985ce2c6dc"},
        {ExportType::Dxf, "025fa100f04ce97c2228c885094ba4f1f240d96c232dbeef0a7fcf9675ae74ff"},
    };
    for (const auto& [type, digest] : files) {
        EXPECT_EQ(Digest(BytesOf(Export(type, "out"))), digest) << static_cast<int>(type);
    }
    const std::pair<ExcelOptions, std::array<const char*, 3>> workbooks[] = {
        {{},
         {"1decdb864c50c0326ee62cc9340d7ebe68387b6a0c55319f64f1af4d4aaa2322",
          "49870507fa7f475511304406d33edc4e2628137a810977459c82631c0141eef3",
          "13381ed9b4b1aee152e2a3f9cc13e43ad08e1d97a9995d0e7b6f8bcb66dc5030"}},
        {{true, CoordinateForm::DegreesMinutesSeconds},
         {"f80b8f2ff68b2e046ea5c7c35ac7f0d3de9c2cd52e7abbd7cb570bb2a9860426",
          "e958ca8d38af0aa46267559e99c7f0a13e31174220449bef93a7945506370a1c",
          "43e6f9a420888d06c05272249de49fc3bb0dcd86b004a6ee9d306474277bc71c"}},
        {{true, CoordinateForm::DecimalDegrees},
         {"ba7bbed3086a008aa4425b8ac7f87a09b360e7ef1f41b947590f1a3404c19390",
          "7d4a8d853fb919a54d5c1879b2d92383ba55c925f9983909f734ea84148c14c6",
          "9ab76949fac9151999f9a8549c5b313c5994771fa8cc18ca56a0af440dc8cc81"}},
    };
    for (const auto& [options, digests] : workbooks) {
        const QString path = Export(ExportType::Excel, "out.xlsx", options);
        for (int sheet = 0; sheet < 3; ++sheet) {
            const std::string member = fmt::format("xl/worksheets/sheet{}.xml", sheet + 1);
            EXPECT_EQ(Digest(Member(path, member.c_str())), digests[sheet]) << member;
        }
    }
}

} // namespace
} // namespace terrabook
