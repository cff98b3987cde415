#pragma once

// Windows-1252, the code page of the card's files and of the world client.

#include <string>
#include <string_view>

namespace lexitile {

// Files and the world client speak Windows-1252; inside the program texts are UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters with no Windows-1252 byte (and broken UTF-8) become '?'.
std::string Utf8ToCp1252(std::string_view text);

// The world client's texts are Windows-1252, or UTF-8 once the card has asked the client for
// it (a language whose letters the code page lacks). To the link and back, in either.
std::string ToLinkText(std::string_view utf8, bool utf8Link);
// Bytes that are not valid UTF-8 are read as Windows-1252 even on a UTF-8 link.
std::string FromLinkText(std::string_view bytes, bool utf8Link);

// ISO-8859-1 bytes (some system word lists are so) as UTF-8: each byte is its own character.
std::string Latin1ToUtf8(std::string_view bytes);

// The character a Windows-1252 byte stands for; the five bytes the code page leaves
// undefined stand for the C1 controls of the same value.
char32_t Cp1252Character(unsigned char byte);
// The Windows-1252 byte of a character, or -1 when it has none.
int Cp1252Byte(char32_t c);

}  // namespace lexitile
