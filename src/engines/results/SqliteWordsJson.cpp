// A player's words as the SQLite files keep them: see SqliteWordsJson.h.
#include "engines/results/SqliteWordsJson.h"

namespace lexitile {

std::string SqliteWordsJson(const std::vector<JudgedWord>& words) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "[";
    for (const JudgedWord& word : words) {
        // Once anything follows the opening bracket (size above 1), each entry needs a leading
        // comma. Two words give [["a","ok",3],["b","no",0]].
        out += out.size() > 1 ? ",[" : "[";
        for (const std::string* text : {&word.word, &word.verdict}) {
            out += '"';
            for (const char c : *text) {
                const auto byte = static_cast<unsigned char>(c);
                if (c == '"' || c == '\\') {
                    out += '\\';
                    out += c;
                } else if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
            }
            // Every text ends with a quote and a comma, because the points always follow it.
            out += "\",";
        }
        out += std::to_string(word.points);
        out += ']';
    }
    out += ']';
    return out;
}

}  // namespace lexitile
