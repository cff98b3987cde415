#pragma once

// The languages the game's words can be played in: for each, its tiles, its spell checker's
// dictionary, the system word lists its candidate words come from, and the Debian packages that
// bring them. US English is the game as it has always been, and the default.

#include <span>
#include <string_view>
#include <vector>

#include "core/rules/Tiles.h"

namespace lexitile {

struct Language {
    std::string_view code;      // kept in the settings: "en_US", "de", ...
    std::string_view name;      // as the Options menu shows it, in the language itself
    std::string_view suffix;    // of its files: "" for English, "-de" for German
    std::string_view dictionary;  // the Hunspell dictionary: "de_DE"
    std::vector<std::string_view> wordLists;  // the system word lists, best first
    bool latin1Lists = false;   // its word lists are ISO-8859-1, not UTF-8
    std::string_view packages;  // what apt-get installs for it
    TileAlphabet tiles;
    // The dictionary is asked about each word in capitals as well: German nouns are written
    // with a capital, and a player typing "tisch" means "Tisch".
    bool capitalsChecked = false;

    bool isEnglish() const { return suffix.empty(); }
};

inline constexpr std::size_t kLanguageCount = 10;

// Every language, US English first.
std::span<const Language> Languages();
// The language of a code; US English for an unknown one.
const Language& LanguageOf(std::string_view code);
const Language& UsEnglish();

}  // namespace lexitile
