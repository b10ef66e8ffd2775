#include "cartoview/dxf_text.h"
#include "cartoview/dxf_writer.h"
#include "platform/cp936.h"
#include "tests/cartoview/layers/dxf/dxf_layer_fixture.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <QPainter>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <random>

namespace cartoview {
namespace {

using testing::ElementsAreArray;

const QStringList labels = {"a{b}c", "\\P2", "50%%d", "x^Iy", "ß", "😀pt", "控制点1", "plain"};

/// What they show when read back: all but the character beyond U+FFFF.
const QStringList shown = {"a{b}c", "\\P2", "50%%d", "x^Iy", "ß", "\uFFFDpt", "控制点1", "plain"};

// The groups 1 as written. ezdxf 0.18.1 read this file back as `shown`:
//   python3 -c 'import ezdxf, ezdxf.recover as r; doc, _ = r.readfile("labels.dxf");
//               print([t.plain_text() for t in doc.modelspace().query("MTEXT")])'
// ezdxf decodes \U+XXXX only in its recovering reader; its plain `readfile` leaves the escape as it is.
const QStringList written = {"a\\{b\\}c", "\\\\P2",     "50%{}%d", "x^ Iy",
                             "\\U+00DF",  "\\U+FFFDpt", "控制点1", "plain"};

class DxfLabelTest : public DxfLayerFixture {
protected:
    /// Writes each label on the layer "Point", 10 m high and 12 m below the one before.
    void WriteLabels(const QStringList& texts)
    {
        CDxfWriter writer(path, 0, 0, 10, 10);
        writer.WriterTableLayers(1);
        writer.AddTableLayer("Point", 1);
        writer.EndTableLayers();
        writer.WriterSectionEntities();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            writer.WriteMText("Point", 2, 98 - 12 * static_cast<double>(i), 0, 10, 1, texts[i]);
        }
        writer.EndSectionEntities();
        ASSERT_TRUE(writer.Finish());
        lostCount = writer.TextsWithLostCharacters();
    }

    [[nodiscard]] QStringList ReadByOgr() const
    {
        GDALAllRegister();
        const GDALDatasetUniquePtr dataset(GDALDataset::Open(qUtf8Printable(path), GDAL_OF_VECTOR));
        QStringList texts;
        for (const auto& feature : *dataset->GetLayer(0)) {
            texts.append(QString::fromUtf8(feature->GetFieldAsString("Text")));
        }
        return texts;
    }

    [[nodiscard]] QStringList ReadByOurReader()
    {
        QStringList texts;
        EXPECT_TRUE(LoadFile(path));
        for (const CMap_DXFTextData& text : Bucket(1).GetTextData()) {
            texts.append(text.text);
        }
        return texts;
    }

    /// The values of the groups 1 of the MTEXT entities.
    [[nodiscard]] QStringList WrittenContents() const
    {
        const QStringList lines = platform::DecodeCp936(support::BytesOf(path)).split("\r\n");
        QStringList contents;
        for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
            if (lines[i] == "  0" && lines[i + 1] == "MTEXT") {
                const qsizetype text = lines.indexOf("  1", i + 2);
                contents.append(lines.value(text + 1));
            }
        }
        return contents;
    }

    QString path = Path("labels.dxf");
    int lostCount = -1;
};

