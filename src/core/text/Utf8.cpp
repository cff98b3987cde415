// Walking, decoding and encoding UTF-8.
#include "core/text/Utf8.h"

namespace lexitile {

// Always advances at least one byte, so loops make progress even over a stray continuation byte or
// a broken lead. The caller must pass an i inside text.
std::size_t NextCharacter(std::string_view text, std::size_t i) {
    ++i;
    while (i < text.size() && IsContinuationByte(text[i]))
        ++i;
    return i;
}

std::size_t FirstCharacterLength(std::string_view text) {
    return text.empty() ? 0 : NextCharacter(text, 0);
}

// Stops at n characters or at the end of text, whichever comes first; n == 0 gives 0.
std::size_t CharacterBytes(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < text.size() && chars < n; ++chars)
        i = NextCharacter(text, i);
    return i;
}

// Pieces are cut by lead bytes, not by validity: a broken sequence or stray continuation bytes
// stay in one piece with the byte before them.
std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = NextCharacter(text, i);
        out.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        count += IsContinuationByte(c) ? 0 : 1;
    return count;
}

// The sequence length follows from the value. For example, U+00E9 gives 0xC0 | (0xE9 >> 6) = 0xC3
// and 0x80 | (0xE9 & 0x3F) = 0xA9, the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads text[i] without a bounds check, so i must be less than text.size(). The lead byte's high
// bits give the number of continuation bytes, and its low bits are the first payload bits.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
        out = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
    } else {
        return 0;
    }
    // The last continuation byte would lie at i + extra. For example, size 2, i 0 and extra 2
    // gives 2 >= 2, so the sequence is cut short and rejected.
    if (i + extra >= text.size())
        return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const char b = text[i + k];
        if (!IsContinuationByte(b))
            return 0;
        c = (c << 6) | (static_cast<unsigned char>(b) & 0x3F);
    }
    // The smallest value each length may carry; anything below it is overlong. For example, C0 80
    // decodes to 0, which is below 0x80 and is rejected.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    out = c;
    return extra + 1;
}

}  // namespace lexitile
