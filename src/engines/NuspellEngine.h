#pragma once

#include <nuspell/dictionary.hxx>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/spelling/SpellEngine.h"

namespace lexitile {

// The spell engine over Nuspell and the system's Hunspell-format English dictionaries. Case
// is judged as a word processor judges it: a dictionary word is also right capitalised or in
// capitals ("Colour", "COLOUR"), never in mixed case ("cOLOUR") unless the dictionary has it
// so ("McDonald"); a proper name stays wrong in lower case ("paris"). Capitals are checked, not
// skipped, because players often shout their answers and a made-up word must not pass.
class NuspellEngine : public SpellEngine {
public:
    struct Options {
        // Where to look for dictionaries; empty: Nuspell's usual folders (DICPATH, the user's
        // and the system's hunspell and myspell folders).
        std::vector<std::filesystem::path> folders;
        // The dictionary to try first, "en_US" or "en_GB"; empty: the one the host's locale
        // asks for. Whichever English one is installed is the fallback.
        std::string preferred;
    };

    NuspellEngine();
    explicit NuspellEngine(Options options);

    // Tries the preferred dictionary, then American, then British English, once per run.
    bool load() override;
    // Loads on first use.
    bool check(std::string_view word) override;

    // Another language's dictionary ("de_DE"), loaded on next use; it has no fallback. An
    // English one keeps the other English variant as its fallback, and "en_US" asks the
    // host's locale first, as the card always did.
    void useDictionary(std::string_view name);

    // Takes over the dictionary another engine has loaded (on a thread of its own: a large one
    // takes seconds), with its name and fallback; this engine's folders stay.
    void adopt(NuspellEngine&& loaded);

    // Whether a dictionary ("de_DE") is in Nuspell's usual folders.
    static bool Installed(std::string_view name);

    // "en_US" or "en_GB" once a dictionary is loaded; empty before, or when none could be.
    const std::string& variant() const { return variant_; }

    // British spelling for the locales that write it (en_GB, en_AU, en_NZ, en_IE, en_ZA),
    // American for every other one. The first variable set decides, as for the C library's
    // messages: LC_ALL, then LC_MESSAGES, then LANG; null or empty counts as unset.
    static std::string variantForLocale(const char* lcAll, const char* lcMessages,
                                        const char* lang);

private:
    enum class State { NotTried, Loaded, Failed };

    Options options_;
    std::string localePreferred_;
    bool englishFallback_ = true;
    State state_ = State::NotTried;
    std::string variant_;
    nuspell::Dictionary dictionary_;
};

}  // namespace lexitile
