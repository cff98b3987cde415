#pragma once

// Correcting a kept round after the host changed a word's verdict: the round judged again
// with the house lists as they are now, its scores and the season's totals changed in the
// results file at once, the card's running totals moved when the round is of this run (and
// "Scores this round" when it is the card's last), and, when the host wishes, one line in the
// chat for each player whose score changed.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/results/RoundRecord.h"
#include "core/rules/HouseVerdicts.h"
#include "core/rules/Tiles.h"
#include "core/shell/Card.h"
#include "core/shell/Ports.h"
#include "core/shell/Speech.h"

namespace lexitile {

// The spell checker's say on a word: nothing when it cannot be asked.
using SpellSay = std::function<std::optional<bool>(std::string_view word)>;

// The kept round's words judged again, as its end would judge them with these lists: the
// grid's rules first, then the nine-letter word (it always stands), then the house lists,
// then the spell checker. Its kept "misspelled" is its verdict still; a word kept as
// "accepted" or "refused" may owe that to a house list, so the checker is asked again. Each
// player's points follow. Nothing when a word needs the checker and it cannot be asked. The
// grid is read with the tiles given (the card's language).
std::optional<RoundRecord> RoundJudgedAgain(const RoundRecord& kept, const HouseVerdicts& house,
                                            const SpellSay& checker,
                                            const TileAlphabet& tiles = PlainTiles());

// "Correction, round 3: Ann 27 points (was 22)"
std::string CorrectionLine(int roundNumber, std::string_view name, int now, int was,
                           const Speech& speech = {});

// The results window's "Correct this round": judges card.correction's round again with the
// house lists (read again first when a file changed), keeps it in the results file, and tells
// the host what changed. Refused during a round, for a stopped round, and for a round the
// file no longer holds.
void CorrectRoundClick(Card& card, Ports& ports);

}  // namespace lexitile
