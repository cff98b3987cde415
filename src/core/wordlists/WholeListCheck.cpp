#include "core/wordlists/WholeListCheck.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/rules/Judge.h"
#include "core/shell/TextFile.h"
#include "core/spelling/SpellCheckText.h"
#include "core/text/CardText.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/wordlists/WordListEditing.h"

namespace lexitile {

namespace {

const char* const kRefusal = CARD_TEXT(
    "Card",
    "This is not something you want to do while you have a games in progress - believe me!");
const char* const kRefusalTitle = CARD_TEXT("Card", "Warning, Warning, Warning!!!");
const char* const kConfirmTitle = CARD_TEXT("Card", "Spell check the entire word list?");
const std::vector<std::string> kConfirmLines = {
    CARD_TEXT("Card",
              "This procedure will spell check every word on your current wordlist and remove "
              "those words "
              "rejected by the spell checker."),
    CARD_TEXT("Card",
              "If the word list is very long then this could take some time and it's not a good "
              "idea to do "
              "it while you have a game in progress."),
    CARD_TEXT(
        "Card",
        "You do have the option to spell check your chosen word with the 'Check' button and this "
        "will be much faster and less disruptive if you are in the middle of a game."),
    CARD_TEXT(
        "Card",
        "If you are planning to spell check the default list of 9000 words note the following "
        "please ..."),
    CARD_TEXT("Card",
              "    1. The words were all selected from the official Hoyle WordOX dictionary."),
    CARD_TEXT("Card",
              "    2. Despite this your spell checker will reject about one third of them."),
    CARD_TEXT(
        "Card",
        "    3. This program excludes the parent nine letter word from in-game spell checking."),
    CARD_TEXT("Card",
              "    4. Rejected words will be saved in the file 'badspelling.txt' in the same "
              "directory as "
              "your game."),
    CARD_TEXT(
        "Card",
        "           You can copy and paste them into Word, run a spell check and add them to your "
        "custom dictionary."),
    CARD_TEXT("Card", "Are you sure you want to continue ?")};
const char* const kGettingWords = "Getting Words from list ";
const char* const kRemoving = "Removing ";
const char* const kNoRejects = CARD_TEXT("Card", "No words were rejected.");
const char* const kCompleteTitle = CARD_TEXT("Card", "Spell check complete");
const char* const kRejectsNotWritten =
    "The rejected words could not be written to \"badspelling.txt\" (%e), so none of them was "
    "taken off the word list.";
const char* const kFileErrorTitle = "Lexitile";
const char* const kHouseJudged =
    "The house lists judged words of the list instead of the spell checker: %a accepted and "
    "kept, %r refused and taken off with the rejected words.";

// The entries the host's lists judged instead of the spell checker: kept as accepted, or
// rejected as refused.
struct HouseJudged {
    int accepted = 0;
    std::vector<std::string> refused;
};

// One batch of entries [first, end) as the spell checker gets it: " Abandoner Abasement".
void submitBatch(Card& card, Ports& ports, int first, int end, HouseJudged& house) {
    card.txtSubmitted.clear();
    for (int i = first; i < end; ++i) {
        const std::string& entry = card.WordList.at(i);
        // The whole list is nine-letter words, each judged as a round's answer would be but for
        // the grid: the house lists first, the checker for the rest.
        if (const std::optional<Verdict> decided =
                DecidedBeforeChecker(LowerCase(entry), nullptr, {}, card.house)) {
            if (*decided == Verdict::Accepted)
                ++house.accepted;
            else
                house.refused.push_back(entry);
            continue;
        }
        card.txtSubmitted += ' ';
        card.txtSubmitted += CapitalisedFirst(entry);
        card.statusText = kGettingWords + (" " + std::to_string(i)) + " " + entry;
    }
    SpellCheckText(card, ports);
}

// All rejects in the order of BadSpells, lower case, in place of any older file. The file is
// replaced in one piece, so a failure leaves the older one whole.
std::string writeRejects(const Card& card) {
    std::vector<std::string> lines;
    lines.reserve(card.BadSpells.items().size());
    for (const std::string& reject : card.BadSpells.items())
        lines.push_back(ToSmallLetters(reject));
    // The rejects are the list's own entries: they are written as the list's file came.
    const std::string text = JoinCrLf(lines);
    return ReplaceFile(card.workingDir / kRejectsFile, text,
                       EncodingToKeep(text, card.wordListEncoding));
}

// Each reject takes out the last entry equal to it but for case that is still on the list,
// as rejects taken one by one would. Done in one pass from the end: removing thousands of
// entries one at a time would move the rest of the list each time.
void removeRejects(Card& card) {
    std::unordered_map<std::string, int> pending;
    for (const std::string& reject : card.BadSpells.items())
        ++pending[ToSmallLetters(reject)];
    const std::vector<std::string>& entries = card.WordList.items();
    std::vector<bool> removed(entries.size(), false);
    for (std::size_t i = entries.size(); i-- > 0;) {
        const auto found = pending.find(ToSmallLetters(entries[i]));
        if (found == pending.end() || found->second == 0)
            continue;
        --found->second;
        removed[i] = true;
        card.statusText = kRemoving + entries[i];
    }

    // The selection and the chosen entry stay on their entries if these are kept.
    const int selected = card.WordList.selectedIndex();
    const int chosen = card.ChosenIndex;
    int keptSelected = -1;
    int keptChosen = -1;
    bool chosenRemoved = false;
    std::vector<std::string> kept;
    kept.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        if (removed[i]) {
            chosenRemoved = chosenRemoved || index == chosen;
            continue;
        }
        if (index == selected)
            keptSelected = static_cast<int>(kept.size());
        if (index == chosen)
            keptChosen = static_cast<int>(kept.size());
        kept.push_back(entries[i]);
    }
    card.WordList.assign(std::move(kept));
    card.WordList.setSelectedIndex(keptSelected);
    card.ChosenIndex = keptChosen;
    // The chosen word was taken off the list as misspelled: it is no longer to be played.
    if (chosenRemoved)
        ClearChosenWord(card);
}

void checkWholeList(Card& card, Ports& ports, bool pointerBefore) {
    if (card.RoundInProgress != 0) {
        ports.dialogs.information(kRefusal, kRefusalTitle);
        return;
    }
    if (card.WordList.count() == 0)
        return;
    if (!ports.dialogs.askYesNo(JoinLines(kConfirmLines), kConfirmTitle))
        return;
    card.busyPointer = true;
    card.BadSpells.clear();
    const int n = card.WordList.count();
    // n / 100 + 1 batches: when n is a multiple of 100 the last one is empty.
    HouseJudged house;
    for (int first = 0; first <= n; first += kSpellBatch) {
        submitBatch(card, ports, first, std::min(n, first + kSpellBatch), house);
    }
    card.busyPointer = pointerBefore;
    if (house.accepted > 0 || !house.refused.empty()) {
        std::string said = kHouseJudged;
        said.replace(said.find("%a"), 2, std::to_string(house.accepted));
        said.replace(said.find("%r"), 2, std::to_string(house.refused.size()));
        ports.dialogs.information(said, kCompleteTitle);
        std::vector<std::string> bad = card.BadSpells.items();
        bad.insert(bad.end(), house.refused.begin(), house.refused.end());
        card.BadSpells.assign(std::move(bad));
    }
    if (card.BadSpells.count() == 0) {
        ports.dialogs.information(kNoRejects, kCompleteTitle);
        return;
    }
    const std::string error = writeRejects(card);
    if (!error.empty()) {
        std::string message = kRejectsNotWritten;
        message.replace(message.find("%e"), 2, error);
        ports.dialogs.information(message, kFileErrorTitle);
        return;
    }
    removeRejects(card);
}

}  // namespace

void SpCkListClick(Card& card, Ports& ports) {
    const std::string statusBefore = card.statusText;
    const bool pointerBefore = card.busyPointer;
    checkWholeList(card, ports, pointerBefore);
    card.busyPointer = pointerBefore;
    card.statusText = statusBefore;
    RefreshWordCount(card);
    card.BadSpells.clear();
}

}  // namespace lexitile
