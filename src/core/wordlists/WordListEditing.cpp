/*
 * Handles the Add Word and Delete Word buttons, which edit the card's WordList. addWord runs its
 * checks in a fixed order: no round running, nine characters, allowed letters, not yet listed,
 * then the spell checker or the host's consent. It hands the lower-case word to AddWordListEntry,
 * which keeps ChosenIndex on the chosen entry as the list shifts. Deleting removes the selected
 * entry and clears the chosen word through ClearChosenWord. Both click handlers end by refreshing
 * the count whatever the outcome.
 */
#include "core/wordlists/WordListEditing.h"

#include <algorithm>
#include <utility>

#include "core/rules/Tiles.h"
#include "core/spelling/SpellCheckText.h"
#include "core/text/CardText.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/wordlists/DefaultWordList.h"

namespace lexitile {

namespace {

const char* const kReady = CARD_TEXT("Card", "Ready");

const char* const kAddDuringRound =
    CARD_TEXT("Card", "You cannot add a word while a round is in progress.");
const char* const kAddDuringRoundTitle = CARD_TEXT("Card", "Keep your eye on the game.");
const char* const kNotNine = CARD_TEXT("Card", "The word does not have nine letters");
const char* const kNotNineTitle = CARD_TEXT("Card", "Can't you count???");
const char* const kNotLetters =
    CARD_TEXT("Card", "The word contains invalid characters. Only the letters A-Z are allowed.");
const char* const kNotLettersTitle = CARD_TEXT("Card", "That's not a word!!!");
// Not passed through CARD_TEXT: the two halves are joined around the language's name at the
// refusal below.
const char* const kNotTiles = "The word contains invalid characters. Only the letters of the ";
const char* const kNotTilesEnd = " tiles are allowed.";
const char* const kTwice =
    CARD_TEXT("Card", "The word is already on the list. There's not much sense in having it twice");
const char* const kTwiceTitle = CARD_TEXT("Card", "I beat you to it!!!");
const char* const kUnknownWord = CARD_TEXT(
    "Card", "The spellchecker does not recognise this word. Do you want to add it anyway?");
const char* const kUnknownWordTitle = CARD_TEXT("Card", "Spell Check Error");

const char* const kDeleteDuringRound =
    CARD_TEXT("Card", "You cannot delete a word while a round is in progress.");
const char* const kDeleteDuringRoundTitle = CARD_TEXT("Card", "Naughty naughty");

// Counted in characters by CharacterCount, not in bytes, so an accented letter counts once.
constexpr std::size_t kWordLength = 9;

bool isCapitalLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The checks in their order; the first that fails ends the attempt with its message.
void addWord(Card& card, Ports& ports) {
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kAddDuringRound, kAddDuringRoundTitle);
        return;
    }
    const Language& language = *card.language;
    // Another language's entries are its tiles: accents fold as in the players' answers.
    const std::string candidate = ToCapitals(
        language.isEnglish() ? Trim(card.WordToAdd) : language.tiles.fold(Trim(card.WordToAdd)));
    // "rôtisseur" is ten bytes but nine UTF-8 sequences, so it passes this check.
    if (CharacterCount(candidate) != kWordLength) {
        ports.dialogs.information(kNotNine, kNotNineTitle);
        return;
    }
    // The list holds lower case, so word is the form compared and stored, while candidate, in
    // capitals, is the one tested against A-Z.
    std::string word = ToSmallLetters(candidate);
    // For English every byte must be A-Z, so any multibyte letter fails; otherwise IsTileWord
    // judges the lower-case word against the language's tiles.
    if (language.isEnglish() ? !std::all_of(candidate.begin(), candidate.end(), isCapitalLetter)
                             : !IsTileWord(word, language.tiles)) {
        ports.dialogs.information(language.isEnglish()
                                      ? kNotLetters
                                      : kNotTiles + std::string(language.name) + kNotTilesEnd,
                                  kNotLettersTitle);
        return;
    }
    // Exact comparison: an entry in capitals from a hand-edited file is another entry.
    const auto& entries = card.WordList.items();
    if (std::find(entries.begin(), entries.end(), word) != entries.end()) {
        ports.dialogs.information(kTwice, kTwiceTitle);
        return;
    }
    // Emptied first so the count read after SpellCheckText reflects this word alone.
    card.BadSpells.clear();
    card.txtSubmitted = word;
    SpellCheckText(card, ports);
    // Only rejected words make the host decide; a No leaves the list unchanged.
    if (card.BadSpells.count() > 0 && !ports.dialogs.askYesNo(kUnknownWord, kUnknownWordTitle))
        return;
    AddWordListEntry(card, std::move(word));
}

}  // namespace

// add reports where the entry landed; one landing at or before the chosen entry pushes it down.
// With ChosenIndex 4, an entry at 2 or 4 makes it 5, one at 7 leaves it 4, and -1 stays -1 for any
// index from 0 up.
int AddWordListEntry(Card& card, std::string entry) {
    const int at = card.WordList.add(std::move(entry));
    if (card.ChosenIndex >= at)
        ++card.ChosenIndex;
    return at;
}

void ClearChosenWord(Card& card) {
    card.ThisWord.clear();
    for (LabelState& cell : card.letter)
        cell.caption.clear();
    // -1 marks no chosen entry, which AddWordListEntry then leaves alone.
    card.ChosenIndex = -1;
}

void AddWordClick(Card& card, Ports& ports) {
    addWord(card, ports);
    // Runs even when addWord refused or returned early, so the shown count always follows the
    // list.
    RefreshWordCount(card);
    card.statusText = kReady;
}

void DeleteWordClick(Card& card, Ports& ports) {
    // A negative index means nothing is selected: nothing is removed and only the count is
    // refreshed.
    const int selected = card.WordList.selectedIndex();
    if (selected >= 0) {
        if (card.RoundInProgress == 1) {
            ports.dialogs.information(kDeleteDuringRound, kDeleteDuringRoundTitle);
        } else {
            card.WordList.removeAt(selected);
            // The chosen word is cleared on every delete, whether or not the removed entry was the
            // chosen one.
            ClearChosenWord(card);
        }
    }
    RefreshWordCount(card);
}

}  // namespace lexitile
