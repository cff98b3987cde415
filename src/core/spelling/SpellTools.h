#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// "Check": spell-checks the chosen word and shows the result. Refused unless RoundInProgress
// is 0; does nothing without a chosen word. The status text ends as it was.
void SPCHECKClick(Card& card, Ports& ports);

// Options > Spell > "Test Spell Checker": checks the ten British/American pairs of
// SpellTestWords, shows which spellings were rejected and, on Yes, tells the players. A
// spelling on a house list is judged by it, not sent, and marked " (house list)".
void TestscClick(Card& card, Ports& ports);

// Options > Spell > "Say 'Using American'" and "Say 'Using British'": tell the players which
// spell checker judges their words. At any time, also during a round.
void AmerClick(Card& card, Ports& ports);
void BritClick(Card& card, Ports& ports);

}  // namespace lexitile
