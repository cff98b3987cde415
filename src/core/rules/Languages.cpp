// The languages the game's words can be played in: see Languages.h.
#include "core/rules/Languages.h"

#include <string>
#include "core/text/Collation.h"

namespace lexitile {

namespace {
// English's candidate words are SCOWL's words of its region: the same lists that decide what
// counts, so a word is possible exactly when a round would accept it. Kept for the run, as
// the table holds views of them.
std::vector<std::string_view> scowlWords(std::string_view region) {
    // Each call appends one file list that lives for the run. The views point into its strings,
    // which stay in place when kept grows, since moving an inner vector keeps its strings'
    // storage.
    static std::vector<std::vector<std::string>> kept;
    std::vector<std::string>& files = kept.emplace_back(ScowlFiles(region, "words"));
    // Each path becomes a string_view into the kept strings.
    return {files.begin(), files.end()};
}

// The tiles follow the letter sets of word games with tiles: a language's own letters are
// tiles of their own, every other accent folds onto its plain letter.
const std::vector<Language>& table() {
    // Built once, on the first call. English entries draw their word files from SCOWL by region;
    // every other entry names one dictionary file. The first entry must stay US English: UsEnglish
    // and LanguageOf's fallback both take it.
    static const std::vector<Language> languages = {
        {"en_US", "English (US)", "", "en_US", scowlWords("american"), false,
         "hunspell-en-us scowl", TileAlphabet(), false, "american",
         LegacyCodePage::Windows1252, ""},
        {"en_GB", "English (GB)", "", "en_GB", scowlWords("british"), false, "hunspell-en-gb scowl",
         TileAlphabet(), false, "british", LegacyCodePage::Windows1252, ""},
        {"de",
         "Deutsch",
         "-de",
         "de_DE",
         {"/usr/share/dict/ngerman"},
         false,
         "hunspell-de-de wngerman",
         TileAlphabet(U"\u00E4\u00F6\u00FC"),
         true,
         {},
         LegacyCodePage::Windows1252,
         ""},
        {"fr",
         "Fran\u00E7ais",
         "-fr",
         "fr_FR",
         {"/usr/share/dict/french"},
         false,
         "hunspell-fr-classical wfrench",
         TileAlphabet(),
         false,
         {},
         LegacyCodePage::Windows1252,
         ""},
        {"es",
         "Espa\u00F1ol",
         "-es",
         "es_ES",
         {"/usr/share/dict/spanish"},
         false,
         "hunspell-es wspanish",
         TileAlphabet(U"\u00F1"),
         false,
         {},
         LegacyCodePage::Windows1252,
         ""},
        {"it",
         "Italiano",
         "-it",
         "it_IT",
         {"/usr/share/dict/italian"},
         false,
         "hunspell-it witalian",
         TileAlphabet(),
         false,
         {},
         LegacyCodePage::Windows1252,
         ""},
        {"nl",
         "Nederlands",
         "-nl",
         "nl_NL",
         {"/usr/share/dict/dutch"},
         false,
         "hunspell-nl wdutch",
         TileAlphabet(),
         false,
         {},
         LegacyCodePage::Windows1252,
         ""},
        {"pt",
         "Portugu\u00EAs",
         "-pt",
         "pt_PT",
         {"/usr/share/dict/portuguese"},
         false,
         "hunspell-pt-pt wportuguese",
         TileAlphabet(U"\u00E7"),
         false,
         {},
         LegacyCodePage::Windows1252,
         ""},
        {"sv",
         "Svenska",
         "-sv",
         "sv_SE",
         {"/usr/share/dict/swedish"},
         true,
         "hunspell-sv wswedish",
         TileAlphabet(U"\u00E5\u00E4\u00F6"),
         false,
         {},
         LegacyCodePage::Windows1252,
         ""},
        {"pl",
         "Polski",
         "-pl",
         "pl_PL",
         {"/usr/share/dict/polish"},
         false,
         "hunspell-pl wpolish",
         TileAlphabet(U"\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C"),
         false,
         {},
         LegacyCodePage::Windows1250,
         "/usr/share/hunspell/pl_PL.dic"},
    };
    // A reference to the static table, valid for the rest of the run.
    return languages;
}

}  // namespace

// The sizes keep their rising order and stop at largest: 50 gives 10, 20, 35, 40, 50; anything
// below 10 gives none.
std::vector<int> ScowlSizes(int largest) {
    std::vector<int> sizes;
    for (const int size : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
        if (size <= largest)
            sizes.push_back(size);
    }
    return sizes;
}

// The shared "english" files come first, then the region's, each over every size: region
// "american", category "words", largest 20 gives english-words.10, english-words.20,
// american-words.10, american-words.20, each under kScowlFolder.
std::vector<std::string> ScowlFiles(std::string_view region, std::string_view category,
                                    int largest) {
    std::vector<std::string> files;
    // The files come to twice as many as the sizes.
    for (const std::string_view who : {std::string_view("english"), region}) {
        for (const int size : ScowlSizes(largest)) {
            files.push_back(std::string(kScowlFolder) + "/" + std::string(who) + "-" +
                            std::string(category) + "." + std::to_string(size));
        }
    }
    return files;
}

// The span views the static table and stays valid for the run.
std::span<const Language> Languages() {
    return table();
}

// Codes must match exactly: "de_DE" does not find "de", whose code is only "de".
const Language& LanguageOf(std::string_view code) {
    for (const Language& language : table()) {
        if (language.code == code)
            return language;
    }
    // An unknown code falls back to US English rather than failing.
    return UsEnglish();
}

const Language& UsEnglish() {
    return table().front();
}

// English languages get no collation (null); the others take CollationOf their code.
const Collation* WordOrder(const Language& language) {
    return language.isEnglish() ? nullptr : CollationOf(language.code);
}

}  // namespace lexitile
