#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text/LegacyCodePages.h"

namespace lexitile {

// A player's text as the transcript keeps it: UTF-8 from the wire (read in the code page
// given where it is not valid UTF-8, the round's language's), colours, formatting and every
// control character removed, in UTF-8. Nothing a player sends can break a line in the
// transcript.
std::string IncomingText(std::string_view bytes, LegacyCodePage page = LegacyCodePage::Windows1252);

// A message's bytes without the mark a server puts where it cut a line too long to relay
// (ngircd's "[CUT]"), and without the piece of a word or character the cut left before it:
// neither is anything the player sent. Other text is returned as it is.
std::string_view WithoutCutMark(std::string_view bytes);

// The host's UTF-8 text for the wire (bytes that are not UTF-8 read as Windows-1252); CR and
// LF become blanks and NUL is dropped, so no text can end a protocol line early.
std::string OutgoingText(std::string_view utf8);

// Cuts UTF-8 text into pieces of at most maxBytes, never inside a character, before a blank
// where one falls in the second half of a piece, so words stay whole where they can. The
// blank opens the next piece: servers trim blanks at the end of a line.
std::vector<std::string> SplitForWire(std::string_view text, std::size_t maxBytes);

}  // namespace lexitile
