#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// Where the whole-list check leaves the words it rejected, for the host.
inline constexpr const char* kRejectsFile = "badspelling.txt";

// Entries of WordList per call of the spell checker.
inline constexpr int kSpellBatch = 100;

// Options > Spell > "Spell check current list and remove rejected words": after the host's
// Yes, every entry of WordList goes through the spell checker in batches; the rejected words
// are written to "badspelling.txt" and taken out of the list. An entry on a house list is
// judged by it instead (a refused one goes with the rejected words), and the host is told how
// many were. Refused unless RoundInProgress is 0. The status text and the pointer end as they
// were.
void SpCkListClick(Card& card, Ports& ports);

}  // namespace lexitile
