// The game in other languages, against the real dictionaries and word lists: a typed answer
// becomes the language's tiles (its own letters kept, other accents folded), the grid's rules
// count tiles, and the dictionary is asked about the real spellings of those tiles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/possible/PossibleWords.h"
#include "core/possible/Richness.h"
#include "core/rules/Languages.h"
#include "core/rules/Points.h"
#include "core/rules/Tiles.h"
#include "core/rules/Verdict.h"
#include "core/spelling/LanguageSpeller.h"
#include "core/text/LetterCase.h"
#include "core/text/Utf8.h"
#include "core/wordlists/LanguageWordList.h"
#include "engines/LanguageSwitch.h"
#include "engines/NuspellEngine.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

// One dictionary and its spellings a language, loaded once: loading takes a while.
struct Checker {
    NuspellEngine dictionary;
    LanguageSpeller speller{dictionary};
    explicit Checker(const Language& language) {
        dictionary.useDictionary(language.dictionary);
        speller.setLanguage(language);
    }
};

LanguageSpeller& SpellerOf(const Language& language) {
    static std::map<std::string_view, std::unique_ptr<Checker>> checkers;
    auto& checker = checkers[language.code];
    if (!checker)
        checker = std::make_unique<Checker>(language);
    return checker->speller;
}

// A list entry is shown as the language writes it: the one spelling its word list has for the
// tiles, never before the lists are read, and the tiles where they are a word as they stand.
TEST(WrittenAs, TheLanguagesOneSpellingOfTheTiles) {
    const Language& french = LanguageOf("fr");
    if (!std::filesystem::exists(std::string(french.wordLists.front())))
        GTEST_SKIP() << "wfrench is not installed";
    NuspellEngine dictionary;
    dictionary.useDictionary(french.dictionary);
    LanguageSpeller speller(dictionary);
    speller.setLanguage(french);
    EXPECT_EQ(speller.writtenAs("dechaumer"), "dechaumer");  // nothing read yet
    ASSERT_TRUE(speller.load());
    EXPECT_EQ(speller.writtenAs("dechaumer"), "d\u00E9chaumer");
    EXPECT_EQ(speller.writtenAs("marche"), "marche");  // a word as it stands, and marché
    EXPECT_EQ(speller.writtenAs("xqzwvkjpb"), "xqzwvkjpb");
    speller.setLanguage(UsEnglish());
    EXPECT_EQ(speller.writtenAs("dechaumer"), "dechaumer");
}

struct LanguageCase {
    const char* name;
    const char* language;
    const char* grid;                // nine tiles, the fifth in the middle
    const char* typed;               // as the player sent it
    const char* tiles;               // the tile word the game reads
    std::optional<Verdict> verdict;  // Accepted, Misspelled, or the rule broken
    int points;
};

class InALanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(InALanguage, TheAnswerIsReadAsTilesJudgedAndScored) {
    const LanguageCase& c = GetParam();
    const Language& language = LanguageOf(c.language);
    ASSERT_EQ(language.code, c.language);
    EXPECT_THAT(TileWords(c.typed, 3, language.tiles), ElementsAre(c.tiles));
    const TileSupply supply = TileSupply::FromTiles(c.grid, language.tiles);
    const std::optional<Verdict> broken = BrokenRule(supply, c.tiles);
    if (*c.verdict == Verdict::Accepted || *c.verdict == Verdict::Misspelled) {
        ASSERT_EQ(broken, std::nullopt);
        // The round asks about the spelling typed too, when it is not the tiles themselves.
        SpellEngine::TypedSpellingsOf typed;
        for (const TypedWord& word : TypedSpellings(c.typed, language.tiles))
            typed[word.tiles].push_back(word.typed);
        LanguageSpeller& speller = SpellerOf(language);
        speller.setTypedSpellings(typed);
        EXPECT_EQ(speller.check(c.tiles), *c.verdict == Verdict::Accepted);
        speller.setTypedSpellings({});
        if (*c.verdict == Verdict::Accepted) {
            const std::string nine = ToSmallLetters(language.tiles.fold(c.grid));
            EXPECT_EQ(WordPoints(c.tiles, nine), c.points);
        }
    } else {
        EXPECT_EQ(broken, c.verdict);
    }
}

