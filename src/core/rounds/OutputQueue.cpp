#include "core/rounds/OutputQueue.h"

#include <string>
#include <string_view>

#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kRulesHeading = SAY_TEXT(
    "Channel", "The following words were rejected because they did not meet the rules ...");
const char* const kSpellingHeading =
    SAY_TEXT("Channel", "The following words were rejected by the spell checker ...");
const char* const kNotWordsHeading =
    SAY_TEXT("Channel", "Not words of the game (abbreviations, names) ...");
const char* const kAcceptedHeading = SAY_TEXT("Channel", "The following words were accepted ...");

constexpr std::size_t kLongest = kLongText - 1;

// 250 characters or more: something follows the first 249.
bool isLong(std::string_view text) {
    return CharacterBytes(text, kLongest) < text.size();
}

void say(Card& card, Ports& ports, std::string_view text) {
    std::string spoken(text);
    SayInWorld(card, ports, spoken);
}

// Cuts a long text into pieces as the card always did, walking a view over it so that a
// very long text costs no more than its length.
void speakCut(Card& card, Ports& ports, std::string_view text) {
    while (isLong(text)) {
        text = Trimmed(text);
        // Nothing but blanks: nothing to say, and an empty text must not reach the world.
        if (text.empty())
            return;
        const std::size_t window = CharacterBytes(text, kLongText);
        const std::size_t space = text.substr(0, window).rfind(' ');
        if (space == std::string_view::npos) {
            // One "word" longer than a chat message: it cannot be cut at a space.
            const std::size_t cut = CharacterBytes(text, kLongest);
            say(card, ports, text.substr(0, cut));
            text = Trimmed(text.substr(cut));
        } else {
            say(card, ports, Trimmed(text.substr(0, space + 1)));
            text = Trimmed(text.substr(space));
        }
    }
    if (!Trimmed(text).empty())
        say(card, ports, text);
}

// " WORD WORD": each entry in capitals, each after one space, in the language's order.
std::string wordsLine(const Card& card, const WorkingList& list) {
    std::string line;
    for (const std::string& word : WorkingList::InOrder(list.items(), WordOrder(*card.language))) {
        line += ' ';
        line += ToCapitals(word);
    }
    return line;
}

void queueWithHeading(Card& card, const Speech& speech, const char* heading,
                      const WorkingList& list) {
    if (list.count() == 0)
        return;
    card.WAOutput.add(Said(speech, heading));
    card.WAOutput.add(wordsLine(card, list));
}
}  // namespace

void FlushWAOutput(Card& card, Ports& ports) {
    while (card.WAOutput.count() > 0) {
        const std::string text = card.WAOutput.at(0);
        speakCut(card, ports, text);
        card.WAOutput.removeAt(0);
    }
}

void ShowrejClick(Card& card, Ports& ports) {
    queueWithHeading(card, SpeechOf(card, ports), kRulesHeading, card.RejectWords);
    queueWithHeading(card, SpeechOf(card, ports), kSpellingHeading, card.MisSpells);
    queueWithHeading(card, SpeechOf(card, ports), kNotWordsHeading, card.NotWords);
    FlushWAOutput(card, ports);
}

void ShowgoodClick(Card& card, Ports& ports) {
    queueWithHeading(card, SpeechOf(card, ports), kAcceptedHeading, card.GoodWords);
    FlushWAOutput(card, ports);
}

}  // namespace lexitile
