#include "fieldcalc/app/ui/language_setting.h"

#include "platform/environment.h"

namespace fieldcalc {
namespace {

constexpr char languageKey[] = "LanguateID/value";
constexpr int englishId = 1033;
constexpr int chineseId = 2052;

QSettings Profile()
{
    return platform::OpenProfile("FieldCalc", "FieldCalc");
}

} // namespace

platform::Language StoredLanguage()
{
    const bool english = Profile().value(languageKey).toInt() == englishId;
    return english ? platform::Language::English : platform::Language::Chinese;
}

void StoreLanguage(platform::Language language)
{
    Profile().setValue(languageKey, language == platform::Language::English ? englishId : chineseId);
}

} // namespace fieldcalc
