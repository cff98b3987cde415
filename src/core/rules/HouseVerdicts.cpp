// The host's word verdicts: see HouseVerdicts.h.
#include "core/rules/HouseVerdicts.h"

#include "core/rules/Tiles.h"
#include "core/text/LatinFolding.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

std::optional<bool> HouseVerdicts::of(std::string_view word) const {
    if (refused.contains(word))
        return false;
    if (accepted.contains(word))
        return true;
    return std::nullopt;
}

HouseList ParseHouseList(std::string_view text) {
    HouseList list;
    for (const std::string& line : SplitLines(text)) {
        const std::string word = LowerCase(FoldLatinAccents(Trim(line)));
        if (word.empty())
            continue;
        if (word.size() < kShortestWord || word.size() > kLongestWord || !IsTileWord(word)) {
            ++list.skipped;
            continue;
        }
        list.words.insert(word);
    }
    return list;
}

}  // namespace lexitile
