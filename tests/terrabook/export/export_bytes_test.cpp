#include "terrabook/export/exports.h"
#include "tests/support/time_zone.h"
#include "tests/terrabook/project/project_fixture.h"

#include <QCryptographicHash>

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
        {ExportType::Kml, "63f4c347336eec27d108ce2935d35bd570fe96ac0b6f7a044ac044b78e0af9d5"},
        {ExportType::TorvDat, "af21d9ea5064102843060126343be5823452f5ef0e841cd3a94b8d91d03af4b4"},
        {ExportType::Gpx, "fbd8a9fe980f16b8a0662c7eaf67a7d196423825e1dae850d696050839e0fbc4"},
        {ExportType::Text, "e76ab721ad0f7d7ba70b2c3edd95c1eddfa8621d87208f6971b8d3112d79378d"},
        {ExportType::Dxf, "a8d38881944112c3b9437c6aeed504458eba1736e13826cf2ce5327cbbcd9ba5"},
    };
    for (const auto& [type, digest] : files) {
        EXPECT_EQ(Digest(BytesOf(Export(type, "out"))), digest) << static_cast<int>(type);
    }
    const std::pair<ExcelOptions, std::array<const char*, 3>> workbooks[] = {
        {{},
         {"1549df9279011d5425d87e76a838fc1f218a56c0c711250c4ea284851fd00d59",
          "cca20dd4c3cb42c691afe54e7e8033323a924873f8a4c6d6facd94d392b9da32",
          "13381ed9b4b1aee152e2a3f9cc13e43ad08e1d97a9995d0e7b6f8bcb66dc5030"}},
        {{true, CoordinateForm::DegreesMinutesSeconds},
         {"fcbbd94d2aa16a4272065f9ede635fbf320ce8bea45632ba3533d70fa8247bd7",
          "48211b80011f69ffb9510f08337d662cd13a172ec9f6b833ceb026aa901b1194",
          "43e6f9a420888d06c05272249de49fc3bb0dcd86b004a6ee9d306474277bc71c"}},
        {{true, CoordinateForm::DecimalDegrees},
         {"d354a7d3d4567cdbb4a7cff3c35b41ec77521d679d18f32fd6538189b73c4d23",
          "73b56159f0b04336a5aee743bb2e7dc7da3a180ce1101106ff955f473c5f8a12",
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
