#pragma once

#include <string>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// The help window's text: eleven paragraphs joined by CR LF.
std::string HelpText();
// What the card does beyond that text (which keeps its old words): shown after it, a
// paragraph a line, joined by CR LF.
std::string BeyondHelpText();

// Menu File > Help > "Host help": one help window, shown (and brought up) however often.
void HosthelpClick(Card& card);
// The host closed the help window: the next "Host help" builds it afresh.
void HelpClosed(Card& card);

// Menu File > Help > "About".
void AboutClick(Card& card, Ports& ports);

}  // namespace lexitile
