#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

// One line from an IRC server, split into its parts. Texts stay the bytes the server sent.
struct IrcMessage {
    std::string tags;                 // without the leading '@'
    std::string prefix;               // without the leading ':'; "nick!user@host" or a server name
    std::string command;              // upper-cased; a numeric reply stays three digits
    std::vector<std::string> params;  // the trailing parameter, if any, is the last one

    // The nick in the prefix (what stands before '!' or '@').
    std::string nick() const;
    std::string param(std::size_t i) const { return i < params.size() ? params[i] : std::string(); }
};

// Parses one line without its CR LF; nullopt when it has no command. A stray CR, LF or NUL
// inside the line ends it there, so no part of a message can hold one.
std::optional<IrcMessage> ParseIrcLine(std::string_view line);

}  // namespace lexitile
