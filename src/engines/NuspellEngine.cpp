/*
 * Chooses, loads and queries a Hunspell-format dictionary through Nuspell. The constructor fixes
 * the folders and, from the locale, the preferred English variant; useDictionary names a
 * dictionary and drops whatever was loaded; load tries the names once and remembers how it went.
 * check loads on demand, and a failed load is not tried again until useDictionary or adopt resets
 * the state. adopt swaps in a dictionary another engine has loaded.
 */
#include "engines/NuspellEngine.h"

#include <nuspell/finder.hxx>

#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

namespace lexitile {

namespace {

const char* const kAmerican = "en_US";
const char* const kBritish = "en_GB";

// Where English is written the British way; the rest of the English-speaking world, and any
// other locale, gets American, the dictionary most hosts will have.
const char* const kBritishTerritories[] = {"GB", "AU", "NZ", "IE", "ZA"};

bool isSet(const char* value) {
    return value && *value;
}

}  // namespace

NuspellEngine::NuspellEngine() : NuspellEngine(Options{}) {}

NuspellEngine::NuspellEngine(Options options) : options_(std::move(options)) {
    if (options_.folders.empty())
        nuspell::append_default_dir_paths(options_.folders);
    if (options_.preferred.empty()) {
        options_.preferred = variantForLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                              std::getenv("LANG"));
    }
    // Kept apart from the preferred name, so that a later useDictionary("en_US") goes back to the
    // locale's choice, which may be en_GB.
    localePreferred_ = options_.preferred;
}

bool NuspellEngine::Installed(std::string_view name) {
    std::vector<std::filesystem::path> folders;
    nuspell::append_default_dir_paths(folders);
    return !nuspell::search_dirs_for_one_dict(folders, std::string(name)).empty();
}

void NuspellEngine::useDictionary(std::string_view name) {
    // Only the two English names get a fallback, and each falls back to the other.
    englishFallback_ = name == kAmerican || name == kBritish;
    options_.preferred = name == kAmerican ? localePreferred_ : std::string(name);
    state_ = State::NotTried;
    variant_.clear();
    dictionary_ = nuspell::Dictionary();
}

std::string NuspellEngine::variantForLocale(const char* lcAll, const char* lcMessages,
                                            const char* lang) {
    const char* const locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    if (!isSet(locale))
        return kAmerican;
    // language[_territory][.codeset][@modifier]
    const std::string_view name(locale);
    // A name must start "en_" and hold a two-letter territory: "en" or "C" gets American.
    if (name.size() < 5 || name.substr(0, 3) != "en_")
        return kAmerican;
    // "en_AU.UTF-8" and "en_GB@euro" pass, while "en_AUS" gets American.
    if (name.size() > 5 && name[5] != '.' && name[5] != '@')
        return kAmerican;
    for (const char* territory : kBritishTerritories) {
        if (name.substr(3, 2) == territory)
            return kBritish;
    }
    return kAmerican;
}

bool NuspellEngine::load() {
    if (state_ != State::NotTried)
        return state_ == State::Loaded;
    // Failed is set before anything is tried, so whichever way the loop ends, the next call
    // returns at once without searching again.
    state_ = State::Failed;
    std::vector<std::string> names{options_.preferred};
    // "en_GB" gives en_GB then en_US, "en_US" gives en_US then en_GB, and "de_DE" gives de_DE
    // alone.
    for (const char* english : {kAmerican, kBritish}) {
        if (englishFallback_ && names.front() != english)
            names.emplace_back(english);
    }
    for (const std::string& name : names) {
        const auto aff = nuspell::search_dirs_for_one_dict(options_.folders, name);
        if (aff.empty())
            continue;
        try {
            // A fresh dictionary each time, so a half-loaded one is never kept.
            nuspell::Dictionary dictionary;
            dictionary.load_aff_dic(aff);
            dictionary_ = std::move(dictionary);
        } catch (const std::exception&) {
            continue;  // unreadable or damaged: the other variant may still do
        }
        variant_ = name;
        state_ = State::Loaded;
        return true;
    }
    return false;
}

void NuspellEngine::adopt(NuspellEngine&& loaded) {
    // The folders and the locale's choice stay this engine's own; everything else, including the
    // load state, is taken as it is.
    options_.preferred = std::move(loaded.options_.preferred);
    englishFallback_ = loaded.englishFallback_;
    state_ = loaded.state_;
    variant_ = std::move(loaded.variant_);
    dictionary_ = std::move(loaded.dictionary_);
}

bool NuspellEngine::check(std::string_view word) {
    // Every word is wrong while no dictionary could be loaded.
    return load() && dictionary_.spell(word);
}

}  // namespace lexitile
