// A text as a JSON string: see JsonText.h.
#include "core/text/JsonText.h"

#include "core/text/Utf8.h"

namespace lexitile {

namespace {
void appendEscape(std::string& out, char32_t c) {
    static const char* const kHex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(c >> shift) & 0xF];
}
}  // namespace

std::string JsonText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text, i, c);
        // A broken byte is replaced and skipped on its own, so decoding resumes at the very next
        // byte.
        if (length == 0) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            // Escaping '<', '>' and '&' keeps "</script>" and markup out of the literal. U+2028
            // and U+2029 are allowed in JSON but end a line in older JavaScript.
            case '<':
            case '>':
            case '&':
            case 0x2028:
            case 0x2029:
                appendEscape(out, c);
                break;
            default:
                if (c < 0x20 || c == 0x7F)
                    appendEscape(out, c);
                else
                    out.append(text.substr(i, length));
        }
        i += length;
    }
    out += '"';
    return out;
}

}  // namespace lexitile
