#include "core/rounds/RoundStart.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/rounds/AnswerCapture.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Announcement.h"
#include "core/shell/Numbers.h"
#include "core/shell/Speech.h"
#include "core/shell/TextFile.h"
#include "core/shell/TextsPort.h"
#include "core/shell/Waits.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/wordlists/DefaultWordList.h"
#include "core/worldlink/Global.h"
#include "core/worldlink/WorldClient.h"

namespace lexitile {

namespace {
const char* const kSameWord = "Please select a new word for the next round first.";
const char* const kSameWordTitle = "Surely you don't want to use the same word again";
const char* const kNoWord = "You need to select a word first then I'll be happy to show it.";
const char* const kNoWordTitle = "What an I supposed to do - guess?";
const char* const kNotConnected = "The chat is not connected. Start the round anyway?";
const char* const kNotConnectedTitle = "Talking to yourself?";
const char* const kCountingDown = "Counting Down ...";
const char* const kSendingLetters = "Sending the letters ...";
// Short: the card's status line is narrow.
const char* const kStartedLate = "Slow network: round started late";
const char* const kDownloadNote = SAY_TEXT("Channel", "This host program may be downloaded from ");
constexpr int kHostLooks = 3;
// Said once at a round's start when the language has letters of its own: a player who types
// L for Ł plays another tile.
const char* const kOwnLetters =
    SAY_TEXT("Channel", " %1 are letters of their own here: type them as they are ");

const char* const kRules[] = {
    SAY_TEXT("Channel", "The rules are simple ...."),
    SAY_TEXT("Channel",
             "I will show you the jumbled characters of a nine letter word. You make as many "
             "words of three letters or more from these within the time allowed and ESP them to "
             "me. Words MUST include the middle letter to be accepted."),
    SAY_TEXT("Channel",
             "You may ESP the words individually or as a list with a SPACE between each word. "
             "You will get a point for each letter in each accepted word and 20 points if you "
             "get the nine letter word."),
    nullptr,  // the spell checker line, with the address
    SAY_TEXT("Channel",
             "The spell checker is regional, so if your host is using the US English version "
             "then words like 'colour' will be rejected. Similiarly if your host is using the UK "
             "English version, then 'color' will be rejected. If in doubt, ask your host.")};
// The game's own lines say "ESP"; a chat network's players are told its way, with the name
// they send to.
const char* const kAnswerPrivately =
    SAY_TEXT("Channel", "Send your words privately: /msg %1 your words");
const char* const kAnswerByCommand = SAY_TEXT(
    "Channel", "Send your words with /answer words: your words, or in a direct message to %1");
const char* const kRulesChecker =
    SAY_TEXT("Channel",
             "All words submitted are verified by the Microsoft Word spell checker, so if you "
             "word is rejected, don't blame me but rather email ");

void say(Card& card, Ports& ports, std::string text) {
    SayInWorld(card, ports, text);
}

void sayHowToAnswer(Card& card, Ports& ports) {
    if (!ports.world)
        return;
    const char* text = nullptr;
    switch (ports.world->HowPlayersAnswer()) {
        case WorldClient::AnswerWay::AsTheGameSays:
            return;
        case WorldClient::AnswerWay::PrivateMessage:
            text = kAnswerPrivately;
            break;
        case WorldClient::AnswerWay::SlashCommand:
            text = kAnswerByCommand;
            break;
    }
    // The name in use now: the host may have been given another than the one asked for.
    std::string host = OwnAvatarName(card, ports);
    if (host.empty())
        host = card.Host;
    say(card, ports, Said(card, ports, text, {host}));
}

// The language's own letters, and that they count, when it has any.
void sayOwnLetters(Card& card, Ports& ports) {
    std::string letters;
    for (const char32_t own : card.language->tiles.own()) {
        if (!letters.empty())
            letters += ' ';
        AppendUtf8(letters, own);
    }
    if (letters.empty())
        return;
    say(card, ports, Framed(Said(card, ports, kOwnLetters, {ToCapitals(letters)})));
}

int timeLimit(const Card& card) {
    return static_cast<int>(NumberOf(Trim(card.TimeLimitText)));
}

std::string numberWord(const Card& card, int n) {
    // Other languages write their numbers in figures: short, and no grammar to agree with.
    if (!card.language->isEnglish())
        return std::to_string(n);
    return n >= 1 && n <= 100 ? card.NumberWords[static_cast<std::size_t>(n)] : std::to_string(n);
}

void sayRound(Card& card, Ports& ports) {
    say(card, ports,
        Framed(Said(card, ports, SAY_TEXT("Channel", " Round %1 "), {RoundName(card)})));
}

// The entry chosen may have moved or gone if the list changed since the choice.
void removeChosenWord(Card& card) {
    const std::string& atChosen = card.WordList.at(card.ChosenIndex);
    if (ToCapitals(atChosen) == card.ThisWord) {
        card.WordList.removeAt(card.ChosenIndex);
        return;
    }
    for (int i = card.WordList.count() - 1; i >= 0; --i) {
        if (ToCapitals(card.WordList.at(i)) == card.ThisWord) {
            card.WordList.removeAt(i);
            return;
        }
    }
}

void startRound(Card& card, Ports& ports) {
    card.roundStarting = true;
    card.ESPList.clear();
    card.RoundStart = ports.clock.monotonic();
    card.roundStartedUtc = ports.clock.utcNow();
    card.lastSecondHandled = -1;
    card.timerEnabled = true;
    ++card.timerStarts;
    card.RoundInProgress = 1;
    ++card.RoundNumber;
    card.RoundLabel.caption = "Round " + std::to_string(card.RoundNumber);
    TellRoundOpened(ports, card.RoundNumber);
    // The used-words list is the host's record; a failure to write it must not stop the round.
    const std::filesystem::path usedWords = card.workingDir / UsedWordsFileName(*card.language);
    AppendToFile(usedWords, card.ThisWord + "\r\n", ListFileEncoding(usedWords));
    removeChosenWord(card);
    RefreshWordCount(card);

    if (card.RoundNumber == 1) {
        say(card, ports, Framed(" " + card.caption + " "));
        if (!card.homePage.empty())
            say(card, ports, Said(card, ports, kDownloadNote) + card.homePage);
        say(card, ports, "");
    }
    say(card, ports, card.Banner);
    // A world that knows whose avatar it speaks for settles the host's name: the name may
    // have changed since the last round, and nobody who echoes the banner can take it.
    if (std::string own = OwnAvatarName(card, ports); !own.empty()) {
        card.Host = std::move(own);
    } else if (card.Host.empty()) {
        FindHost(card, ports);
    }
    card.RoundMarker = card.Banner;
    say(card, ports, Framed(Said(card, ports, SAY_TEXT("Channel", " Hosted by %1 "), {card.Host})));
    sayHowToAnswer(card, ports);
    const int limit = timeLimit(card);
    say(card, ports,
        Framed(Said(card, ports,
                    limit == 1 ? SAY_TEXT("Channel", " You have %1 minute ")
                               : SAY_TEXT_N("Channel", " You have %1 minutes "),
                    {ToSmallLetters(numberWord(card, limit))}, limit)));
    sayOwnLetters(card, ports);
    sayRound(card, ports);
    SayLetterRows(card, ports);
    card.ShowWord.caption = kShowWordAgain;
    card.Countdown.caption = std::to_string(limit) + ":00";
    // A paced chat network sends the rows seconds after they are said; the players get
    // the full limit from the moment they can see the letters.
    bool sent = true;
    if (LinesWaiting(ports) > 0) {
        card.Countdown.visible = true;
        card.statusText = kSendingLetters;
        sent = WaitUntilSent(ports);
    }
    // The countdown starts once the letters are out; the timer restarts with it.
    card.RoundStart = ports.clock.monotonic();
    card.lastSecondHandled = -1;
    ++card.timerStarts;
    card.Countdown.visible = true;
    card.statusText = sent ? kCountingDown : kStartedLate;
    card.roundStarting = false;
}

void showAgain(Card& card, Ports& ports) {
    say(card, ports,
        Framed(Said(card, ports, SAY_TEXT("Channel", " Time remaining: %1 "),
                    {card.Countdown.caption})));
    sayRound(card, ports);
    SayLetterRows(card, ports);
}
}  // namespace

std::string RoundName(const Card& card) {
    return numberWord(card, card.RoundNumber);
}

void SayLetterRows(Card& card, Ports& ports) {
    for (int row = 0; row < 3; ++row) {
        const auto& l = card.letter;
        say(card, ports,
            LetterRow(l[row * 3].caption, l[row * 3 + 1].caption, l[row * 3 + 2].caption));
    }
}

void ShowWordClick(Card& card, Ports& ports) {
    // A click while the round start waits for the world must not start a round inside it.
    if (card.roundStarting)
        return;
    for (WorkingList* list :
         {&card.GoodAnswers, &card.GoodWords, &card.Allwords, &card.AvyList, &card.RoundScore,
          &card.RejectWords, &card.MisSpells, &card.BadSpells, &card.NotWords}) {
        list->clear();
    }
    card.notWords.clear();
    card.outcome = {};
    if (card.RoundInProgress == -1) {
        ports.dialogs.information(kSameWord, kSameWordTitle);
        return;
    }
    // Characters, not bytes: a hand-edited list may hold accented letters.
    if (CharacterCount(Trim(card.ThisWord)) != 9) {
        ports.dialogs.information(kNoWord, kNoWordTitle);
        return;
    }
    if (card.ShowWord.caption == kShowWordAgain) {
        showAgain(card, ports);
        return;
    }
    // Letters said to an empty channel reach the players late, with the clock running, or
    // never: the host decides.
    if (!ChatConnected(ports) && !ports.dialogs.askYesNo(kNotConnected, kNotConnectedTitle))
        return;
    startRound(card, ports);
}

void FindHost(Card& card, Ports& ports) {
    for (int look = 0; look < kHostLooks; ++look) {
        WaitOneSecond(ports);
        ReadWorldText(card, ports);
        const int line = LastBannerLine(card, card.Banner);
        if (line < 0)
            continue;
        const std::string& entry = card.WAList.at(line);
        const std::size_t colon = entry.rfind(':');
        if (colon == std::string::npos)
            return;
        card.Host = Trim(std::string_view(entry).substr(0, colon));
        return;
    }
}

void MinsAllowedClick(Card& card, Ports& ports) {
    const double minutes = NumberOf(Trim(card.TimeLimitText));
    say(card, ports,
        Said(card, ports,
             minutes == 1 ? SAY_TEXT("Channel", "The time limit is %1 minute")
                          : SAY_TEXT_N("Channel", "The time limit is %1 minutes"),
             {Trim(card.TimeLimitText)},
             PluralCount(static_cast<long long>(std::clamp(minutes, 0.0, 1e6)))));
}

void ShowrulesClick(Card& card, Ports& ports) {
    say(card, ports, card.Banner);
    for (const char* line : kRules) {
        if (line)
            say(card, ports, Said(card, ports, line));
        else if (!card.complaintsAddress.empty())
            say(card, ports, Said(card, ports, kRulesChecker) + card.complaintsAddress);
        // Right after the lines that say "ESP".
        if (line == kRules[2])
            sayHowToAnswer(card, ports);
    }
}

std::string UsedWordsFileName(const Language& language) {
    return "usedwords" + std::string(language.suffix) + ".nlw";
}

}  // namespace lexitile
