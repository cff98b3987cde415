/*
 * Tests NuspellEngine in three areas: how variantForLocale maps LC_ALL, LC_MESSAGES and LANG to
 * en_GB or en_US, which dictionary load picks from its folders, and how check judges spelling,
 * case, apostrophes and letters beyond ASCII. The spelling tests use shared engines loaded from
 * the system folders. The loading tests copy .aff and .dic pairs into a temporary folder, so each
 * engine sees only the files the test puts there. An engine loads once, and both success and
 * failure stay fixed for the rest of its life.
 */
#include "engines/NuspellEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "support/Dictionaries.h"
#include "support/TempFolder.h"

using namespace lexitile;
namespace fs = std::filesystem;

namespace {

// copyDictionary reads from here, so the loading tests need the en_GB and en_US files installed in
// this folder.
const fs::path kSystemDictionaries = "/usr/share/hunspell";

// Loaded once for the whole suite from the system's folders, as the program loads them.
NuspellEngine& systemEngine(const std::string& variant) {
    // Any variant other than "en_GB" gets the American engine.
    return variant == "en_GB" ? test::BritishDictionary() : test::AmericanDictionary();
}

void copyDictionary(const std::string& name, const test::TempFolder& to) {
    // copy_file with its default options throws if a source is missing or the target already
    // exists, so a missing system dictionary fails the test.
    for (const char* ext : {".aff", ".dic"}) {
        fs::copy_file(kSystemDictionaries / (name + ext), to / (name + ext));
    }
}

// A null field means the variable is unset, and variant is the expected result.
struct LocaleCase {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* variant;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    // Null prints as "(unset)", so failure output tells an unset variable from an empty one.
    const auto show = [](const char* value) { return value ? value : "(unset)"; };
    *out << "LC_ALL=" << show(c.lcAll) << " LC_MESSAGES=" << show(c.lcMessages)
         << " LANG=" << show(c.lang);
}

class NuspellEngineLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(NuspellEngineLocale, ChoosesTheVariant) {
    const LocaleCase& c = GetParam();
    // The three values go straight to the static variantForLocale, so these cases never touch the
    // real environment.
    EXPECT_EQ(NuspellEngine::variantForLocale(c.lcAll, c.lcMessages, c.lang), c.variant);
}

// Only GB, AU, NZ, IE and ZA with language en give en_GB, and the territory must end at the
// string's end, '.' or '@', so "en_GBX" and "fr_GB.UTF-8" fall to en_US. "C" in LC_ALL still
// decides, giving en_US.
INSTANTIATE_TEST_SUITE_P(, NuspellEngineLocale,
                         testing::Values(
                             // the British-spelling territories, whatever the codeset or modifier
                             LocaleCase{nullptr, nullptr, "en_GB.UTF-8", "en_GB"},
                             LocaleCase{nullptr, nullptr, "en_GB", "en_GB"},
                             LocaleCase{nullptr, nullptr, "en_AU.UTF-8", "en_GB"},
                             LocaleCase{nullptr, nullptr, "en_NZ.utf8", "en_GB"},
                             LocaleCase{nullptr, nullptr, "en_IE@euro", "en_GB"},
                             LocaleCase{nullptr, nullptr, "en_ZA.ISO-8859-1", "en_GB"},
                             // everything else is American
                             LocaleCase{nullptr, nullptr, "en_US.UTF-8", "en_US"},
                             LocaleCase{nullptr, nullptr, "en_CA.UTF-8", "en_US"},
                             LocaleCase{nullptr, nullptr, "en_IN", "en_US"},
                             LocaleCase{nullptr, nullptr, "C", "en_US"},
                             LocaleCase{nullptr, nullptr, "C.UTF-8", "en_US"},
                             LocaleCase{nullptr, nullptr, "de_DE.UTF-8", "en_US"},
                             LocaleCase{nullptr, nullptr, "fr_GB.UTF-8", "en_US"},
                             LocaleCase{nullptr, nullptr, "en", "en_US"},
                             LocaleCase{nullptr, nullptr, "en_GBX", "en_US"},
                             LocaleCase{nullptr, nullptr, nullptr, "en_US"},
                             LocaleCase{"", "", "", "en_US"},
                             // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset
                             LocaleCase{"en_US.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8", "en_US"},
                             LocaleCase{"C", "en_GB.UTF-8", "en_GB.UTF-8", "en_US"},
                             LocaleCase{"en_GB.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "en_GB"},
                             LocaleCase{nullptr, "en_AU.UTF-8", "en_US.UTF-8", "en_GB"},
                             LocaleCase{"", "en_AU.UTF-8", "en_US.UTF-8", "en_GB"},
                             LocaleCase{"", "", "en_NZ.UTF-8", "en_GB"},
                             LocaleCase{nullptr, "en_US.UTF-8", "en_GB.UTF-8", "en_US"}));

// The default engine asks the environment; LC_ALL alone decides when set.
TEST(NuspellEngine, DefaultEngineFollowsTheHostLocale) {
    const char* old = std::getenv("LC_ALL");
    // The value is copied out before setenv, which may overwrite the string getenv pointed to, so
    // it can be restored afterwards.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    for (const char* variant : {"en_GB", "en_US"}) {
        ::setenv("LC_ALL", (std::string(variant) + ".UTF-8").c_str(), 1);
        // A default-built engine reads the locale itself when loading; both system dictionaries
        // must be installed for load to succeed in each pass.
        NuspellEngine engine;
        EXPECT_TRUE(engine.load());
        EXPECT_EQ(engine.variant(), variant);
    }
    // EXPECT rather than ASSERT in the loop means the restore always runs; an LC_ALL that was
    // unset is unset again instead of being left at "en_US.UTF-8".
    if (saved) {
        ::setenv("LC_ALL", saved->c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
}

struct Pair {
    const char* british;
    const char* american;
};

class NuspellEnginePairs : public testing::TestWithParam<Pair> {};

// The Debian dictionaries split cleanly: each knows its own spelling of every pair and not
// the other's.
TEST_P(NuspellEnginePairs, EachVariantAcceptsOnlyItsOwnSpelling) {
    NuspellEngine& british = systemEngine("en_GB");
    NuspellEngine& american = systemEngine("en_US");
    // The shared engines may already be loaded by earlier tests, and load then still returns true.
    ASSERT_TRUE(british.load());
    ASSERT_TRUE(american.load());
    EXPECT_EQ(british.variant(), "en_GB");
    EXPECT_EQ(american.variant(), "en_US");
    EXPECT_TRUE(british.check(GetParam().british));
    EXPECT_FALSE(british.check(GetParam().american));
    EXPECT_TRUE(american.check(GetParam().american));
    EXPECT_FALSE(american.check(GetParam().british));
}

INSTANTIATE_TEST_SUITE_P(
    , NuspellEnginePairs,
    testing::Values(Pair{"Colour", "Color"}, Pair{"colour", "color"}, Pair{"Aluminium", "Aluminum"},
                    Pair{"Theatre", "Theater"}, Pair{"Analyse", "Analyze"},
                    Pair{"Enrolment", "Enrollment"}, Pair{"Catalogue", "Catalog"},
                    Pair{"Fulfil", "Fulfill"}, Pair{"Manoeuvre", "Maneuver"},
                    Pair{"Defence", "Defense"}, Pair{"Jewellery", "Jewelry"}),
    [](const auto& info) { return std::string(info.param.british) + info.param.american; });

// One spelling case: the variant picks the shared engine, and accepted is the expected result of
// check.
struct CaseCase {
    const char* variant;
    const char* word;
    bool accepted;
};

void PrintTo(const CaseCase& c, std::ostream* out) {
    *out << c.variant << " \"" << c.word << '"';
}

class NuspellEngineCase : public testing::TestWithParam<CaseCase> {};

TEST_P(NuspellEngineCase, JudgesCaseAsAWordProcessorDoes) {
    NuspellEngine& engine = systemEngine(GetParam().variant);
    EXPECT_EQ(engine.check(GetParam().word), GetParam().accepted);
}

// All of these run on the installed system dictionaries, so the name, apostrophe and accented-word
// results depend on those files as the system ships them.
INSTANTIATE_TEST_SUITE_P(
    , NuspellEngineCase,
    testing::Values(
        // lower case, capitalised and capitals of a dictionary word; never mixed case
        CaseCase{"en_GB", "abandoner", true}, CaseCase{"en_GB", "Abandoner", true},
        CaseCase{"en_GB", "ABANDONER", true}, CaseCase{"en_GB", "aBANDONER", false},
        CaseCase{"en_GB", "AbanDoner", false}, CaseCase{"en_GB", "Colour", true},
        CaseCase{"en_GB", "COLOUR", true}, CaseCase{"en_GB", "cOLOUR", false},
        CaseCase{"en_US", "color", true}, CaseCase{"en_US", "COLOR", true},
        CaseCase{"en_US", "cOLOR", false},
        // capitals are checked, not waved through
        CaseCase{"en_US", "ZQXWVORD", false}, CaseCase{"en_GB", "ZQXWVORD", false},
        // names keep their capitals; mixed case stands when the dictionary has it so
        CaseCase{"en_US", "Paris", true}, CaseCase{"en_US", "PARIS", true},
        CaseCase{"en_US", "paris", false}, CaseCase{"en_US", "NASA", true},
        CaseCase{"en_US", "Nasa", false}, CaseCase{"en_US", "McDonald", true},
        CaseCase{"en_US", "mcdonald", false},
        // apostrophes, straight and typographic
        CaseCase{"en_US", "don't", true}, CaseCase{"en_US", "DON'T", true},
        CaseCase{"en_US", "don\u2019t", true}, CaseCase{"en_GB", "o'clock", true},
        // letters beyond ASCII
        CaseCase{"en_GB", "café", true}, CaseCase{"en_GB", "naïve", true},
        CaseCase{"en_GB", "rôtisseur", false}));

// Only en_US is in the folder, so the preferred en_GB is passed over and British spelling is
// rejected.
TEST(NuspellEngine, FallsBackToTheEnglishDictionaryThatIsInstalled) {
    test::TempFolder folder;
    copyDictionary("en_US", folder);
    NuspellEngine engine({.folders = {folder.path()}, .preferred = "en_GB"});
    ASSERT_TRUE(engine.load());
    EXPECT_EQ(engine.variant(), "en_US");
    EXPECT_TRUE(engine.check("color"));
    EXPECT_FALSE(engine.check("colour"));
}

TEST(NuspellEngine, FallsBackWhenThePreferredDictionaryIsDamaged) {
    test::TempFolder folder;
    copyDictionary("en_GB", folder);
    copyDictionary("en_US", folder);
    // Replacing en_GB.dic with a line lacking the leading word count makes that dictionary fail to
    // load, so load moves on to en_US.
    folder.write("en_GB.dic", "no word count here\n");
    NuspellEngine engine({.folders = {folder.path()}, .preferred = "en_GB"});
    ASSERT_TRUE(engine.load());
    EXPECT_EQ(engine.variant(), "en_US");
    EXPECT_TRUE(engine.check("color"));
}

TEST(NuspellEngine, PrefersTheRequestedVariantWhenBothAreInstalled) {
    test::TempFolder folder;
    copyDictionary("en_GB", folder);
    copyDictionary("en_US", folder);
    for (const char* variant : {"en_GB", "en_US"}) {
        // A fresh engine per pass means the preferred setting alone decides between two
        // dictionaries that are both present.
        NuspellEngine engine({.folders = {folder.path()}, .preferred = variant});
        ASSERT_TRUE(engine.load());
        EXPECT_EQ(engine.variant(), variant);
    }
}

// Loads on first use, then keeps the dictionary: taking the files away changes nothing.
TEST(NuspellEngine, LoadsOnceAndKeepsTheDictionary) {
    test::TempFolder folder;
    copyDictionary("en_GB", folder);
    NuspellEngine engine({.folders = {folder.path()}, .preferred = "en_GB"});
    // No variant is known before loading, and the first check triggers the load.
    EXPECT_EQ(engine.variant(), "");
    EXPECT_TRUE(engine.check("colour"));
    EXPECT_EQ(engine.variant(), "en_GB");
    fs::remove(folder / "en_GB.aff");
    fs::remove(folder / "en_GB.dic");
    // The files are gone, yet load still returns true and the loaded dictionary keeps answering.
    EXPECT_TRUE(engine.load());
    EXPECT_TRUE(engine.check("colour"));
    EXPECT_FALSE(engine.check("color"));
    EXPECT_EQ(engine.variant(), "en_GB");
}

// Without a dictionary nothing is accepted, and the answer is kept for the run.
TEST(NuspellEngine, NoDictionaryFailsOnceAndForTheRun) {
    test::TempFolder folder;
    NuspellEngine engine({.folders = {folder.path()}, .preferred = "en_US"});
    EXPECT_FALSE(engine.load());
    EXPECT_FALSE(engine.check("color"));
    EXPECT_EQ(engine.variant(), "");
    // Dictionaries arriving after a failed load are never read, because the failure is kept.
    copyDictionary("en_US", folder);
    EXPECT_FALSE(engine.load());
    EXPECT_FALSE(engine.check("color"));
}

}  // namespace
