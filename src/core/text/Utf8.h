#pragma once

// Walking UTF-8 text a character at a time. The card counts and cuts texts by characters as
// the host sees them: a character is one lead byte and the continuation bytes after it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

// A byte 10xxxxxx, which continues a character begun before it.
constexpr bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character after the one at text[i] begins: past the byte at i and every
// continuation byte after it (text.size() at the end).
std::size_t NextCharacter(std::string_view text, std::size_t i);

// The bytes of the first character of text (empty for an empty text).
std::size_t FirstCharacterLength(std::string_view text);

// The byte length of the first n characters of text (all of it when shorter).
std::size_t CharacterBytes(std::string_view text, std::size_t n);

// The characters of text, one text each, as the grid shows one letter per cell.
std::vector<std::string> SplitCharacters(std::string_view text);

// Characters as the host counts them: one per byte that is not a continuation byte, so
// "rôtisseur" has nine (and stray continuation bytes at the start count for nothing).
std::size_t CharacterCount(std::string_view text);

// The length of the UTF-8 sequence at text[i] (its character in out), or 0 when it is broken:
// overlong, a surrogate, beyond U+10FFFF or cut short.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& out);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace lexitile
