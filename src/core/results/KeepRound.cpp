// Keeping each finished round beyond the run: see KeepRound.h.
#include "core/results/KeepRound.h"

#include <algorithm>
#include <unordered_map>

#include "core/results/ResultsStore.h"
#include "core/results/UtcText.h"
#include "core/rounds/CheckAnswers.h"
#include "core/rules/RoundOutcome.h"
#include "core/shell/Numbers.h"
#include "core/text/CardText.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/worldlink/WorldClient.h"

namespace lexitile {

namespace {
// A rejected word longer than any answer could be is kept only this far.
constexpr std::size_t kLongestKeptWord = 64;

// The title of every dialog shown from here.
const char* const kTitle = CARD_TEXT("Card", "Oops");
const char* const kWriteFailed = "This round could not be kept in the results: ";
const char* const kStoppedNotKept = "The answers of the stopped round could not be kept: ";
// Joined to kWriteFailed as "<kWriteFailed><failure>.\r<kGameGoesOn>".
const char* const kGameGoesOn =
    "The game goes on, and each next round is tried again; you will not be told again "
    "until one is kept.";

// Each sender's messages in the order of ESPList, found in one pass over it.
std::unordered_map<std::string_view, std::vector<const std::string*>> messagesBySender(
    const Card& card) {
    // The keys and pointers refer into the card's ESPList entries, so the map is valid only while
    // ESPList is unchanged. Entries with no sender are skipped.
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
        // Checked before each append, so the message that crosses the limit is still appended
        // whole and trimmed below. Each later message is skipped, and its length plus one for its
        // newline is counted as left out.
        if (raw.size() > kRawTextPerPlayer) {
            player.rawLeftOut += entry.size() + 1;
            continue;
        }
        if (!raw.empty())
            raw += '\n';
        raw += entry;
    }
    if (raw.size() > kRawTextPerPlayer) {
        // With the limit at 4096, if raw[4096] is a UTF-8 continuation byte the cut moves back to
        // that character's lead byte. The whole character is then dropped, and everything from the
        // cut on is added to rawLeftOut.
        std::size_t cut = kRawTextPerPlayer;
        while (cut > 0 && IsContinuationByte(raw[cut]))
            --cut;
        player.rawLeftOut += raw.size() - cut;
        raw.resize(cut);
    }
    player.rawText = std::move(raw);
}
}  // namespace

// Reads only the card. Players come in the order of card.outcome.players, each word cut to
// kLongestKeptWord bytes, and the grid is the tiles' captions joined in order.
RoundRecord RecordOfRound(const Card& card, double startedUtc, double endedUtc,
                          const std::string& world) {
    RoundRecord round;
    round.startedUtc = UtcText(startedUtc);
    round.endedUtc = UtcText(endedUtc);
    round.number = card.RoundNumber;
    round.word = card.ThisWord;
    for (const LabelState& tile : card.letter)
        round.grid += tile.caption;
    // The trimmed time-limit text is converted, and any fraction is truncated by the cast.
    round.timeLimitMinutes = static_cast<int>(NumberOf(Trim(card.TimeLimitText)));
    round.world = world;
    round.language = std::string(card.language->code);

    const auto bySender = messagesBySender(card);
    // A player who sent nothing gets an empty list, so rawText is empty and nothing is counted as
    // left out.
    const std::vector<const std::string*> none;
    for (const PlayerOutcome& judged : card.outcome.players) {
        PlayerRound player;
        player.name = judged.name;
        player.points = judged.points;
        for (const WordOutcome& word : judged.words) {
            JudgedWord kept;
            kept.word = word.word.substr(0, kLongestKeptWord);
            kept.verdict = VerdictText(word.verdict);
            kept.points = word.points;
            player.words.push_back(std::move(kept));
        }
        const auto messages = bySender.find(player.name);
        // Messages are matched to a player by exact equality of the sender and the player's name.
        keepRaw(player, messages == bySender.end() ? none : messages->second);
        round.players.push_back(std::move(player));
    }
    return round;
}

void KeepRound(Card& card, Ports& ports) {
    // Results found unusable at start were told then, with the reason.
    if (!ports.results || !ports.results->available())
        return;
    // Without a world port the round is kept with an empty world name.
    const std::string world = ports.world ? ports.world->WorldName() : std::string();
    const RoundRecord round =
        RecordOfRound(card, card.roundStartedUtc, ports.clock.utcNow(), world);
    if (const std::optional<std::string> failure = ports.results->keepRound(round)) {
        // The flag keeps a run of failures to a single dialog.
        if (!card.keepFailureReported) {
            card.keepFailureReported = true;
            ports.dialogs.information(kWriteFailed + *failure + ".\r" + kGameGoesOn, kTitle);
        }
        return;
    }
    // A success re-arms the dialog for the next failure and records the round's start time as kept
    // this run.
    card.keepFailureReported = false;
    card.keptThisRun.push_back(round.startedUtc);
    ++card.roundsKept;
}

// Unlike KeepRound, this shows no dialog and leaves keepFailureReported and keptThisRun as they
// are. It returns nothing both on success and when results are unavailable.
std::optional<std::string> KeepStoppedRound(Card& card, Ports& ports) {
    if (!ports.results || !ports.results->available())
        return std::nullopt;
    const std::string world = ports.world ? ports.world->WorldName() : std::string();
    RoundRecord round = RecordOfRound(card, card.roundStartedUtc, ports.clock.utcNow(), world);
    // Its answers were collected and judged by nobody.
    round.scored = false;
    // The failure is handed back as "<kStoppedNotKept><failure>." for the caller to show.
    if (const std::optional<std::string> failure = ports.results->keepRound(round))
        return kStoppedNotKept + *failure + ".";
    ++card.roundsKept;
    return std::nullopt;
}

void ReportResultsProblems(Ports& ports) {
    if (!ports.results)
        return;
    // Each problem gets its own dialog.
    for (const std::string& problem : ports.results->takeProblems())
        ports.dialogs.information(problem, kTitle);
}

}  // namespace lexitile
