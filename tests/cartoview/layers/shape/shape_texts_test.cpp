#include "cartoview/layers/shape/feature_file.h"
#include "platform/cp936.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>
#include <ogrsf_frmts.h>

#include <array>
#include <vector>

namespace cartoview {
namespace {

/// Standard characters, the user-defined areas, the euro sign, bytes that begin no character, a pair cut
/// by the end of the field and second bytes that look like ASCII.
const std::vector<QByteArray> storedTexts{"\xB0\xA1"
                                          "ab",
                                          "\xAA\xA1x",
                                          "\x80y",
                                          "\xFFz",
                                          "q\x81",
                                          "\x81 w",
                                          "\xA2\xE3",
                                          "\xA1\x40",
                                          "\xFE\xFE",
                                          "\xA6\xD9",
                                          "\x81\x7F",
                                          "\xA8\xBF",
                                          "\xB5,1\xB5",
                                          "\xC2\xB7\\"};

/// A dBASE table of one text column whose name and values are these bytes as they stand, under the
/// language mark `languageMark`.
QByteArray DbaseTable(const QByteArray& name, const std::vector<QByteArray>& values, char languageMark)
{
    constexpr int width = 10;
    constexpr int headerSize = 32 + 32 + 1;
    QByteArray table(32, '\0');
    table[0] = 3;
    table[1] = 126;
    table[2] = 1;
    table[3] = 1;
    const auto putNumber = [&](int offset, unsigned number, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) {
            table[offset + byte] = static_cast<char>(number >> (8 * byte));
        }
    };
    putNumber(4, static_cast<unsigned>(values.size()), 4);
    putNumber(8, headerSize, 2);
    putNumber(10, 1 + width, 2);
    table[29] = languageMark;
    QByteArray field = name.leftJustified(11, '\0', true) + 'C' + QByteArray(4, '\0');
    field += static_cast<char>(width);
    field += QByteArray(15, '\0');
    table += field + '\r';
    for (const QByteArray& value : values) {
        table += ' ' + value.leftJustified(width, ' ', true);
    }
    return table + '\x1A';
}

struct Texts {
    QString name;
    std::vector<QString> values{};
};

/// As the file was read when GDAL recoded its texts into UTF-8, from code page 936 unless the .cpg names
/// another: where GDAL cannot recode the field names, it leaves every text as it is stored.
Texts RecodedByGdal(const QString& path, bool hasCpg)
{
    const std::array<const char*, 2> options{hasCpg ? nullptr : "ENCODING=CP936", nullptr};
    const GDALDatasetUniquePtr dataset(
        GDALDataset::Open(path.toUtf8().constData(), GDAL_OF_VECTOR, nullptr, options.data()));
    OGRLayer& layer = *dataset->GetLayer(0);
    const bool isUtf8 = layer.TestCapability(OLCStringsAsUTF8) != 0;
    const auto decode = [&](const char* text) {
        return isUtf8 ? QString::fromUtf8(text) : platform::DecodeCp936(text);
    };
    Texts texts{decode(layer.GetLayerDefn()->GetFieldDefn(0)->GetNameRef())};
    while (const OGRFeatureUniquePtr feature{layer.GetNextFeature()}) {
        texts.values.push_back(decode(feature->GetFieldAsString(0)));
    }
    return texts;
}

Texts ReadByUs(const QString& path)
{
    const std::unique_ptr<FeatureFile> file = FeatureFile::Open(path);
    Texts texts{file->FieldName(0)};
    file->ForEachFeature({.geometry = false, .field = 0}, [&](const OGRFeature& feature) {
        texts.values.push_back(file->FieldText(feature, 0));
        return true;
    });
    return texts;
}

class ShapeTexts : public support::Sandbox {};

// Files written before the texts were decoded here must show and colour their features as they did.
TEST_F(ShapeTexts, ReadAsGdalRecodedThem)
{
    GDALAllRegister();
    struct Case {
        QByteArray fieldName;
        char languageMark;
        QByteArray cpg; ///< empty for none
    };
    const QByteArray name = "\xC3\xFB\xB3\xC6";                                // 名称
    const QByteArray cutName = "\xB5\xD8\xBF\xE9\xC3\xFB\xB3\xC6\xB1\xE0\xBA"; // 地块名称编, and half of 号
    const QByteArray userDefinedName = "\xC3\xFB\xAA\xA1";
    for (const auto& [fieldName, languageMark, cpg] :
         {Case{name, 0x4D, {}}, Case{name, 0x57, {}}, Case{cutName, 0x00, {}}, Case{name, 0x57, "936"},
          Case{name, 0x4D, "UTF-8"}, Case{userDefinedName, 0x57, {}}, Case{"\xFF", 0x4D, {}},
          Case{userDefinedName, 0x57, "936"}}) {
        SCOPED_TRACE(testing::Message() << "field name " << fieldName.toHex().data() << ", language mark "
                                        << int(languageMark) << ", .cpg " << cpg.data());
        const QString path = Write("texts.dbf", DbaseTable(fieldName, storedTexts, languageMark));
        QFile::remove(Path("texts.cpg"));
        if (!cpg.isEmpty()) {
            Write("texts.cpg", cpg);
        }
        const Texts judged = RecodedByGdal(path, !cpg.isEmpty());
        const Texts read = ReadByUs(path);
        EXPECT_EQ(read.name, judged.name);
        EXPECT_EQ(read.values, judged.values);
        ASSERT_EQ(judged.values.size(), storedTexts.size());
    }
}

} // namespace
} // namespace cartoview
