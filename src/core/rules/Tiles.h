#pragma once

// The game's tiles: the nine letters of a grid, how many of each, the middle one every word
// must use, and how a player's typed text becomes tile letters. A tile is one letter: a to z,
// and in some languages letters of their own (German Ä Ö Ü, Spanish Ñ, Polish Ł ...). Tile
// words are UTF-8 in small letters; every rule of the game that speaks of letters asks here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/Utf8.h"

namespace lexitile {

inline constexpr std::size_t kGridTiles = 9;
inline constexpr std::size_t kMiddleTile = 4;  // the fifth tile, letter(5)
inline constexpr std::size_t kShortestWord = 3;
inline constexpr std::size_t kLongestWord = 9;
// a to z and the most letters of its own a language has (Polish: nine).
inline constexpr std::size_t kMostTiles = 36;

// 0..25 for an ASCII tile letter of either case, -1 for anything else.
constexpr int TileIndex(char c) {
    if (c >= 'a' && c <= 'z')
        return c - 'a';
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    return -1;
}

// A language's tiles: a to z, then its own letters in the order given (small letters).
class TileAlphabet {
public:
    constexpr TileAlphabet() = default;
    constexpr explicit TileAlphabet(std::u32string_view own) : own_(own) {}

    // 0..25 for a..z, 26 and on for the language's own letters, either case; -1 otherwise.
    int index(char32_t c) const;
    // The small letter of a tile index.
    char32_t letter(int index) const;
    std::size_t size() const { return 26 + own_.size(); }
    std::u32string_view own() const { return own_; }

    // Typed text as the language spells with tiles: its own letters and a to z in small
    // letters, every other accented Latin letter folded ("café" is "cafe", "ß" is "ss").
    // Other characters stay as they are.
    std::string fold(std::string_view text) const;

private:
    std::u32string_view own_;
};

// English's tiles, and every language's without letters of its own: a to z.
const TileAlphabet& PlainTiles();

// The number of tiles (characters) of a tile word.
inline std::size_t TileCount(std::string_view word) {
    return CharacterCount(word);
}

// Calls tile(index) for each character of a UTF-8 word in turn; false, and no further calls,
// at the first character that is no tile of the alphabet (or broken UTF-8).
template <typename Tile>
bool ForEachTile(std::string_view word, const TileAlphabet& alphabet, Tile tile) {
    for (std::size_t i = 0; i < word.size();) {
        int index = -1;
        if (static_cast<unsigned char>(word[i]) < 0x80) {
            index = TileIndex(word[i]);
            ++i;
        } else {
            char32_t c = 0;
            const std::size_t length = DecodeUtf8(word, i, c);
            if (length == 0)
                return false;
            index = alphabet.index(c);
            i += length;
        }
        if (index < 0)
            return false;
        tile(index);
    }
    return true;
}

// A word as the rules see it: small tile letters only.
bool IsTileWord(std::string_view word, const TileAlphabet& alphabet = PlainTiles());

// A length the game plays: 3 to 9 tiles.
inline bool IsAnswerLength(std::size_t tiles) {
    return tiles >= kShortestWord && tiles <= kLongestWord;
}
// A word the game can play at all, on any grid: 3 to 9 small tile letters of the alphabet.
inline bool IsAnswerWord(std::string_view word, const TileAlphabet& alphabet = PlainTiles()) {
    return IsAnswerLength(TileCount(word)) && IsTileWord(word, alphabet);
}

// The words of a player's text as the game counts them: composed (a letter sent as letter and
// combining accent is one letter), folded to the language's tiles (accents folded, small
// letters), split into maximal runs of tile letters, keeping those of at least fewestLetters
// tiles; in ascending byte order, repeats included. A character the chat could not read
// (kUnreadable) stays in its word, so that word fits no grid.
std::vector<std::string> TileWords(std::string_view text, std::size_t fewestLetters,
                                   const TileAlphabet& alphabet = PlainTiles());

// The same words, each as it comes in the text, repeats included, handed to visit: a caller
// that keeps each word once need not hold and sort every copy.
void ForEachTileWord(std::string_view text, std::size_t fewestLetters, const TileAlphabet& alphabet,
                     const std::function<void(std::string_view)>& visit);

// A word as the player typed it, in small letters with its accents ("abandonné"), beside the
// tiles the game reads it as ("abandonne"): the spell checker is asked about both.
struct TypedWord {
    std::string tiles;
    std::string typed;
};
// The words of a text, split as TileWords splits them, whose typed letters differ from their
// tiles; in the order typed.
std::vector<TypedWord> TypedSpellings(std::string_view text, const TileAlphabet& alphabet);

struct TileSupply {
    std::array<std::uint8_t, kMostTiles> count{};
    int middle = -1;  // the middle tile's index; -1 when it holds no letter
    const TileAlphabet* alphabet = &PlainTiles();

    // The nine tiles of a grid in grid order (UTF-8, one character a tile), either case; the
    // fifth is the middle one.
    static TileSupply FromTiles(std::string_view tiles,
                                const TileAlphabet& alphabet = PlainTiles());

    // The tile rules: 3 to 9 letters, the middle letter among them, no letter used more often
    // than the tiles hold it. The word is in small letters.
    bool fits(std::string_view word) const;

    // The same, whichever tile is in the middle.
    bool within(std::string_view word) const;

    // Whether the tiles hold the word's letters, each as often as it uses it, whatever its
    // length.
    bool holds(std::string_view letters) const;

    // Whether the word uses the middle tile.
    bool usesMiddle(std::string_view word) const;
};

}  // namespace lexitile
