// Which entries of a word list the game can play: see PlayableWords.h.
#include "core/wordlists/PlayableWords.h"

#include <algorithm>
#include <string>

#include "core/rules/Tiles.h"

namespace lexitile {

namespace {
// The %d is replaced with the count in TellUnplayableEntries; the one-entry text below is shown as
// written.
const char* const kUnplayableMany =
    "%d entries of the word list are not nine-letter words; they cannot be played";
const char* const kUnplayableOne =
    "1 entry of the word list is not a nine-letter word; it cannot be played";
const char* const kTitle = "Lexitile";

}  // namespace

bool IsPlayableWord(std::string_view entry, const TileAlphabet& tiles) {
    // ForEachTile gets a callback that does nothing, so only its result counts: the entry must
    // split into tiles of the alphabet, and there must be exactly kGridTiles of them.
    return TileCount(entry) == kGridTiles && ForEachTile(entry, tiles, [](int) {});
}

int UnplayableCount(const WorkingList& list, const TileAlphabet& tiles) {
    const auto& entries = list.items();
    return static_cast<int>(
        std::count_if(entries.begin(), entries.end(),
                      [&](const std::string& e) { return !IsPlayableWord(e, tiles); }));
}

void TellUnplayableEntries(Card& card, Ports& ports) {
    const int count = UnplayableCount(card.WordList, card.language->tiles);
    if (count == 0)
        return;
    std::string text = kUnplayableOne;
    if (count > 1) {
        text = kUnplayableMany;
        // Only the first %d is replaced: for 12 entries the text begins "12 entries".
        text.replace(text.find("%d"), 2, std::to_string(count));
    }
    ports.dialogs.information(text, kTitle);
}

}  // namespace lexitile