// Ä Ö Ü Ñ Ł Ó Å in UTF-8 escapes, so the table reads the same in any editor.
INSTANTIATE_TEST_SUITE_P(
    , InALanguage,
    testing::Values(
        // German: ß is two tiles; a noun typed in small letters counts; Ä is a tile, not AE.
        LanguageCase{"GermanSharpSIsTwoTiles", "de", "STRASSEAN", "Stra\u00DFe!", "strasse",
                     Verdict::Accepted, 7},
        LanguageCase{"GermanNounInSmallLetters", "de", "\u00C4RZTENSTA", "\u00E4rzte", "\u00E4rzte",
                     Verdict::Accepted, 5},
        LanguageCase{"GermanNounInCapitals", "de", "\u00C4RZTENSTA", "\u00C4RZTE", "\u00E4rzte",
                     Verdict::Accepted, 5},
        LanguageCase{"GermanAeIsNoUmlaut", "de", "\u00C4RZTENSTA", "Aerzte", "aerzte",
                     Verdict::LetterSupply, 0},
        LanguageCase{"GermanMadeUpWord", "de", "\u00C4RZTENSTA", "zerst\u00E4", "zerst\u00E4",
                     Verdict::Misspelled, 0},
        // The capital sharp s is ß: FUẞ is the tiles FUSS, and Fuß to the dictionary.
        LanguageCase{"GermanCapitalSharpS", "de", "EFUSSMANN", "FU\u1E9E", "fuss",
                     Verdict::Accepted, 4},
        LanguageCase{"GermanCapitalSharpSInAWord", "de", "EFUSSMANN", "MA\u1E9E", "mass",
                     Verdict::Accepted, 4},
        // Asked in small letters and with a capital first letter, never in all capitals: the
        // dictionary holds abbreviations in capitals.
        LanguageCase{"GermanAbbreviationIsNoWord", "de", "ARDUSBSEN", "USA", "usa",
                     Verdict::Misspelled, 0},
        LanguageCase{"GermanAbbreviationTypedInCapitals", "de", "ARDUSBSEN", "SUSE", "suse",
                     Verdict::Misspelled, 0},
        // French: accents fold; a word the dictionary knows only with its accents counts.
        LanguageCase{"FrenchOnlyThroughItsAccents", "fr", "ELEPHANTS", "elephant", "elephant",
                     Verdict::Accepted, 8},
        LanguageCase{"FrenchNineLetterWordInCapitals", "fr", "ELEPHANTS", "\u00C9L\u00C9PHANTS",
                     "elephants", Verdict::Accepted, 20},
        LanguageCase{"FrenchWithoutTheMiddleLetter", "fr", "ELEPHANTS", "plante", "plante",
                     Verdict::MiddleLetter, 0},
        // Spanish: Ñ is its own tile, other accents fold.
        LanguageCase{"SpanishEnyeAndAFoldedAccent", "es", "CA\u00D1ONESIN", "ca\u00F1\u00F3n",
                     "ca\u00F1on", Verdict::Accepted, 5},
        LanguageCase{"SpanishNIsNotEnye", "es", "CA\u00D1ONESIN", "canon", "canon",
                     Verdict::Accepted, 5},
        // "bebíamos" is in no word list: only the spelling typed tells the dictionary.
        LanguageCase{"SpanishAccentOnlyTheTypedSpellingHas", "es", "BEBIAMOSR", "beb\u00EDamos",
                     "bebiamos", Verdict::Accepted, 8},
        LanguageCase{"SpanishTheSameWordTypedWithoutItsAccent", "es", "BEBIAMOSR", "bebiamos",
                     "bebiamos", Verdict::Misspelled, 0},
        LanguageCase{"SpanishEnyeTwiceIsTooMany", "es", "CA\u00D1ONESIN", "ni\u00F1o\u00F1",
                     "ni\u00F1o\u00F1", Verdict::LetterSupply, 0},
        // Polish: Ł and Ó are tiles of their own; L and O are other tiles.
        LanguageCase{"PolishOwnLetters", "pl", "\u0141\u00D3DKAMISZ", "\u0141\u00F3dka",
                     "\u0142\u00F3dka", Verdict::Accepted, 5},
        LanguageCase{"PolishPlainLettersAreOtherTiles", "pl", "\u0141\u00D3DKAMISZ", "lodka",
                     "lodka", Verdict::LetterSupply, 0},
        // A letter sent as its plain letter and a combining accent is one letter.
        LanguageCase{"PolishDecomposedLettersAreWhole", "pl", "GIN\u0118\u0141AZOS",
                     "gine\u0328\u0142a", "gin\u0119\u0142a", Verdict::Accepted, 6},
        LanguageCase{"PolishDecomposedCapitals", "pl", "\u0141\u00D3DKAMISZ", "\u0141O\u0301DKA",
                     "\u0142\u00F3dka", Verdict::Accepted, 5},
        // A character the chat could not read keeps its word whole: never the word "kas".
        LanguageCase{"PolishUnreadableByteKeepsItsWord", "pl", "KARSS\u0104ZYN", "kas\uFFFD",
                     "kas\uFFFD", Verdict::LetterSupply, 0},
        // Swedish: Å Ä Ö are tiles.
        LanguageCase{"SwedishOwnLetter", "sv", "SJ\u00D6ARNAST", "sj\u00F6ar", "sj\u00F6ar",
                     Verdict::Accepted, 5},
        LanguageCase{"SwedishPlainOIsAnotherTile", "sv", "SJ\u00D6ARNAST", "sjoar", "sjoar",
                     Verdict::LetterSupply, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Languages, EachHasItsOwnFilesAndEnglishKeepsTheClassicOnes) {
    EXPECT_EQ(Languages().size(), kLanguageCount);
    EXPECT_EQ(&LanguageOf("en_US"), &UsEnglish());
    EXPECT_EQ(&LanguageOf("klingon"), &UsEnglish());
    EXPECT_TRUE(LanguageOf("en_GB").isEnglish());
    EXPECT_EQ(LanguageOf("de").suffix, "-de");
    // A tile is always one character, and a grid shows it in capitals.
    for (const Language& language : Languages()) {
        for (const char32_t own : language.tiles.own()) {
            std::string small;
            AppendUtf8(small, own);
            const int index = language.tiles.index(own);
            EXPECT_GE(index, 26) << language.code;
            EXPECT_EQ(language.tiles.letter(index), own) << language.code;
            const std::string capital = ToCapitals(small);
            EXPECT_NE(capital, small) << language.code;
            EXPECT_EQ(TileWords(capital + capital + capital, 3, language.tiles),
                      std::vector<std::string>{small + small + small})
                << language.code;
        }
    }
}

// The Swedish system list is ISO-8859-1: its words still reach what a grid holds whole.
TEST(Languages, TheSwedishListIsReadInItsOwnEncoding) {
    const Language& swedish = LanguageOf("sv");
    PossibleWords possible(LanguageSwitch::SourcesOf(swedish, {}));
    ASSERT_EQ(possible.waitReady(), PossibleWords::State::Ready);
    EXPECT_TRUE(possible.index()->contains("sj\u00F6ar"));
    const auto solved = possible.solve("SJ\u00D6ARNAST", "sj\u00F6arnast", &SpellerOf(swedish));
    ASSERT_TRUE(solved);
    EXPECT_THAT(solved->words, testing::Contains("sj\u00F6ar"));
    EXPECT_THAT(solved->words, testing::Not(testing::Contains("sjoar")));
}

// A made list keeps the nine-tile words the dictionary accepts, as tiles, and nothing else.
TEST(Languages, AMadeListHoldsTheDictionarysNineTileWords) {
    test::TempFolder folder;
    const auto file = folder.path() / "swedish";
    // ISO-8859-1, as the system's Swedish list is.
    std::ofstream(file, std::ios::binary) << "f\xF6nstrets\n"  // accepted
                                             "sj\xF6mannen\n"  // accepted
                                             "Stockholm\n"     // a name
                                             "UNESCOXYZ\n"     // an abbreviation
                                             "sj\xF6-manne\n"  // a hyphen
                                             "qqqqqqqqq\n"     // no word
                                             "f\xF6nster\n";   // too short
    Language swedish = LanguageOf("sv");
    const std::string path = file.string();
    swedish.wordLists = {path};
    NuspellEngine dictionary;
    dictionary.useDictionary(swedish.dictionary);
    std::atomic<bool> cancel = false;
    int last = -1;
    const auto made =
        MakeLanguageWordList(swedish, dictionary, cancel, [&](int percent) { last = percent; });
    ASSERT_TRUE(made);
    EXPECT_THAT(*made, ElementsAre("f\u00F6nstrets", "sj\u00F6mannen"));
    EXPECT_EQ(last, 100);
    cancel = true;
    EXPECT_EQ(MakeLanguageWordList(swedish, dictionary, cancel, [](int) {}), std::nullopt);
}

// Where the dictionary tells its lemmas apart (Polish: its stems, in ISO-8859-2), a long list
// is made of them when there are enough: never of a word's other forms (a vocative, the case
// of a place's adjective). Too few lemmas change nothing.
TEST(Languages, ALongListPrefersTheDictionarysLemmas) {
    test::TempFolder folder;
    const auto words = folder.path() / "polish";
    // Lemmas and other forms, in the system list's UTF-8.
    std::ofstream(words, std::ios::binary) << "\u017Ceglarska\n"
                                              "\u017Ceglarsk\u0105\n"
                                              "\u017Ceglarzom\n"
                                              "gwiazdami\n";
    const auto stems = folder.path() / "pl_PL.dic";
    // The stems, with their flags, in ISO-8859-2: Ż is 0xAF, ą 0xB1. A name is no lemma.
    std::ofstream(stems, std::ios::binary) << "4\n"
                                              "\xAF"
                                              "eglarsk\xB1/XYZ\n"
                                              "gwiazdami/Q\n"
                                              "\xAF"
                                              "eglarzom/Q\n"
                                              "kot/AB\n";
    Language polish = LanguageOf("pl");
    const std::string list = words.string();
    const std::string lemmas = stems.string();
    polish.wordLists = {list};
    polish.lemmas = lemmas;
    struct AcceptsAll : SpellEngine {
        bool load() override { return true; }
        bool check(std::string_view) override { return true; }
    } everything;
    std::atomic<bool> cancel = false;
    const auto made = MakeLanguageWordList(
        polish, everything, cancel, [](int) {}, {}, 2);
    ASSERT_TRUE(made);
    EXPECT_THAT(*made, ElementsAre("gwiazdami", "\u017Ceglarsk\u0105"));
    // Room for three, but only two lemmas: the list is made as before.
    const auto longer = MakeLanguageWordList(
        polish, everything, cancel, [](int) {}, {}, 3);
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->size(), 3u);
    EXPECT_TRUE(LanguageOf("de").lemmas.empty());
}

// A list longer than it may be keeps its richer words: those whose tiles spell the most words
// of the language's lists, in the list's order.
TEST(Languages, ALongListKeepsTheWordsWhoseGridsSpellTheMost) {
    test::TempFolder folder;
    const auto file = folder.path() / "english";
    // Of three nine-letter words, "sprinkles" spells most of the shorter words below.
    std::ofstream(file) << "abandoned\nsprinkles\ncountless\n"
                           "pink\nsink\nslink\nprinks\nspines\nlinks\nkiln\nskin\n"
                           "ton\n";
    Language english = UsEnglish();
    const std::string path = file.string();
    english.wordLists = {path};
    NuspellEngine dictionary;
    dictionary.useDictionary(english.dictionary);
    std::atomic<bool> cancel = false;
    CandidateIndex index(english.tiles);
    const auto made = MakeLanguageWordList(
        english, dictionary, cancel, [](int) {}, RichnessFrom(index), 2);
    ASSERT_TRUE(made);
    // "abandoned" spells no other word; the two richer stay in alphabetical order.
    EXPECT_THAT(*made, ElementsAre("countless", "sprinkles"));
    // Without the solver, evenly: the first of each half.
    EXPECT_THAT(*MakeLanguageWordList(
                    english, dictionary, cancel, [](int) {}, {}, 2),
                ElementsAre("abandoned", "countless"));
}

}  // namespace
