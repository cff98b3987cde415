#pragma once

// The languages the game's words can be played in: for each, its tiles, its spell checker's
// dictionary, the system word lists its candidate words come from, and the Debian packages that
// bring them. US English is the game as it has always been, and the default.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/Tiles.h"
#include "core/text/LegacyCodePages.h"

namespace lexitile {

struct Language {
    std::string_view code;        // kept in the settings: "en_US", "de", ...
    std::string_view name;        // as the Options menu shows it, in the language itself
    std::string_view suffix;      // of its files: "" for English, "-de" for German
    std::string_view dictionary;  // the Hunspell dictionary: "de_DE"
    std::vector<std::string_view> wordLists;  // the system word lists, best first
    bool latin1Lists = false;                 // its word lists are ISO-8859-1, not UTF-8
    std::string_view packages;                // what apt-get installs for it
    TileAlphabet tiles;
    // The dictionary is asked about each word in capitals as well: German nouns are written
    // with a capital, and a player typing "tisch" means "Tisch".
    bool capitalsChecked = false;
    // English: SCOWL's region ("american", "british") whose words, with SCOWL's English ones,
    // are what counts as a word; empty for a language that SCOWL does not cover.
    std::string_view scowlRegion;
    // What its players' chat programs send when they do not send UTF-8.
    LegacyCodePage codePage = LegacyCodePage::Windows1252;
    // Where the words of its system list are mostly inflected forms (Polish: every case of
    // every word), its Hunspell dictionary's stems, one "word/flags" a line in its code page
    // or UTF-8: the lemmas, which a made list prefers. Empty: none.
    std::string_view lemmas;

    bool isEnglish() const { return suffix.empty(); }
};

inline constexpr std::size_t kLanguageCount = 10;

// SCOWL's lists (Debian's scowl package): one file per category and size, each size holding
// the words it adds to the smaller ones.
inline constexpr std::string_view kScowlFolder = "/usr/share/dict/scowl";
// The largest size whose words count. The en_US and en_GB dictionaries are made from size 60;
// 70 adds the words they also know that SCOWL places a little further out (agues, keypad ...),
// while 80 and 95 hold rare and archaic words that no dictionary of ours accepts anyway.
inline constexpr int kScowlLargestSize = 70;
// SCOWL's sizes up to the largest given.
std::vector<int> ScowlSizes(int largest = kScowlLargestSize);
// The files of one SCOWL category ("words", "abbreviations", "proper-names", "upper",
// "contractions") for a region, the English ones first, up to the largest size.
std::vector<std::string> ScowlFiles(std::string_view region, std::string_view category,
                                    int largest = kScowlLargestSize);

// Every language, US English first.
std::span<const Language> Languages();
// The language of a code; US English for an unknown one.
const Language& LanguageOf(std::string_view code);
const Language& UsEnglish();

class Collation;
// The order a language's words are listed in: its own alphabet's (ŁAZI after LUTY); null for
// English, whose lists keep the game's order as they always have.
const Collation* WordOrder(const Language& language);

}  // namespace lexitile
