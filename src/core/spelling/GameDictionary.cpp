// What a language counts as a word of the game: see GameDictionary.h.
#include "core/spelling/GameDictionary.h"

#include <algorithm>
#include <fstream>
#include <unordered_set>
#include <utility>

#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {
// A line of a list as the tile word it spells, or nothing when it can never be an answer.
std::optional<std::string> tileWordOf(std::string_view entry, const Language& language) {
    const std::string tiles = language.tiles.fold(ToSmallLetters(entry));
    if (!IsAnswerWord(tiles, language.tiles))
        return std::nullopt;
    return tiles;
}

// Calls line(text) for each line of the files, in UTF-8, trimmed; long lines are passed by
// unread (folding never makes a word shorter).
template <typename Line>
void forEachLine(const std::vector<std::string>& files, bool latin1, Line line) {
    for (const std::string& path : files) {
        std::ifstream in(path);
        std::string text;
        while (std::getline(in, text)) {
            if (CharacterCount(text) > kLongestWord + 2)
                continue;
            line(Trim(latin1 ? Latin1ToUtf8(text) : text));
        }
    }
}

// Asked of every line of lists with millions: a character at a time, with no copy.
bool hasCapital(std::string_view entry) {
    for (std::size_t i = 0; i < entry.size();) {
        const unsigned char byte = static_cast<unsigned char>(entry[i]);
        if (byte < 0x80) {
            if (byte >= 'A' && byte <= 'Z')
                return true;
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(entry, i, c);
        if (length == 0)
            return false;
        if (SmallLetterOf(c) != c)
            return true;
        i += length;
    }
    return false;
}

bool allCapitals(std::string_view entry) {
    return hasCapital(entry) && ToCapitals(entry) == entry && CharacterCount(entry) > 1;
}
}  // namespace

void GameDictionary::clear() {
    words_.clear();
    others_.clear();
}

void GameDictionary::read(const Language& language) {
    clear();
    language_ = &language;
    if (!language.scowlRegion.empty())
        readScowl(language);
    else
        readSystemLists(language);
}

void GameDictionary::readScowl(const Language& language) {
    forEachLine(ScowlFiles(language.scowlRegion, "words"), false, [&](std::string_view entry) {
        // SCOWL's words are written in small letters; possessives are no tile words.
        if (!hasCapital(entry)) {
            if (auto word = tileWordOf(entry, language))
                words_.push_back(std::move(*word));
        }
    });
    std::sort(words_.begin(), words_.end());
    words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
    words_.shrink_to_fit();
    if (words_.empty())
        return;
    // Why a word is not one, for the host: every size, so that even a rare abbreviation says so.
    const auto note = [&](std::string_view category, Verdict verdict) {
        forEachLine(ScowlFiles(language.scowlRegion, category, 95), false,
                    [&](std::string_view entry) {
                        const auto word = tileWordOf(entry, language);
                        if (word && !std::binary_search(words_.begin(), words_.end(), *word))
                            others_.emplace_back(std::move(*word), verdict);
                    });
    };
    note("abbreviations", Verdict::Abbreviation);
    note("proper-names", Verdict::ProperName);
    note("upper", Verdict::ProperName);
    note("contractions", Verdict::NotAWord);
    // The first category a word is found in says why: a stable sort keeps that order.
    std::stable_sort(others_.begin(), others_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    others_.erase(std::unique(others_.begin(), others_.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  others_.end());
    others_.shrink_to_fit();
}

void GameDictionary::readSystemLists(const Language& language) {
    std::vector<std::string> files(language.wordLists.begin(), language.wordLists.end());
    // First the entries written with capitals or a dot; then those of them that the list also
    // spells otherwise are words after all (the lists are sorted, but not by case). German
    // nouns are written with a capital: there only capitals and dots make an abbreviation.
    const bool namesWithCapital = !language.capitalsChecked;
    struct Candidate {
        std::string small;  // the entry in small letters, as a word spelling it would be
        std::string tiles;
        Verdict verdict;
    };
    std::vector<Candidate> candidates;
    forEachLine(files, language.latin1Lists, [&](std::string_view line) {
        std::string_view entry = line;
        const bool dotted = !entry.empty() && entry.back() == '.';
        while (!entry.empty() && entry.back() == '.')
            entry.remove_suffix(1);
        if (!dotted && !hasCapital(entry))
            return;
        const bool abbreviation = dotted || allCapitals(entry);
        if (!abbreviation && !namesWithCapital)
            return;
        if (auto tiles = tileWordOf(entry, language))
            candidates.push_back({ToSmallLetters(entry), std::move(*tiles),
                                  abbreviation ? Verdict::Abbreviation : Verdict::ProperName});
    });
    if (candidates.empty())
        return;
    std::unordered_set<std::string_view> spellings;
    for (const Candidate& candidate : candidates)
        spellings.insert(candidate.small);
    WordSet words;
    forEachLine(files, language.latin1Lists, [&](std::string_view entry) {
        if (entry.empty() || entry.back() == '.')
            return;
        if (namesWithCapital ? hasCapital(entry) : allCapitals(entry))
            return;
        if (namesWithCapital ? !spellings.contains(entry)
                             : !spellings.contains(ToSmallLetters(entry)))
            return;
        if (auto tiles = tileWordOf(entry, language))
            words.insert(std::move(*tiles));
    });
    for (Candidate& candidate : candidates) {
        if (!words.contains(candidate.tiles))
            others_.emplace_back(std::move(candidate.tiles), candidate.verdict);
    }
    std::sort(others_.begin(), others_.end());
    others_.erase(std::unique(others_.begin(), others_.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  others_.end());
    others_.shrink_to_fit();
}

std::optional<Verdict> GameDictionary::refusal(std::string_view word) const {
    if (words_.empty() && others_.empty())
        return std::nullopt;
    // The lists hold tile words of 3 to 9 tiles: a word in capitals or with accents (the host's
    // spell tools ask such words) is looked up as its tiles, and another word is not theirs to
    // judge.
    std::string tiles;
    const bool plain =
        std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!plain) {
        const std::optional<std::string> folded = tileWordOf(word, *language_);
        if (!folded)
            return std::nullopt;
        tiles = *folded;
        word = tiles;
    } else if (!IsAnswerLength(word.size())) {
        return std::nullopt;
    }
    const auto it =
        std::lower_bound(others_.begin(), others_.end(), word,
                         [](const auto& other, std::string_view w) { return other.first < w; });
    if (it != others_.end() && it->first == word)
        return it->second;
    if (!words_.empty() && !std::binary_search(words_.begin(), words_.end(), word))
        return Verdict::NotAWord;
    return std::nullopt;
}

}  // namespace lexitile
