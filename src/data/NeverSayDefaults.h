#pragma once

// The words the card never says aloud, as first written for each language (the host edits
// them in neversay*.txt): crude words and slurs that are still words, so a player who finds
// one scores it.

#include <string_view>

namespace lexitile {

// The list of a language's code ("en", "de", ... : English for both en_US and en_GB), one word
// a line ended by CR LF; empty for a language with none.
std::string_view DefaultNeverSay(std::string_view language);

}  // namespace lexitile
