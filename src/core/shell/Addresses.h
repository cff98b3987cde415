#pragma once

// Where the players are told the program can be had, and where spelling complaints go. The
// host sets both under Options; while one is unset, the line that would name it is never
// said, so nobody is sent to an address that is not theirs.

#include <string>
#include <string_view>

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Menu Options > "Home page and address...": two lines to type, each filled in with what is
// set; Cancel on either changes nothing. Kept in lexitile-extras.ini.
void AddressesClick(Card& card, Ports& ports);

// An address as it is kept and said: blanks around it dropped, and no control character,
// which would cut the line it is said in (or the settings line it is kept on) in two.
std::string CleanAddress(std::string_view typed);

}  // namespace lexitile
