// The one order a word is judged in: see Judge.h.
#include "core/rules/Judge.h"

namespace lexitile {

std::optional<Verdict> DecidedBeforeChecker(std::string_view word, const TileSupply* tiles,
                                            std::string_view nine, const HouseVerdicts& house) {
    // A broken tile rule decides before anything else, even for the nine-letter word.
    if (tiles) {
        if (const std::optional<Verdict> broken = BrokenRule(*tiles, word))
            return broken;
    }
    // The empty check keeps an empty nine from matching an empty word. The nine-letter word is
    // tested before the house lists, so a refused entry cannot refuse it.
    if (!nine.empty() && word == nine)
        return Verdict::Accepted;
    if (const std::optional<bool> said = house.of(word))
        return *said ? Verdict::Accepted : Verdict::Refused;
    return std::nullopt;
}

Verdict Judge(std::string_view word, const TileSupply* tiles, std::string_view nine,
              const HouseVerdicts& house, const CheckerVerdict& checker) {
    if (const std::optional<Verdict> decided = DecidedBeforeChecker(word, tiles, nine, house))
        return *decided;
    // An empty checker is never called; no checker, or a checker with no answer, gives NotJudged.
    const std::optional<Verdict> says = checker ? checker(word) : std::nullopt;
    return says.value_or(Verdict::NotJudged);
}

}  // namespace lexitile
