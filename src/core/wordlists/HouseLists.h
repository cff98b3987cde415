#pragma once

// The host's house lists in the working folder: acceptedwords.txt (always accept) and
// refusedwords.txt (never accept), one word a line, in any editor.

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

inline constexpr const char* kAcceptedWordsFile = "acceptedwords.txt";
inline constexpr const char* kRefusedWordsFile = "refusedwords.txt";

// Reads both lists into card.house when either file changed since it was last read (or was
// never read); true when it did. Lines that are no word the game could play, and a file that
// cannot be read, are told in one box; the rest is still used. (game/HouseVerdictsKept hands
// the lists on to the candidate words.)
bool ReadHouseLists(Card& card, Ports& ports);

}  // namespace lexitile
