// The host's clicks that choose the round's word: see ChoosingWords.h.
#include "core/game/ChoosingWords.h"

#include "core/game/HouseVerdictsKept.h"
#include "core/possible/Richness.h"
#include "core/rounds/WordChoice.h"
#include "core/text/CardText.h"
#include "core/wordlists/PlayableWords.h"

namespace lexitile {

namespace {
const char* const kChoiceRefusal = CARD_TEXT(
    "Card",
    "You cannot change a word or rejumble it until this round is over. That would be silly!");
const char* const kChoiceRefusalTitle = CARD_TEXT("Card", "Are you checking to see if I'm awake?");
const char* const kRandomRefusal = CARD_TEXT(
    "Card", "You cannot change words while a round is in progress. People would get all confused.");
const char* const kRandomRefusalTitle = CARD_TEXT("Card", "Don't be daft!");
const char* const kUnplayable = CARD_TEXT(
    "Card",
    "This entry cannot be shown: a word of this game has nine letters, A to Z only. It stays "
    "on the list.");
const char* const kUnplayableTitle = CARD_TEXT("Card", "That one won't play!");
const char* const kNothingPlayable = CARD_TEXT("Card", "No word on the list can be played");

// A hand-edited entry the game cannot play: nothing is chosen, so no round can start with it.
void refuseUnplayable(Card& card, Ports& ports) {
    ports.dialogs.information(kUnplayable, kUnplayableTitle);
    // The word, the chosen index and every letter tile are cleared, so no word stays chosen. The
    // richness is then shown again for the cleared card.
    card.ThisWord.clear();
    card.ChosenIndex = -1;
    for (LabelState& cell : card.letter)
        cell.caption.clear();
    ShowRichness(card, ports);
}
}  // namespace

void WordListClick(Card& card, Ports& ports) {
    // Only 1 refuses here; any other value lets the host choose.
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kChoiceRefusal, kChoiceRefusalTitle);
        return;
    }
    // The house lists are read again before the word is chosen, so files changed since the last
    // read are the ones that count.
    KeepHouseVerdicts(card, ports);
    const int selected = card.WordList.selectedIndex();
    // A negative selection, meaning nothing is selected, skips this check and goes straight to
    // ChooseSelected.
    if (selected >= 0 && !IsPlayableWord(card.WordList.at(selected), card.language->tiles)) {
        refuseUnplayable(card, ports);
        return;
    }
    ChooseSelected(card, ports, true);
    ShowRichness(card, ports);
}

void RandomWordClick(Card& card, Ports& ports) {
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kRandomRefusal, kRandomRefusalTitle);
        return;
    }
    // The empty list is left first. Otherwise the check below would find 0 unplayable out of 0
    // entries and report that nothing can be played.
    if (card.WordList.count() == 0)
        return;
    if (UnplayableCount(card.WordList, card.language->tiles) == card.WordList.count()) {
        card.statusText = kNothingPlayable;
        return;
    }
    KeepHouseVerdicts(card, ports);
    // For any kind but AnyWord, a pick matched to the asked richness is tried first. When it
    // returns false, the draw below is the fallback.
    if (card.randomWordKind != RandomWordKind::AnyWord && ChooseFittingRandomWord(card, ports))
        return;
    SeedFromClock(ports);
    // The drawn index becomes the selection, and WordListClick chooses it as a click would,
    // reading the house lists once more.
    card.WordList.setSelectedIndex(
        DrawPlayableEntry(card.WordList, ports.random, card.language->tiles, &card.house.neverSay));
    WordListClick(card, ports);
}

void REjumbleClick(Card& card, Ports& ports) {
    // Rejumble repeats the click on the current selection, so the new letter order comes from the
    // same path.
    WordListClick(card, ports);
}

}  // namespace lexitile
