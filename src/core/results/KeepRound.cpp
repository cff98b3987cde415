// Keeping each finished round beyond the run: see KeepRound.h.
#include "core/results/KeepRound.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "core/results/ResultsStore.h"
#include "core/results/UtcText.h"
#include "core/rounds/CheckAnswers.h"
#include "core/shell/Numbers.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/worldlink/WorldClient.h"

namespace lexitile {

namespace {
const char* const kAccepted = "accepted";
const char* const kMisspelled = "misspelled";
const char* const kLength = "length";
const char* const kMiddle = "middle letter";
const char* const kSupply = "letter supply";
const char* const kNotJudged = "not judged";
// A rejected word longer than any answer could be is kept only this far.
constexpr std::size_t kLongestKeptWord = 64;

const char* const kTitle = "Oops";
const char* const kWriteFailed = "This round could not be kept in the results: ";
const char* const kStoppedNotKept = "The answers of the stopped round could not be kept: ";
const char* const kGameGoesOn =
    "The game goes on, and each next round is tried again; you will not be told again "
    "until one is kept.";

std::vector<std::string> wordsOf(const std::string& entry) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : entry + ' ') {
        if (c == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The points after the last colon of a RoundScore entry.
int pointsOf(const std::string& entry) {
    const std::size_t colon = entry.rfind(':');
    return colon == std::string::npos ? 0 : static_cast<int>(NumberOf(entry.substr(colon + 1)));
}

// Each sender's messages in the order of ESPList, found in one pass over it.
std::unordered_map<std::string_view, std::vector<const std::string*>> messagesBySender(
    const Card& card) {
    std::unordered_map<std::string_view, std::vector<const std::string*>> bySender;
    for (const std::string& entry : card.ESPList.items()) {
        if (const std::optional<std::string_view> sender = SenderOf(entry))
            bySender[*sender].push_back(&entry);
    }
    return bySender;
}

// The player's messages one a line, cut at a character's start once they pass the limit.
void keepRaw(PlayerRound& player, const std::vector<const std::string*>& messages) {
    std::string raw;
    for (const std::string* message : messages) {
        const std::string& entry = *message;
        if (raw.size() > kRawTextPerPlayer) {
            player.rawLeftOut += entry.size() + 1;
            continue;
        }
        if (!raw.empty())
            raw += '\n';
        raw += entry;
    }
    if (raw.size() > kRawTextPerPlayer) {
        std::size_t cut = kRawTextPerPlayer;
        while (cut > 0 && IsContinuationByte(raw[cut]))
            --cut;
        player.rawLeftOut += raw.size() - cut;
        raw.resize(cut);
    }
    player.rawText = std::move(raw);
}
}  // namespace

std::optional<std::string> RuleBroken(const Card& card, const std::string& word) {
    if (word.size() < 3 || word.size() > 9)
        return kLength;
    if (word.find(LowerCase(card.letter[4].caption)) == std::string::npos)
        return kMiddle;
    std::array<int, 26> supply{};
    for (const LabelState& tile : card.letter) {
        const std::string letter = LowerCase(tile.caption);
        if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z')
            ++supply[letter[0] - 'a'];
    }
    for (const char c : word) {
        if (c < 'a' || c > 'z' || --supply[c - 'a'] < 0)
            return kSupply;
    }
    return std::nullopt;
}

RoundRecord RecordOfRound(const Card& card, double startedUtc, double endedUtc,
                          const std::string& world) {
    RoundRecord round;
    round.startedUtc = UtcText(startedUtc);
    round.endedUtc = UtcText(endedUtc);
    round.number = card.RoundNumber;
    round.word = card.ThisWord;
    for (const LabelState& tile : card.letter)
        round.grid += tile.caption;
    round.timeLimitMinutes = static_cast<int>(NumberOf(Trim(card.TimeLimitText)));
    round.world = world;

    std::unordered_set<std::string> misspelled;
    for (const std::string& word : card.MisSpells.items())
        misspelled.insert(LowerCase(Trim(word)));
    const std::string nineLetterWord = LowerCase(card.ThisWord);
    const std::vector<std::string>& players = card.AvyList.items();
    const auto bySender = messagesBySender(card);
    const std::vector<const std::string*> none;
    for (std::size_t i = 0; i < players.size(); ++i) {
        PlayerRound player;
        player.name = players[i];
        player.points = pointsOf(card.RoundScore.at(static_cast<int>(i)));
        const std::vector<std::string> good = wordsOf(card.GoodAnswers.at(static_cast<int>(i)));
        const std::unordered_set<std::string> accepted(good.begin(), good.end());
        for (std::string& word : wordsOf(card.AnswerList.at(static_cast<int>(i)))) {
            JudgedWord judged;
            if (accepted.contains(word)) {
                judged.verdict = kAccepted;
                judged.points = word == nineLetterWord ? 20 : static_cast<int>(word.size());
            } else if (misspelled.contains(word)) {
                judged.verdict = kMisspelled;
            } else {
                // Accepted for nobody and misspelled for nobody: it broke a rule.
                judged.verdict = RuleBroken(card, word).value_or(kMisspelled);
            }
            if (word.size() > kLongestKeptWord)
                word.resize(kLongestKeptWord);
            judged.word = std::move(word);
            player.words.push_back(std::move(judged));
        }
        const auto messages = bySender.find(player.name);
        keepRaw(player, messages == bySender.end() ? none : messages->second);
        round.players.push_back(std::move(player));
    }
    return round;
}

void KeepRound(Card& card, Ports& ports) {
    // Results found unusable at start were told then, with the reason.
    if (!ports.results || !ports.results->available())
        return;
    const std::string world = ports.world ? ports.world->WorldName() : std::string();
    const RoundRecord round =
        RecordOfRound(card, card.roundStartedUtc, ports.clock.utcNow(), world);
    if (const std::optional<std::string> failure = ports.results->keepRound(round)) {
        if (!card.keepFailureReported) {
            card.keepFailureReported = true;
            ports.dialogs.information(kWriteFailed + *failure + ".\r" + kGameGoesOn, kTitle);
        }
        return;
    }
    card.keepFailureReported = false;
    ++card.roundsKept;
}

std::optional<std::string> KeepStoppedRound(Card& card, Ports& ports) {
    if (!ports.results || !ports.results->available())
        return std::nullopt;
    const std::string world = ports.world ? ports.world->WorldName() : std::string();
    RoundRecord round = RecordOfRound(card, card.roundStartedUtc, ports.clock.utcNow(), world);
    round.scored = false;
    for (PlayerRound& player : round.players) {
        player.points = 0;
        for (JudgedWord& word : player.words) {
            word.verdict = kNotJudged;
            word.points = 0;
        }
    }
    if (const std::optional<std::string> failure = ports.results->keepRound(round))
        return kStoppedNotKept + *failure + ".";
    ++card.roundsKept;
    return std::nullopt;
}

void ReportResultsProblems(Ports& ports) {
    if (!ports.results)
        return;
    for (const std::string& problem : ports.results->takeProblems())
        ports.dialogs.information(problem, kTitle);
}

}  // namespace lexitile
