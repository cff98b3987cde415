// The host's word verdicts: see HouseVerdicts.h.
#include "core/rules/HouseVerdicts.h"

#include "core/rules/Tiles.h"
#include "core/text/LatinFolding.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

std::optional<bool> HouseVerdicts::of(std::string_view word) const {
    // Both lookups take the view directly through the transparent hash and equal_to<>, so no
    // string is built.
    if (refused.contains(word))
        return false;
    if (accepted.contains(word))
        return true;
    return std::nullopt;
}

std::optional<std::string> HouseWord(std::string_view line, const TileAlphabet& tiles) {
    // The line is trimmed before folding, and the folded word is what IsAnswerWord checks and what
    // gets stored.
    std::string word = tiles.fold(Trim(line));
    if (!IsAnswerWord(word, tiles))
        return std::nullopt;
    return word;
}

HouseList ParseHouseList(std::string_view text, const TileAlphabet& tiles) {
    HouseList list;
    for (const std::string& line : SplitLines(text)) {
        // Whitespace-only lines are dropped here so that they never add to skipped.
        if (Trim(line).empty())
            continue;
        // A word repeated in the text collapses into one set entry and is not counted as skipped.
        if (std::optional<std::string> word = HouseWord(line, tiles))
            list.words.insert(std::move(*word));
        else
            ++list.skipped;
    }
    return list;
}

}  // namespace lexitile
