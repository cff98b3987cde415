#pragma once

#include <string_view>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The scratch file in the working folder that holds the chat text last read.
inline constexpr const char* kScratchFile = "temp.tmp";

// Asks the world for its whole chat text, keeps a copy in "temp.tmp" and puts every
// non-blank line, as it stands, into WAList. Lines end at CR LF, CR or LF.
void ReadWorldText(Card& card, Ports& ports);

// The line of WAList where the host's banner stands last: the last entry that holds marker,
// does not begin with "ESP from" and, once the host's name is known, begins with that name
// and a colon (spaces allowed before the colon). A player can type the banner in public or
// in an ESP; such a line must neither move the round's start nor be taken for the host's.
// Returns -1 when there is none (and for an empty marker). The host lookup of the round
// start uses it with the banner, the answer capture with the round marker.
int LastBannerLine(const Card& card, std::string_view marker);

// Adds the round's ESP messages in the chat text to ESPList (sorted, no exact duplicates):
// only the lines from the round marker's line on, none from a banned avatar. Shows
// "Grabbing answers" meanwhile and puts the status text back afterwards.
void GrabAnswers(Card& card, Ports& ports);

}  // namespace lexitile
