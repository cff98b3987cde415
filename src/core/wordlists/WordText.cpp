/*
 * Provides case and length helpers that work directly on the bytes of UTF-8 list entries.
 * ToSmallLetters lowers ASCII and a fixed set of two-byte capitals by editing their bytes in
 * place. CharacterCount and FirstCharacterLength find character boundaries by skipping
 * continuation bytes. CapitalisedFirst uses FirstCharacterLength with ToCapitals to change only
 * the first character. No input is checked as valid UTF-8; a stray continuation byte just joins
 * the character before it.
 */
#include "wordlists/WordText.h"

#include "rounds/WordChoice.h"

namespace lexitile {

namespace {
bool continuation(char c) {
    // Continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

std::string ToSmallLetters(std::string_view text) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c - 'A' + 'a');
            continue;
        }
        // A non-ASCII byte with nothing after it cannot start a pair, so the loop ends there.
        if (i + 1 >= out.size())
            break;
        const auto next = static_cast<unsigned char>(out[i + 1]);
        // The loop later visits the edited second byte as c; as a continuation byte it matches
        // none of the cases and stays.
        if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) {
            out[i + 1] = static_cast<char>(next + 0x20);  // À..Þ, not the multiplication sign
        } else if (c == 0xC5 && next == 0xB8) {
            // Ÿ and ÿ sit under different lead bytes, so both bytes are rewritten.
            out[i] = static_cast<char>(0xC3);  // U+0178 becomes ÿ
            out[i + 1] = static_cast<char>(0xBF);
        } else if (c == 0xC5 && (next == 0xA0 || next == 0x92 || next == 0xBD)) {
            // Each of these capitals is followed directly by its small letter, so adding one to
            // the second byte lowers it.
            out[i + 1] = static_cast<char>(next + 1);  // Š Œ Ž
        }
    }
    return out;
}

std::size_t FirstCharacterLength(std::string_view text) {
    if (text.empty())
        return 0;
    std::size_t end = 1;
    // A lead byte plus its continuation bytes: "ôt" gives 2.
    while (end < text.size() && continuation(text[end]))
        ++end;
    return end;
}

std::string CapitalisedFirst(std::string_view text) {
    const std::size_t first = FirstCharacterLength(text);
    std::string out = ToCapitals(text.substr(0, first));
    out.append(text.substr(first));
    return out;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    // Only lead and ASCII bytes count: in "rôtisseur" the second byte of ô is skipped, giving 9.
    for (const char c : text)
        count += continuation(c) ? 0 : 1;
    return count;
}

}  // namespace lexitile
