#include "core/wordlists/DefaultWordList.h"

#include <string>
#include <vector>

#include "core/shell/TextFile.h"
#include "core/text/CardText.h"
#include "core/text/Lines.h"
#include "data/DefaultWords.h"

namespace lexitile {

namespace {
const char* const kCreating = CARD_TEXT("Card", "Creating Word List");
const char* const kReady = CARD_TEXT("Card", "Ready");
const char* const kRefusal =
    CARD_TEXT("Card", "You cannot mess with the word list while a round is in progress.");
const char* const kRefusalTitle = CARD_TEXT("Card", "SLAP ON THE WRIST");
const char* const kConfirmTitle = CARD_TEXT("Card", "Restore Default WordList");
const std::vector<std::string> kConfirmLines = {
    CARD_TEXT("Card", "This will restore the default list of words"),
    CARD_TEXT("Card", "which will overwrite any words"),
    CARD_TEXT("Card", "you have added and restore any"),
    CARD_TEXT("Card", "you have deleted from the default list."),
    CARD_TEXT("Card", ""),
    CARD_TEXT("Card", "Are you sure you want to do this?")};
const char* const kNotWritten =
    "The word list file \"nineletterwordlist.txt\" could not be written (%s). The default "
    "words are on the card, and Lexitile will try to save them again when it closes.";

std::vector<std::string> defaultWords() {
    const auto words = DefaultWords();
    return {words.begin(), words.end()};
}
}  // namespace

std::string WordListFileName(const Language& language) {
    return "nineletterwordlist" + std::string(language.suffix) + ".txt";
}

std::string BuildDefaultList(Card& card) {
    card.statusText = kCreating;
    // The groups are written in table order, each ascending, so the file is ascending; it is
    // written in one piece so that a failure leaves the old file whole.
    // A file that came as UTF-8 stays so (the default words are plain letters either way).
    const std::string error = ReplaceFile(card.workingDir / kWordListFile, JoinCrLf(defaultWords()),
                                          card.wordListEncoding);
    card.statusText = kReady;
    return error;
}

void LoadDefaultWordsAfterFailedWrite(Card& card, Ports& ports, const std::string& error) {
    card.WordList.assign(defaultWords());
    std::string text = kNotWritten;
    text.replace(text.find("%s"), 2, error);
    ports.dialogs.information(text, "Lexitile");
}

void RestoreDefaultClick(Card& card, Ports& ports) {
    if (card.RoundInProgress == 1) {
        ports.dialogs.information(kRefusal, kRefusalTitle);
    } else if (ports.dialogs.askYesNo(JoinLines(kConfirmLines), kConfirmTitle)) {
        // Another language's list is made again from the system's words, beside the card;
        // the list stays as it is until that is done.
        if (!card.language->isEnglish()) {
            ++card.languageListRemakes;
            return;
        }
        // The host agreed to overwrite the file, even one that could not be read at start:
        // from now on shut-down saves the list and reports it if it cannot.
        card.keepWordListFile = false;
        const std::string error = BuildDefaultList(card);
        if (error.empty()) {
            // The file now holds exactly the default words: load them as read back.
            card.WordList.assign(defaultWords());
        } else {
            LoadDefaultWordsAfterFailedWrite(card, ports, error);
        }
    }
    RefreshWordCount(card);
}

void RefreshWordCount(Card& card) {
    card.WordCount.caption = std::to_string(card.WordList.count()) + " words";
}

}  // namespace lexitile
