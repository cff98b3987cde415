// A language's nine-letter word list: see LanguageWordList.h.
#include "core/wordlists/LanguageWordList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {

bool hasMark(std::string_view entry) {
    return entry.find_first_of("0123456789-'. /") != std::string_view::npos;
}

// "UNESCO", "Paris": an abbreviation or a name. German writes every noun with a capital, so
// there only the all-capitals entries are left out.
bool abbreviationOrName(const Language& language, const std::string& entry,
                        const std::string& small) {
    if (small == entry)
        return false;
    const bool allCapitals = ToCapitals(entry) == entry;
    return allCapitals || !language.capitalsChecked;
}

}  // namespace

std::optional<std::vector<std::string>> MakeLanguageWordList(
    const Language& language, SpellEngine& checker, const std::atomic<bool>& cancel,
    const std::function<void(int percent)>& progress) {
    std::uintmax_t total = 0;
    for (const std::string_view path : language.wordLists) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(std::filesystem::path(path), ec);
        total += ec ? 0 : size;
    }
    if (total == 0)
        return std::nullopt;
    // tiles -> the spelling the dictionary is asked about
    std::map<std::string, std::string> candidates;
    std::uintmax_t read = 0;
    int shown = -1;
    const auto report = [&](int percent) {
        if (percent != shown) {
            shown = percent;
            progress(percent);
        }
    };
    for (const std::string_view path : language.wordLists) {
        std::ifstream in{std::string(path), std::ios::binary};
        std::string line;
        while (std::getline(in, line)) {
            read += line.size() + 1;
            if ((read & 0xFFFF) < line.size() + 1) {
                if (cancel)
                    return std::nullopt;
                report(static_cast<int>(read * 50 / total));
            }
            // Folding never makes a word shorter: a long entry is passed by unread.
            if (CharacterCount(line) > kGridTiles + 1)
                continue;
            const std::string entry = Trim(language.latin1Lists ? Latin1ToUtf8(line) : line);
            if (entry.empty() || hasMark(entry))
                continue;
            const std::string small = ToSmallLetters(entry);
            if (abbreviationOrName(language, entry, small))
                continue;
            std::string tiles = language.tiles.fold(small);
            if (TileCount(tiles) != kGridTiles || !IsTileWord(tiles, language.tiles))
                continue;
            candidates.try_emplace(std::move(tiles), entry);
        }
    }
    std::vector<std::string> accepted;
    std::size_t done = 0;
    for (const auto& [tiles, spelling] : candidates) {
        if ((++done & 0x3FF) == 0) {
            if (cancel)
                return std::nullopt;
            report(50 + static_cast<int>(done * 50 / candidates.size()));
        }
        if (checker.check(spelling))
            accepted.push_back(tiles);
    }
    if (cancel)
        return std::nullopt;
    report(100);
    if (accepted.size() <= kLanguageListSize)
        return accepted;
    // Evenly thinned: the k-th of kLanguageListSize parts gives its first word.
    std::vector<std::string> thinned;
    thinned.reserve(kLanguageListSize);
    for (std::size_t k = 0; k < kLanguageListSize; ++k)
        thinned.push_back(std::move(accepted[k * accepted.size() / kLanguageListSize]));
    return thinned;
}

}  // namespace lexitile
