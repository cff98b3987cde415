#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Has the spell checker judge the words of GoodWords in one call and removes those it finds
// misspelled, which stay in BadSpells for the host's report. The round's nine-letter word is
// never sent: it is right by definition, known to the checker or not. The host's house lists
// come first: a refused word is misspelled, an accepted one is not sent. With no checker at
// hand every other word stays accepted.
void VerifySpelling(Card& card, Ports& ports);

}  // namespace lexitile
