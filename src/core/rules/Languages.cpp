// The languages the game's words can be played in: see Languages.h.
#include "core/rules/Languages.h"


namespace lexitile {

namespace {
// The tiles follow the letter sets of word games with tiles: a language's own letters are
// tiles of their own, every other accent folds onto its plain letter.
const std::vector<Language>& table() {
    static const std::vector<Language> languages = {
        {"en_US", "English (US)", "", "en_US",
         {"/usr/share/dict/american-english-large", "/usr/share/dict/british-english-large"},
         false, "hunspell-en-us wamerican-large", TileAlphabet(), false},
        {"en_GB", "English (GB)", "", "en_GB",
         {"/usr/share/dict/british-english-large", "/usr/share/dict/british-english"}, false,
         "hunspell-en-gb wbritish-large", TileAlphabet(), false},
        {"de", "Deutsch", "-de", "de_DE", {"/usr/share/dict/ngerman"}, false,
         "hunspell-de-de wngerman", TileAlphabet(U"\u00E4\u00F6\u00FC"), true},
        {"fr", "Fran\u00E7ais", "-fr", "fr_FR", {"/usr/share/dict/french"}, false,
         "hunspell-fr-classical wfrench", TileAlphabet(), false},
        {"es", "Espa\u00F1ol", "-es", "es_ES", {"/usr/share/dict/spanish"}, false,
         "hunspell-es wspanish", TileAlphabet(U"\u00F1"), false},
        {"it", "Italiano", "-it", "it_IT", {"/usr/share/dict/italian"}, false,
         "hunspell-it witalian", TileAlphabet(), false},
        {"nl", "Nederlands", "-nl", "nl_NL", {"/usr/share/dict/dutch"}, false,
         "hunspell-nl wdutch", TileAlphabet(), false},
        {"pt", "Portugu\u00EAs", "-pt", "pt_PT", {"/usr/share/dict/portuguese"}, false,
         "hunspell-pt-pt wportuguese", TileAlphabet(U"\u00E7"), false},
        {"sv", "Svenska", "-sv", "sv_SE", {"/usr/share/dict/swedish"}, true,
         "hunspell-sv wswedish", TileAlphabet(U"\u00E5\u00E4\u00F6"), false},
        {"pl", "Polski", "-pl", "pl_PL", {"/usr/share/dict/polish"}, false,
         "hunspell-pl wpolish",
         TileAlphabet(U"\u0105\u0107\u0119\u0142\u0144\u00F3\u015B\u017A\u017C"), false},
    };
    return languages;
}

}  // namespace

std::span<const Language> Languages() {
    return table();
}

const Language& LanguageOf(std::string_view code) {
    for (const Language& language : table()) {
        if (language.code == code)
            return language;
    }
    return UsEnglish();
}

const Language& UsEnglish() {
    return table().front();
}

}  // namespace lexitile
