#include "platform/cp936.h"
#include "platform/escape.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "tests/support/printers.h"

#include <clocale>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Cp936, SecondBytesThatLookLikePunctuationSurvive)
{
    // printf '点乗乕亅€' | iconv -t CP936 | xxd -p
    const QByteArray bytes = QByteArray::fromHex("b5e3815c815b817c80");
    EXPECT_EQ(DecodeCp936(bytes), "点乗乕亅€");
    EXPECT_EQ(EncodeCp936(u"点乗乕亅€"), bytes);
}

TEST(Cp936, EveryCharacterEncodesToTheBytesItCameFrom)
{
    int characters = 0;
    for (int code = 0x8140; code <= 0xFEFE; ++code) {
        const QByteArray bytes = QByteArray(1, static_cast<char>(code >> 8)) + static_cast<char>(code);
        const QString text = DecodeCp936(bytes);
        if (text.size() == 1) {
            ++characters;
            ASSERT_EQ(EncodeCp936(text), bytes);
        }
    }
    EXPECT_EQ(characters, 21791 + 1894); // standard and user-defined
}

TEST(Cp936, BadInputCostsOneCharacterOnly)
{
    EXPECT_EQ(DecodeCp936("A\xB5,1\xFF\xB5"), "A\uFFFD,1\uFFFD\uFFFD");
    EXPECT_EQ(EncodeCp936(u"a😀한b"), "a??b");
}

TEST(Cp936, WidthsCountBytes)
{
    EXPECT_EQ(AlignRight("点1", 5), "  点1");
    EXPECT_EQ(AlignLeft("点1", 5), "点1  ");
    EXPECT_EQ(AlignLeft("控制点", 5), "控制点");
    EXPECT_EQ(DecodeCp936(EncodeCp936(u"控制点", 5)), "控制");
}

TEST(Numbers, IgnoreADecimalCommaLocale)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ParseNumber(u"3320113.398"), 3320113.398);
    EXPECT_EQ(FixedText(3320113.39786, 4), "3320113.3979");
    EXPECT_EQ(NumberText(38500000.1234567), "38500000.1234567");
    EXPECT_EQ(Format("{},{:.3f}", QString("点1"), -0.5), "点1,-0.500");
}

TEST(Numbers, AreReadWholeOrByTheirBeginning)
{
    struct Case {
        const char* text;
        std::optional<double> whole;
        double leading;
    };
    const Case cases[] = {
        {" +1.5e3\t", 1500, 1500}, {"-.5", -0.5, -0.5}, {"7.", 7, 7},   {"12.5m", {}, 12.5}, {"1,5", {}, 1},
        {"0x10", {}, 0},           {"", {}, 0},         {"+-1", {}, 0}, {"nan", {}, 0},      {"-inf", {}, 0},
        {"1e999", {}, 0},          {"点1", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNumber(QByteArrayView(c.text)), c.whole);
        EXPECT_EQ(ParseNumber(QString(c.text)), c.whole);
        EXPECT_EQ(LeadingNumber(QString(c.text)), c.leading);
    }
    EXPECT_EQ(LeadingInteger(u" 010.9"), 10);
    EXPECT_EQ(ParseInteger(u"10.9"), std::nullopt);
    EXPECT_EQ(ParseInteger(u"99999999999"), std::nullopt);
}

TEST(Escape, LeavesNoMarkup)
{
    EXPECT_EQ(EscapeMarkup(u"<a b=\"1\" c='2'>&\x01点"), "&lt;a b=&quot;1&quot; c=&#39;2&#39;&gt;&amp;点");
}

} // namespace
} // namespace platform
