#pragma once

// The Discord world's texts, free of sockets and of Qt: the host's lines packed into messages,
// a player's name as the card sees it, an answer's words counted for its acknowledgement.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lexitile {

// Discord takes at most this many characters in one message.
inline constexpr std::size_t kDiscordMessageLimit = 2000;

// A row of the letter grid as the card says it (UTF-8): a no-break space before, between and
// after three letters.
bool IsLetterRow(std::string_view utf8);

// The host's text as a chat shows it on Discord, not as formatting: every character that
// Discord's markdown would read (and the '<' of a mention) gets a backslash before it.
std::string EscapeMarkdown(std::string_view utf8);

// The host's lines (UTF-8), in order, as few messages as fit in `limit` characters each:
// a run of letter rows in a code block, so the grid keeps its alignment; a line too long for
// one message is cut between words where it can.
std::vector<std::string> PackMessages(const std::vector<std::string>& lines,
                                      std::size_t limit = kDiscordMessageLimit);

// A player's name as the transcript shows it (UTF-8): the server nickname, else the global
// name, else the user name, cleaned as any player's text, with no colon (the card reads the
// answer after the first one) and blanks run together.
std::string DisplayName(std::string_view nick, std::string_view globalName,
                        std::string_view userName);

// How many words an answer holds, as the player will count them: runs between blanks and
// commas.
std::size_t CountWords(std::string_view text);

// The last four digits of a user id (the whole id when shorter).
std::string LastFourDigits(std::string_view id);

}  // namespace lexitile
