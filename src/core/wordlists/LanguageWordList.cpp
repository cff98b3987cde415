// A language's nine-letter word list: see LanguageWordList.h.
#include "core/wordlists/LanguageWordList.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

#include "core/text/CodePage.h"
#include "core/text/LegacyCodePages.h"
#include "core/text/LetterCase.h"
#include "core/text/TextEncoding.h"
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

// The nine-tile words the language's dictionary holds as stems (its lemmas: a nominative,
// an infinitive), without names; empty when the language names no such file.
std::set<std::string> nineTileLemmas(const Language& language) {
    std::set<std::string> lemmas;
    if (language.lemmas.empty())
        return lemmas;
    std::ifstream in{std::string(language.lemmas), std::ios::binary};
    std::string line;
    std::getline(in, line);  // the number of entries
    while (std::getline(in, line)) {
        const std::string_view stem = std::string_view(line).substr(0, line.find('/'));
        const std::string entry = Trim(DetectEncoding(stem) == TextEncoding::Windows1252
                                           ? LegacyToUtf8(stem, language.codePage)
                                           : std::string(stem));
        const std::string small = ToSmallLetters(entry);
        if (entry.empty() || small != entry || hasMark(entry))
            continue;
        std::string tiles = language.tiles.fold(small);
        if (TileCount(tiles) == kGridTiles && IsTileWord(tiles, language.tiles))
            lemmas.insert(std::move(tiles));
    }
    return lemmas;
}

// The k-th of `size` equal parts of the words gives its first word.
std::vector<std::string> thinnedEvenly(std::vector<std::string> words, std::size_t size) {
    if (words.size() <= size)
        return words;
    std::vector<std::string> thinned;
    thinned.reserve(size);
    for (std::size_t k = 0; k < size; ++k)
        thinned.push_back(std::move(words[k * words.size() / size]));
    return thinned;
}

}  // namespace

std::optional<std::vector<std::string>> MakeLanguageWordList(
    const Language& language, SpellEngine& checker, const std::atomic<bool>& cancel,
    const std::function<void(int percent)>& progress, const ListRichness& richness,
    std::size_t most) {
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
                report(static_cast<int>(read * 45 / total));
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
            const std::size_t count = TileCount(tiles);
            if (count < kShortestWord || count > kGridTiles || !IsTileWord(tiles, language.tiles))
                continue;
            if (richness.add)
                richness.add(tiles);
            if (count != kGridTiles)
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
            report(45 + static_cast<int>(done * 45 / candidates.size()));
        }
        if (checker.check(spelling))
            accepted.push_back(tiles);
    }
    if (cancel)
        return std::nullopt;
    // Enough lemmas for a whole list: the forms of a word (Polish vocatives, the cases of a
    // place's adjective) make obscure rounds, and are left to be found in the grids.
    if (accepted.size() > most) {
        const std::set<std::string> lemmas = nineTileLemmas(language);
        std::vector<std::string> preferred;
        for (const std::string& tiles : accepted) {
            if (lemmas.contains(tiles))
                preferred.push_back(tiles);
        }
        if (preferred.size() >= most)
            accepted = std::move(preferred);
    }
    if (accepted.size() <= most || !richness.wordsWithin) {
        report(100);
        return thinnedEvenly(std::move(accepted), most);
    }
    // Twice as many as kept, from every part of the alphabet; then the richer half, back in
    // the list's order. A grid that spells few words makes a poor round.
    std::vector<std::string> pool = thinnedEvenly(std::move(accepted), 2 * most);
    std::vector<std::pair<std::size_t, std::size_t>> ranked;  // words spelled, place in pool
    ranked.reserve(pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if ((i & 0xFF) == 0) {
            if (cancel)
                return std::nullopt;
            report(90 + static_cast<int>(i * 10 / pool.size()));
        }
        ranked.emplace_back(richness.wordsWithin(pool[i]), i);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    ranked.resize(std::min(most, ranked.size()));
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> kept;
    kept.reserve(ranked.size());
    for (const auto& [spelled, place] : ranked)
        kept.push_back(std::move(pool[place]));
    report(100);
    return kept;
}

}  // namespace lexitile
