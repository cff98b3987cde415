#include "engines/discord/DiscordText.h"

#include "core/text/Utf8.h"
#include "engines/irc/IrcText.h"

namespace lexitile {

namespace {
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kFence = "```";

// Characters of a UTF-8 text, as Discord counts a message's length.
std::size_t characters(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

// A line of a code block must not close it early.
std::string inCode(std::string_view row) {
    std::string out(row);
    for (std::size_t at; (at = out.find(kFence)) != std::string::npos;)
        out.replace(at, kFence.size(), "`\xE2\x80\x8B``");
    return out;
}

struct Piece {
    std::string text;
    bool row;
};

// Cuts an escaped line into pieces that fit, never inside an escape or a character.
std::vector<std::string> cut(const std::string& line, std::size_t limit) {
    std::vector<std::string> pieces;
    for (std::string& piece : SplitForWire(line, limit)) {
        // SplitForWire counts bytes, Discord characters: a byte bound is always safe. An
        // escape split from its character would show a stray backslash: move it on.
        if (!pieces.empty() && !pieces.back().empty() && pieces.back().back() == '\\' &&
            (pieces.back().size() < 2 || pieces.back()[pieces.back().size() - 2] != '\\')) {
            pieces.back().pop_back();
            piece.insert(0, 1, '\\');
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
}  // namespace

bool IsLetterRow(std::string_view s) {
    // nbsp L nbsp L nbsp L nbsp, each L one character
    if (!s.starts_with(kNoBreakSpace))
        return false;
    s.remove_prefix(kNoBreakSpace.size());
    for (int i = 0; i < 3; ++i) {
        char32_t c = 0;
        const std::size_t n = DecodeUtf8(s, 0, c);
        if (n == 0 || c == ' ' || c == 0xA0)
            return false;
        s.remove_prefix(n);
        if (!s.starts_with(kNoBreakSpace))
            return false;
        s.remove_prefix(kNoBreakSpace.size());
    }
    return s.empty();
}

std::string EscapeMarkdown(std::string_view utf8) {
    static constexpr std::string_view kMarks = "\\*_~`|>#[]<-";
    std::string out;
    out.reserve(utf8.size() + 8);
    for (const char c : utf8) {
        if (kMarks.find(c) != std::string_view::npos)
            out += '\\';
        out += c;
    }
    return out;
}

std::vector<std::string> PackMessages(const std::vector<std::string>& lines, std::size_t limit) {
    std::vector<Piece> pieces;
    for (const std::string& line : lines) {
        if (IsLetterRow(line)) {
            pieces.push_back({inCode(line), true});
        } else {
            // Discord drops a message of blanks only; an empty line is a gap between others.
            for (std::string& piece :
                 cut(EscapeMarkdown(line.empty() ? "\xE2\x80\x8B" : line), limit - 1))
                pieces.push_back({std::move(piece), false});
        }
    }
    std::vector<std::string> messages;
    std::string message;
    bool inRows = false;
    auto close = [&] {
        if (inRows)
            message += "\n```";
        inRows = false;
        if (!message.empty())
            messages.push_back(std::move(message));
        message.clear();
    };
    for (const Piece& piece : pieces) {
        // What this piece adds, with a fence to open and room kept for one to close.
        std::string add;
        if (piece.row && !inRows)
            add = std::string(message.empty() ? "" : "\n") + "```\n" + piece.text;
        else if (!piece.row && inRows)
            add = "\n```\n" + piece.text;
        else
            add = (message.empty() ? "" : "\n") + piece.text;
        const std::size_t closing = piece.row ? 4 : 0;
        if (!message.empty() && characters(message) + characters(add) + closing > limit) {
            close();
            add = piece.row ? "```\n" + piece.text : piece.text;
        }
        if (!piece.row && inRows)
            inRows = false;
        message += add;
        if (piece.row)
            inRows = true;
    }
    close();
    return messages;
}

std::string DisplayName(std::string_view nick, std::string_view globalName,
                        std::string_view userName) {
    std::string_view chosen = !nick.empty() ? nick : !globalName.empty() ? globalName : userName;
    std::string clean = IncomingText(chosen);
    // A no-break space is a blank too.
    for (std::size_t at = clean.find("\xC2\xA0"); at != std::string::npos;
         at = clean.find("\xC2\xA0", at))
        clean.replace(at, 2, " ");
    std::string out;
    for (const char c : clean) {
        const char k = c == ':' ? ';' : c;
        if (k == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += k;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

std::size_t CountWords(std::string_view text) {
    std::size_t words = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool gap = c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
        if (!gap && !inWord)
            ++words;
        inWord = !gap;
    }
    return words;
}

std::string LastFourDigits(std::string_view id) {
    return std::string(id.size() > 4 ? id.substr(id.size() - 4) : id);
}

}  // namespace lexitile
