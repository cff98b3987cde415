// The game's tiles: see Tiles.h.
#include "core/rules/Tiles.h"

#include <algorithm>

#include "core/text/LatinFolding.h"
#include "core/text/LetterCase.h"

namespace lexitile {

bool IsTileWord(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> TileWords(std::string_view text, std::size_t fewestLetters) {
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (word.size() >= fewestLetters)
            words.push_back(word);
        word.clear();
    };
    for (const char c : LowerCase(FoldLatinAccents(text))) {
        if (c >= 'a' && c <= 'z') {
            word += c;
        } else {
            endWord();
        }
    }
    endWord();
    // No capitals in them: byte order is the lists' order, and cheaper to sort by.
    std::sort(words.begin(), words.end());
    return words;
}

TileSupply TileSupply::FromTiles(std::string_view tiles) {
    TileSupply supply;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const int letter = TileIndex(tiles[i]);
        if (letter < 0)
            continue;
        ++supply.count[static_cast<std::size_t>(letter)];
        if (i == kMiddleTile)
            supply.middle = letter;
    }
    return supply;
}

bool TileSupply::fits(std::string_view word) const {
    return middle >= 0 && within(word) &&
           word.find(static_cast<char>('a' + middle)) != std::string_view::npos;
}

bool TileSupply::within(std::string_view word) const {
    return word.size() >= kShortestWord && word.size() <= kLongestWord && holds(word);
}

bool TileSupply::holds(std::string_view letters) const {
    std::array<std::uint8_t, 26> used{};
    for (const char c : letters) {
        const int letter = TileIndex(c);
        if (letter < 0 ||
            ++used[static_cast<std::size_t>(letter)] > count[static_cast<std::size_t>(letter)])
            return false;
    }
    return true;
}

}  // namespace lexitile
