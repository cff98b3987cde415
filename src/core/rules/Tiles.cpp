// The game's tiles: see Tiles.h.
#include "core/rules/Tiles.h"

#include <algorithm>
#include <functional>

#include "core/text/Composition.h"
#include "core/text/LatinFolding.h"
#include "core/text/LegacyCodePages.h"
#include "core/text/LetterCase.h"

namespace lexitile {

// ASCII goes through TileIndex, so 'Q' and 'q' both give 16 and a digit or blank gives -1. Any
// other character is first made small and looked up in own_, where position p gives 26 + p: with
// own_ U"äöü", 'Ö' becomes 'ö' at 1, so 27. With no own letters, every non-ASCII character gives
// -1.
int TileAlphabet::index(char32_t c) const {
    if (c < 0x80)
        return TileIndex(static_cast<char>(c));
    const char32_t small = SmallLetterOf(c);
    const std::size_t at = own_.find(small);
    return at == std::u32string_view::npos ? -1 : static_cast<int>(26 + at);
}

// The index must be 0..size()-1, as index() returns it; 27 gives own_[1].
char32_t TileAlphabet::letter(int index) const {
    if (index < 26)
        return static_cast<char32_t>('a' + index);
    return own_[static_cast<std::size_t>(index - 26)];
}

// The language's own letters are looked up before any accent folding, so they keep their accent
// and are only made small, while other accented letters lose theirs. Bytes that are not UTF-8 are
// copied one at a time unchanged.
std::string TileAlphabet::fold(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            out += SmallAsciiLetter(text[i++]);
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {
            out += text[i++];
            continue;
        }
        // With no own letters, index() would give -1 for every non-ASCII character, so the lookup
        // is skipped.
        const int tile = own_.empty() ? -1 : index(c);
        if (tile >= 0) {
            AppendUtf8(out, letter(tile));
        } else {
            out += LowerCase(FoldLatinAccents(text.substr(i, length)));
        }
        i += length;
    }
    return out;
}

// Built on the first call, with no own letters, and shared by every caller after that.
const TileAlphabet& PlainTiles() {
    static const TileAlphabet plain;
    return plain;
}

// An empty word passes. Broken UTF-8, or any character outside a..z and the own letters, fails.
bool IsTileWord(std::string_view word, const TileAlphabet& alphabet) {
    // Small letters only: a capital has a tile index too, but is no tile word.
    for (std::size_t i = 0; i < word.size();) {
        if (static_cast<unsigned char>(word[i]) < 0x80) {
            if (word[i] < 'a' || word[i] > 'z')
                return false;
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(word, i, c);
        const int index = length == 0 ? -1 : alphabet.index(c);
        // The letter() test turns capitals away: 'Ä' has the same index as 'ä', but letter() gives
        // back only 'ä'.
        if (index < 0 || alphabet.letter(index) != c)
            return false;
        i += length;
    }
    return true;
}

void ForEachTileWord(std::string_view text, std::size_t fewestLetters, const TileAlphabet& alphabet,
                     const std::function<void(std::string_view)>& visit) {
    // The views handed to visit point into this local string, so they are good only during the
    // call; a caller that keeps a word must copy it.
    const std::string folded = alphabet.fold(Composed(text));
    const std::string_view all = folded;
    std::size_t start = 0;
    // The count is of tiles (characters), not bytes; start is the byte where the current run
    // began. With "Café, ok!" and fewestLetters 3, the folded text gives "cafe" (4 tiles), and
    // "ok" (2) is dropped.
    std::size_t tiles = 0;
    const auto endWord = [&](std::size_t end) {
        // The tiles > 0 test keeps an empty run between two separators from being visited when
        // fewestLetters is 0.
        if (tiles > 0 && tiles >= fewestLetters)
            visit(all.substr(start, end - start));
        tiles = 0;
    };
    for (std::size_t i = 0; i < folded.size();) {
        std::size_t length = 1;
        int index = -1;
        char32_t c = 0;
        if (static_cast<unsigned char>(folded[i]) < 0x80) {
            index = TileIndex(folded[i]);
        } else {
            length = DecodeUtf8(folded, i, c);
            // A byte that is not UTF-8 counts as a one-byte separator: index stays -1 and it ends
            // the run.
            if (length == 0)
                length = 1;
            else
                index = alphabet.index(c);
        }
        // A character the chat could not read stays in its word, which is then judged as
        // typed (no grid holds it) rather than as the shorter word around it.
        if (index >= 0 || c == kUnreadable) {
            if (tiles++ == 0)
                start = i;
        } else {
            endWord(i);
        }
        i += length;
    }
    // Closes a run that reaches the end of the text, which no separator ends.
    endWord(folded.size());
}

std::vector<std::string> TileWords(std::string_view text, std::size_t fewestLetters,
                                   const TileAlphabet& alphabet) {
    std::vector<std::string> words;
    // Each view is copied here, since it points into a string that ForEachTileWord drops on
    // return.
    ForEachTileWord(text, fewestLetters, alphabet,
                    [&](std::string_view word) { words.emplace_back(word); });
    // Small letters only: byte order is the lists' order, and cheaper to sort by.
    std::sort(words.begin(), words.end());
    return words;
}

std::vector<TypedWord> TypedSpellings(std::string_view answer, const TileAlphabet& alphabet) {
    const std::string text = Composed(answer);
    std::vector<TypedWord> words;
    TypedWord word;
    // Only words whose typed form differs from their tiles are kept: "Café" gives tiles "cafe" and
    // typed "café", while "Dog" gives "dog" twice and is dropped. The word is reset after the
    // move, so the next word starts empty.
    const auto endWord = [&] {
        if (!word.tiles.empty() && word.typed != word.tiles)
            words.push_back(std::move(word));
        word = {};
    };
    // A character at a time, folded as TileWords folds the whole text: folding maps each
    // character on its own.
    for (std::size_t i = 0; i < text.size();) {
        // Most letters are plain: a letter is its own tile and typed in small letters.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            // A plain letter of either case goes into both strings as the same small letter, so a
            // capital alone never makes typed differ from tiles.
            const char small = SmallAsciiLetter(text[i++]);
            if (small >= 'a' && small <= 'z') {
                word.tiles += small;
                word.typed += small;
            } else {
                endWord();
            }
            continue;
        }
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        if (length == 0) {  // not UTF-8: no letter, as in TileWords
            endWord();
            ++i;
            continue;
        }
        const std::string_view typed = std::string_view(text).substr(i, length);
        const std::string piece = alphabet.fold(typed);
        // The unreadable character goes into both strings alike, so on its own it never makes a
        // word differ.
        if (c == kUnreadable) {
            word.tiles += typed;  // as TileWords keeps it
            word.typed += typed;
        } else if (piece.empty()) {
            word.typed += typed;  // a combining accent folds to nothing and parts no word
        } else if (IsTileWord(piece, alphabet)) {
            word.tiles += piece;
            word.typed += ToSmallLetters(typed);
        } else {
            endWord();
        }
        i += length;
    }
    endWord();
    return words;
}

