#pragma once

// The 8-bit code pages players' chat programs still send in when they do not send UTF-8:
// Windows-1252 in western Europe, Windows-1250 (or ISO-8859-2) in central Europe. A chat
// network passes the bytes on as they were typed, so the card reads them by the round's
// language.

#include <string>
#include <string_view>

namespace lexitile {

enum class LegacyCodePage {
    Windows1252,  // English, German, French and the other western languages
    Windows1250,  // Polish; ISO-8859-2 where the bytes read better so
};

// A character no code page gives a byte (a byte the code page leaves undefined): it stands
// where the player typed something the card cannot read.
inline constexpr char32_t kUnreadable = 0xFFFD;

// Bytes that are not UTF-8, read in the code page as UTF-8. For Windows-1250 the text is read
// as ISO-8859-2 instead when that gives it more letters and none of the bytes only
// Windows-1250 uses (0x80..0x9F) is in it. Undefined bytes become kUnreadable.
std::string LegacyToUtf8(std::string_view bytes, LegacyCodePage page);

}  // namespace lexitile
