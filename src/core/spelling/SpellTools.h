#pragma once

// The host's spell tools: checking the chosen word, testing the spell checker and telling
// the players which checker judges their words.

#include <string>

#include "core/rules/Languages.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// "Check": spell-checks the chosen word and shows the result. Refused unless RoundInProgress
// is 0; does nothing without a chosen word. The status text ends as it was.
void SPCHECKClick(Card& card, Ports& ports);

// Options > Spell > "Test Spell Checker": checks the ten British/American pairs of
// SpellTestWords (in another language, pairs of its own), shows which spellings were
// rejected and, on Yes, tells the players. A spelling on a house list is judged by it, not
// sent, and marked " (house list)".
void TestscClick(Card& card, Ports& ports);

// Options > Spell > "Say 'Using American'" and "Say 'Using British'": tell the players which
// spell checker judges their words. At any time, also during a round. In another language
// the first names the language's own variant, and the second says nothing.
void AmerClick(Card& card, Ports& ports);
void BritClick(Card& card, Ports& ports);

// The caption of the first (second false) or second of those items in a language; empty
// where the item means nothing in it, and is hidden.
std::string SayUsingCaption(const Language& language, bool second);

}  // namespace lexitile