// The at counter moves on for every character, tile or not, so the middle is always the fifth
// character. When that character is no tile, middle stays -1.
TileSupply TileSupply::FromTiles(std::string_view tiles, const TileAlphabet& alphabet) {
    TileSupply supply;
    supply.alphabet = &alphabet;
    std::size_t at = 0;
    for (std::size_t i = 0; i < tiles.size(); ++at) {
        const std::size_t end = NextCharacter(tiles, i);
        int letter = -1;
        // Each piece is a single character, so the callback runs at most once and letter stays -1
        // for a character that is no tile.
        ForEachTile(tiles.substr(i, end - i), alphabet, [&](int index) { letter = index; });
        i = end;
        if (letter < 0)
            continue;
        ++supply.count[static_cast<std::size_t>(letter)];
        if (at == kMiddleTile)
            supply.middle = letter;
    }
    return supply;
}

bool TileSupply::usesMiddle(std::string_view word) const {
    // ForEachTile stops at the first character that is no tile, so only the tiles before it are
    // looked at. With no middle tile (-1), the result is false.
    bool uses = false;
    ForEachTile(word, *alphabet, [&](int index) { uses = uses || index == middle; });
    return middle >= 0 && uses;
}

bool TileSupply::fits(std::string_view word) const {
    return middle >= 0 && within(word) && usesMiddle(word);
}

// The length is counted in characters: a 3-letter word with an own letter is 3 tiles, although it
// takes more bytes.
bool TileSupply::within(std::string_view word) const {
    return IsAnswerLength(TileCount(word)) && holds(word);
}

// For each letter, the word's uses are counted against the supply. With one 'e' among the tiles,
// "tee" brings used[e] to 2, which is more than 1, so the word is not held. An empty word is held.
// A character that is no tile, or broken UTF-8, makes allTiles false, so such a word is never
// held.
bool TileSupply::holds(std::string_view letters) const {
    std::array<std::uint8_t, kMostTiles> used{};
    bool enough = true;
    const bool allTiles = ForEachTile(letters, *alphabet, [&](int index) {
        const auto i = static_cast<std::size_t>(index);
        if (++used[i] > count[i])
            enough = false;
    });
    return allTiles && enough;
}

}  // namespace lexitile
