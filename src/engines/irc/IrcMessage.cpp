/*
 * Splits a raw IRC line into tags, prefix, command and parameters, reading words separated by runs
 * of spaces; a parameter starting with ':' takes the rest of the line.
 */
#include "engines/irc/IrcMessage.h"

namespace lexitile {

std::string IrcMessage::nick() const {
    const std::size_t end = prefix.find_first_of("!@");
    // With neither '!' nor '@', find returns npos and substr keeps the whole prefix, so a server
    // name comes back unchanged.
    return prefix.substr(0, end);
}

namespace {
std::string_view nextWord(std::string_view& rest) {
    const std::size_t end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    // With no space left, the whole rest is the word and rest ends empty.
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return word;
}
}  // namespace

std::optional<IrcMessage> ParseIrcLine(std::string_view line) {
    // The three-byte view makes the NUL one of the searched characters, rather than the end of the
    // literal.
    const std::size_t stop = line.find_first_of(std::string_view("\r\n\0", 3));
    if (stop != std::string_view::npos)
        line = line.substr(0, stop);
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);

    IrcMessage message;
    if (!line.empty() && line.front() == '@') {
        line.remove_prefix(1);
        message.tags = std::string(nextWord(line));
    }
    if (!line.empty() && line.front() == ':') {
        line.remove_prefix(1);
        message.prefix = std::string(nextWord(line));
    }
    message.command = std::string(nextWord(line));
    if (message.command.empty())
        return std::nullopt;
    for (char& c : message.command) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    while (!line.empty()) {
        // A ':' marks the trailing parameter only at the start of a word; that parameter keeps its
        // spaces and may be empty.
        if (line.front() == ':') {
            message.params.emplace_back(line.substr(1));
            break;
        }
        message.params.emplace_back(nextWord(line));
    }
    return message;
}

}  // namespace lexitile
