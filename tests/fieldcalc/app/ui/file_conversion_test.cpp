#include "fieldcalc/app/ui/file_conversion.h"

#include "platform/files.h"
#include "platform/output_file.h"
#include "tests/support/sandbox.h"

namespace fieldcalc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ConversionResult ToCapitals(const QString& source, const QString& target)
{
    const auto bytes = platform::ReadFile(source);
    if (!bytes) {
        return {ConversionFault::Unreadable, source};
    }
    return ConversionResult::OfWriting(platform::WriteFile(target, bytes->toUpper()), target);
}

class FileConversionTest : public support::Sandbox {
protected:
    FileConversion conversion{{}, Beside("big"), ToCapitals, {.text = "see %1", .caption = {}}};
};

TEST_F(FileConversionTest, ConvertsTheChosenFileAndNamesTheTarget)
{
    prompts.WillCancelChooser();
    ChooseAndConvert(conversion);
    EXPECT_THAT(prompts.TakeTexts(), IsEmpty());

    prompts.WillChoose(Write("a.txt", "abc"));
    ChooseAndConvert(conversion);
    EXPECT_EQ(support::BytesOf(Path("a.big")), "ABC");
    EXPECT_THAT(prompts.TakeTexts(), ElementsAre("see " + Path("a.big")));
}

TEST_F(FileConversionTest, ABatchGoesOnAfterAFailureAndClaimsNoSuccess)
{
    ConvertAll(conversion, {Path("missing.txt"), Write("own.big", "own"), Write("b.txt", "b")});

    EXPECT_THAT(prompts.TakeTexts(),
                ElementsAre(ConversionResult(ConversionFault::Unreadable, Path("missing.txt")).Message(),
                            ConversionResult(ConversionFault::OwnSource, Path("own.big")).Message()));
    EXPECT_EQ(support::BytesOf(Path("own.big")), "own");
    EXPECT_EQ(support::BytesOf(Path("b.big")), "B");
}

} // namespace
} // namespace fieldcalc
