// The host's commands for seasons: see SeasonCommands.h.
#include "core/results/SeasonCommands.h"

#include <algorithm>

#include "core/results/Leaderboard.h"
#include "core/results/ResultsStore.h"
#include "core/results/UtcText.h"
#include "core/rounds/OutputQueue.h"
#include "core/shell/Announcement.h"
#include "core/shell/TextsPort.h"
#include "core/text/CardText.h"
#include "core/text/Filled.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kNoResults =
    CARD_TEXT("Card", "The results could not be opened; no seasons are kept.");
const char* const kNewSeasonTitle = CARD_TEXT("Card", "New Season");
const char* const kAskNewSeason =
    "Start a new season from today?\rIts leaderboard starts from nothing; every round played "
    "so far stays kept.\rIts name:";
const char* const kNoName = CARD_TEXT("Card", "A season needs a name.");
// withName fills the %s with the name typed.
const char* const kNameTaken = "There is a season called \"%s\" already.";
const char* const kRefusedTitle = CARD_TEXT("Card", "Oops");
const char* const kSeasonFailed = "The new season could not be started: ";
const char* const kSeasonBegun = " has begun";

// Filled puts the one name into the text's placeholder.
std::string withName(const char* text, const std::string& name) {
    return Filled(text, {name});
}
}  // namespace

// Expects the rows best first. With three rows it gives the heading, then "3. …", "2. …" and "1.
// …".
std::vector<std::string> SeasonLeadersTexts(const std::string& seasonName,
                                            const std::vector<LeaderRow>& ranked,
                                            const Speech& speech) {
    std::vector<std::string> texts{
        Framed(Said(speech, SAY_TEXT("Channel", " Season leaders: %1 "), {seasonName}))};
    const std::size_t shown = std::min(ranked.size(), kSeasonLeadersSpoken);
    // Counts down from shown - 1 to 0 without the unsigned index wrapping; when shown is 0 the
    // loop does not run.
    for (std::size_t i = shown; i-- > 0;) {
        const LeaderRow& row = ranked[i];
        // The singular text is chosen for exactly 1; any other count takes the plural form with
        // PluralCount, e.g. "1 point in 2 rounds".
        texts.push_back(std::to_string(i + 1) + ". " + row.name + "  " +
                        Said(speech,
                             row.points == 1 ? SAY_TEXT("Channel", "%1 point")
                                             : SAY_TEXT_N("Channel", "%1 points"),
                             {std::to_string(row.points)}, PluralCount(row.points)) +
                        Said(speech,
                             row.rounds == 1 ? SAY_TEXT("Channel", " in %1 round")
                                             : SAY_TEXT_N("Channel", " in %1 rounds"),
                             {std::to_string(row.rounds)}, PluralCount(row.rounds)));
    }
    return texts;
}

// Does nothing without a results store.
void SeasonLeadersClick(Card& card, Ports& ports) {
    if (!ports.results)
        return;
    const std::optional<Season> season = ports.results->currentSeason();
    const std::vector<LeaderRow> ranked =
        Leaderboard(*ports.results, LeaderScope::Season, card.Banned);
    // With no current season, or nobody ranked in it, a single line is said in the world instead.
    if (!season || ranked.empty()) {
        std::string text = Said(card, ports, kNoSeasonScores);
        SayInWorld(card, ports, text);
        return;
    }
    // Every text is queued before the single flush.
    for (std::string& text : SeasonLeadersTexts(season->name, ranked, SpeechOf(card, ports)))
        card.WAOutput.add(std::move(text));
    FlushWAOutput(card, ports);
}

void NewSeasonClick(Card& card, Ports& ports) {
    // A missing store and an unavailable one are refused with the same message.
    if (!ports.results || !ports.results->available()) {
        ports.dialogs.information(kNoResults, kRefusedTitle);
        return;
    }
    const std::vector<Season> seasons = ports.results->seasons();
    // The name offered counts the seasons already kept: with two kept it offers "Season 3".
    const std::optional<std::string> typed = ports.dialogs.askText(
        kAskNewSeason, kNewSeasonTitle, "Season " + std::to_string(seasons.size() + 1));
    // A cancelled dialog leaves everything unchanged.
    if (!typed)
        return;
    // Trimming makes a name of only spaces empty, and it makes " Spring" match "Spring" in the
    // check below.
    const std::string name(Trimmed(*typed));
    if (name.empty()) {
        ports.dialogs.information(kNoName, kRefusedTitle);
        return;
    }
    // The command line chooses a season by its name: two of one name could not be told apart.
    if (std::any_of(seasons.begin(), seasons.end(),
                    [&](const Season& season) { return season.name == name; })) {
        // The names are compared exactly, case included.
        ports.dialogs.information(withName(kNameTaken, name), kRefusedTitle);
        return;
    }
    // startSeason gives back a failure text when it fails and nothing when the season started; the
    // start time is now, written by UtcText.
    if (const auto failure = ports.results->startSeason(name, UtcText(ports.clock.utcNow()))) {
        ports.dialogs.information(kSeasonFailed + *failure, kRefusedTitle);
        return;
    }
    // With the name "Season 3", the status reads "Season 3 has begun".
    card.statusText = name + kSeasonBegun;
    ++card.roundsKept;
}

}  // namespace lexitile
