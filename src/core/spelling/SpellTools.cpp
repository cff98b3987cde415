#include "core/spelling/SpellTools.h"

#include <optional>
#include <string>
#include <vector>

#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/spelling/SpellCheckText.h"
#include "core/text/CardText.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {

const char* const kCheckDuringRound =
    CARD_TEXT("Card", "You cannot check words while a round is in progress.");
const char* const kCheckDuringRoundTitle = CARD_TEXT("Card", "Too late!");
const char* const kResultTitle = CARD_TEXT("Card", "Result of spell check");
const char* const kTheWord = "The word ";
const char* const kSubmitted = "was submitted to the spell checker";
const char* const kAnd = "and ";
const char* const kRejected = "was rejected.";
const char* const kAccepted = "was accepted.";

const char* const kReady = CARD_TEXT("Card", "Ready");
const char* const kMisspelled = "Misspelled Words: ";
const char* const kHeadingStart =
    SAY_TEXT("Channel", "The following test words which are spelled differently in British and ");
const char* const kHeadingEnd =
    SAY_TEXT("Channel", "American English were submitted to the spell checker ...");
const char* const kBritish = SAY_TEXT("Channel", " [British] ");
const char* const kAmerican = SAY_TEXT("Channel", " [American] ");
const char* const kWordRejected = SAY_TEXT("Channel", "rejected");
const char* const kWordAccepted = SAY_TEXT("Channel", "accepted");
const char* const kFromHouseList = SAY_TEXT("Channel", " (house list)");
const char* const kIndent = "    ";
const char* const kBetween = "    |";
const char* const kSpokenPairEnd = "   ";
const char* const kShowPlayers =
    CARD_TEXT("Card", "Do you want to show these results to the players?");
const char* const kTestTitle = CARD_TEXT("Card", "Results of Spell Checker Test");

const char* const kUsingAmerican =
    SAY_TEXT("Channel", "I am using an American English spell checker with this game");
const char* const kUsingBritish =
    SAY_TEXT("Channel", "I am using a British English spell checker with this game");

constexpr int kTestPairs = 10;

void say(Card& card, Ports& ports, std::string text) {
    SayInWorld(card, ports, text);
}

// " (house list)" after a verdict that comes from one of the host's lists.
std::string houseMark(const Card& card, const Speech& speech, const std::string& word) {
    return card.house.of(ToSmallLetters(word)) ? Said(speech, kFromHouseList) : "";
}

bool rejected(const Card& card, const std::string& word) {
    if (const std::optional<bool> house = card.house.of(ToSmallLetters(word)))
        return !*house;
    const std::string key = ToSmallLetters(word);
    for (const std::string& bad : card.BadSpells.items()) {
        if (ToSmallLetters(bad) == key)
            return true;
    }
    return false;
}

std::string judged(const Card& card, const Speech& speech, const std::string& word,
                   const char* variety) {
    return word + Said(speech, variety) +
           Said(speech, rejected(card, word) ? kWordRejected : kWordAccepted) +
           houseMark(card, speech, word);
}

// "    Colour [British] accepted    |    Color [American] rejected"
std::vector<std::string> pairLines(const Card& card, const Speech& speech) {
    std::vector<std::string> lines;
    for (int pair = 0; pair < kTestPairs; ++pair) {
        const auto british = static_cast<std::size_t>(2 * pair + 1);
        lines.push_back(kIndent + judged(card, speech, card.SpellTestWords[british], kBritish) +
                        kBetween + kIndent +
                        judged(card, speech, card.SpellTestWords[british + 1], kAmerican));
    }
    return lines;
}

}  // namespace

void SPCHECKClick(Card& card, Ports& ports) {
    const std::string statusBefore = card.statusText;
    const std::string chosen = Trim(card.ThisWord);
    if (card.RoundInProgress != 0) {
        ports.dialogs.information(kCheckDuringRound, kCheckDuringRoundTitle);
    } else if (!chosen.empty()) {
        card.BadSpells.clear();
        card.txtSubmitted = ToSmallLetters(chosen);
        SpellCheckText(card, ports);
        const std::size_t first = FirstCharacterLength(chosen);
        const std::string shown = chosen.substr(0, first) + ToSmallLetters(chosen.substr(first));
        ports.dialogs.information(
            JoinLines({kTheWord + shown, kSubmitted,
                       kAnd + std::string(card.BadSpells.count() > 0 ? kRejected : kAccepted)}),
            kResultTitle);
        card.BadSpells.clear();
    }
    card.statusText = statusBefore;
}

void TestscClick(Card& card, Ports& ports) {
    card.txtSubmitted.clear();
    // A spelling on a house list is judged by the list, as in a round.
    for (int i = 1; i <= 2 * kTestPairs; ++i) {
        const std::string& word = card.SpellTestWords[static_cast<std::size_t>(i)];
        if (!card.house.of(ToSmallLetters(word)))
            card.txtSubmitted += word + " ";
    }
    card.BadSpells.clear();
    card.statusText = kReady;
    SpellCheckText(card, ports);
    card.statusText = kMisspelled + std::to_string(card.BadSpells.count());

    const std::vector<std::string> pairs = pairLines(card, Speech());
    std::vector<std::string> report = {kHeadingStart, kHeadingEnd};
    report.insert(report.end(), pairs.begin(), pairs.end());
    report.emplace_back();
    report.emplace_back(kShowPlayers);
    if (ports.dialogs.askYesNo(JoinLines(report), kTestTitle)) {
        say(card, ports, Said(card, ports, kHeadingStart) + Said(card, ports, kHeadingEnd));
        for (const std::string& line : pairLines(card, SpeechOf(card, ports)))
            say(card, ports, line + kSpokenPairEnd);
    }
    card.statusText = kReady;
    card.BadSpells.clear();
}

void AmerClick(Card& card, Ports& ports) {
    say(card, ports, Said(card, ports, kUsingAmerican));
}

void BritClick(Card& card, Ports& ports) {
    say(card, ports, Said(card, ports, kUsingBritish));
}

}  // namespace lexitile