TEST_F(DxfLabelTest, EveryLabelReadsBackAsGiven)
{
    WriteLabels(labels);
    EXPECT_THAT(WrittenContents(), ElementsAreArray(written));
    EXPECT_THAT(ReadByOgr(), ElementsAreArray(shown));
    EXPECT_THAT(ReadByOurReader(), ElementsAreArray(shown));
    EXPECT_EQ(lostCount, 1);

    view.SetClientRect({0, 0, 100, 100});
    QImage picture(100, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    layer.Draw(painter);
    painter.end();
    QLabel shot;
    shot.setPixmap(QPixmap::fromImage(picture.scaled(300, 300)));
    support::Screenshot(shot, "dxf_labels_read_back");
    EXPECT_FALSE(support::BytesOf(path).contains('?'));
}

TEST_F(DxfLabelTest, AnyMixOfTheSpecialCharactersRoundTrips)
{
    const QString alphabet = u"\\{}^%%dDcpPU+0Iaß中 ;~\t"_qs;
    std::mt19937 random(936);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 12);
    QStringList texts;
    for (int i = 0; i < 300; ++i) {
        QString text;
        for (int n = length(random); n > 0; --n) {
            text += alphabet[pick(random)];
        }
        texts.append(text);
        const DxfMTextContent content = MTextContentOf(text);
        ASSERT_EQ(PlainTextOf(content.content), text) << content.content.toStdString();
        ASSERT_FALSE(content.lostCharacter);
    }
    WriteLabels(texts);
    EXPECT_THAT(ReadByOgr(), ElementsAreArray(texts));
    EXPECT_EQ(lostCount, 0);
}

// ezdxf 0.18.1 read these back as given too, through the recovering reader of the command above.
TEST_F(DxfLabelTest, LabelsOfEscapesReadBackAsGiven)
{
    const QStringList texts = {"\\\\",      "{}",    "%%%",  "^^",        "\\U+00DF",
                               "a\\U+4E2D", "end\\", "end^", "tab\tstop", "\\ß"};
    WriteLabels(texts);
    // ezdxf's recovering reader took `\\U+00DF` for a backslash and ß; the empty group keeps them apart.
    EXPECT_EQ(WrittenContents().value(4), "\\\\{}U+00DF");
    EXPECT_THAT(ReadByOgr(), ElementsAreArray(texts));
    EXPECT_THAT(ReadByOurReader(), ElementsAreArray(texts));
    EXPECT_EQ(lostCount, 0);
}

TEST_F(DxfLabelTest, FormattingOfOtherWritersIsDropped)
{
    const std::pair<QString, QString> cases[] = {
        {"{\\fSimSun|b0|i0|c134;界桩}", "界桩"},
        {"\\H2.5x;\\C1;红\\P线", "红\n线"},
        {"\\A1;\\S1^2;", "1/2"},
        {"%%c10%%P%%D", "\u230010±°"},
        {"\\U+4E2D\\u+4e2d\\U+4E2", "中\\u+4e2d\\U+4E2"},
        {"\\Lunder\\l \\~x^J", "under  x\n"},
        {"\\Hno end", "\\Hno end"},
        {"end\\", "end\\"},
        {"^", "^"},
    };
    for (const auto& [content, text] : cases) {
        EXPECT_EQ(PlainTextOf(content), text) << content.toStdString();
    }
}

TEST_F(DxfLabelTest, TextEntitiesKeepTheirBraces)
{
    Load("0 TEXT;1 a{b}c\\P;62 1;0 MTEXT;1 a\\{b\\}c;62 1");
    const auto& texts = Bucket(1).GetTextData();
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].text, "a{b}c\\P");
    EXPECT_EQ(texts[1].text, "a{b}c");
}

TEST_F(DxfLabelTest, OnlyCharactersBeyondTheBasicPlaneAreLost)
{
    const std::pair<QString, QString> cases[] = {
        {"ß€", "\\U+00DF€"},
        {u"\U0001F600\U0001F600"_qs, "\\U+FFFD\\U+FFFD"},
        {QString(QChar(0xD800)) + "x", "\\U+FFFDx"},
        {u"\uE000"_qs, u"\uE000"_qs},
    };
    for (const auto& [text, content] : cases) {
        const DxfMTextContent result = MTextContentOf(text);
        EXPECT_EQ(result.content, content);
        EXPECT_EQ(result.lostCharacter, content.contains("FFFD"));
    }
}

} // namespace
} // namespace cartoview
