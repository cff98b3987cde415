#pragma once

#include "core/shell/Card.h"
#include "core/shell/Ports.h"

namespace lexitile {

// No text of this many characters or more is spoken whole: the world cuts chat messages.
inline constexpr int kLongText = 250;

// WAOutput and FlushWAOutput keep the card's old names on purpose: docs/glossary.md.
// Speaks and removes every text queued in WAOutput, first first. A long text is cut at
// spaces into pieces of at most 249 characters (a character being what the world counts:
// one Windows-1252 byte, one code point here); a stretch with no space at all is cut at 249.
void FlushWAOutput(Card& card, Ports& ports);

// Options > Show > "Rejected words": the last round's rule-breakers and misspellings.
void ShowrejClick(Card& card, Ports& ports);

// Options > Show > "Accepted words": the last round's accepted words.
void ShowgoodClick(Card& card, Ports& ports);

}  // namespace lexitile
