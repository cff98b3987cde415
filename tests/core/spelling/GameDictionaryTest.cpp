// What each language counts as a word of the game, from the real lists on this machine.
#include "core/spelling/GameDictionary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/rules/Languages.h"

using namespace lexitile;

namespace {

struct KindCase {
    const char* name;
    const char* language;
    const char* word;  // a tile word
    std::optional<Verdict> refusal;
};

class GameDictionaryKinds : public testing::TestWithParam<KindCase> {};

TEST_P(GameDictionaryKinds, RefusesWhatIsNoWord) {
    const KindCase& c = GetParam();
    const Language& language = LanguageOf(c.language);
    if (!std::filesystem::exists(std::string(language.wordLists.front())))
        GTEST_SKIP() << language.wordLists.front() << " is not installed";
    // Each language's lists are read once for the whole table.
    static std::string read;
    static GameDictionary dictionary;
    if (read != c.language) {
        dictionary.read(language);
        read = c.language;
    }
    EXPECT_EQ(dictionary.refusal(c.word), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    , GameDictionaryKinds,
    testing::Values(
        // English: SCOWL's words up to size 70 and nothing else.
        KindCase{"EnglishWord", "en_US", "tonic", std::nullopt},
        KindCase{"EnglishAmericanWord", "en_US", "color", std::nullopt},
        KindCase{"EnglishBritishWordInAmerica", "en_US", "colour", Verdict::NotAWord},
        KindCase{"EnglishAbbreviation", "en_US", "ctn", Verdict::Abbreviation},
        KindCase{"EnglishAbbreviationAtSize70", "en_US", "constr", Verdict::Abbreviation},
        KindCase{"EnglishName", "en_US", "scott", Verdict::ProperName},
        KindCase{"EnglishCapitalised", "en_US", "stoic", std::nullopt},
        KindCase{"EnglishUnknown", "en_US", "cnot", Verdict::NotAWord},
        KindCase{"EnglishCrudeIsStillAWord", "en_US", "tits", std::nullopt},
        KindCase{"BritishWord", "en_GB", "colour", std::nullopt},
        // German: capitals alone make an abbreviation; a capital first letter is a noun.
        KindCase{"GermanAbbreviation", "de", "ard", Verdict::Abbreviation},
        KindCase{"GermanNoun", "de", "tisch", std::nullopt},
        KindCase{"GermanNameIsANoun", "de", "bernd", std::nullopt},
        KindCase{"GermanUnlisted", "de", "arteisen", std::nullopt},
        // Dutch and Polish: a capital first letter alone makes a name.
        KindCase{"DutchName", "nl", "amsterdam", Verdict::ProperName},
        KindCase{"DutchAbbreviation", "nl", "nato", Verdict::Abbreviation},
        KindCase{"DutchNameAlsoAWord", "nl", "jan", std::nullopt},
        KindCase{"PolishName", "pl", "warszawa", Verdict::ProperName}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
