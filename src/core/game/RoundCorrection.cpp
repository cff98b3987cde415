// Correcting a kept round: see RoundCorrection.h.
#include "core/game/RoundCorrection.h"

#include <algorithm>
#include <vector>

#include "core/game/HouseVerdictsKept.h"
#include "core/results/ResultsStore.h"
#include "core/results/UtcText.h"
#include "core/rounds/OutputQueue.h"
#include "core/rounds/Scoring.h"
#include "core/rules/Judge.h"
#include "core/rules/Points.h"
#include "core/rules/Tiles.h"
#include "core/rules/Verdict.h"
#include "core/shell/TextsPort.h"
#include "core/spelling/SpellEngine.h"
#include "core/text/CardText.h"
#include "core/text/LetterCase.h"

namespace lexitile {

namespace {
const char* const kTitle = CARD_TEXT("Card", "Correct a round");
const char* const kDuringRound = "A round is under way: correct round %d once it has ended.";
const char* const kNotInFile =
    "Round %d is no longer in the results file (a damaged file may have been moved aside); "
    "nothing was corrected.";
const char* const kStopped = "Round %d was stopped before its end: it has no scores to correct.";
const char* const kNoChecker =
    "The spell checker could not be loaded, and round %d has words only it can judge; nothing "
    "was corrected.";
const char* const kNotKept = "Round %d could not be corrected (%s); nothing changed.";
const char* const kOtherLanguage =
    "Round %d was played in %s: choose it in Options > Language to correct the round.";
const char* const kUnchanged = "Round %d already stands as the house lists judge it.";
const char* const kCorrected = "Round %d corrected: %s.";
const char* const kNoScoreChanged = "no score changed";
const char* const kOneChanged = "1 score changed";
const char* const kChanged = " scores changed";
const char* const kCorrection = SAY_TEXT("Channel", "Correction, round ");

// Replaces the first "%d" with the number and, when there is one, the first "%s" with more. Every
// text passed in here holds a "%d". For example, filled(kCorrected, 3, "1 score changed") gives
// "Round 3 corrected: 1 score changed."
std::string filled(std::string text, int number, std::string_view more = {}) {
    text.replace(text.find("%d"), 2, std::to_string(number));
    if (const auto at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, more);
    return text;
}

// Judges one word anew through Judge, handing it a checker that reuses the kept verdict wherever
// only the checker or the dictionary could have given it. A NotJudged result sets checkerMissing,
// which only ever goes from false to true here; the caller then gives up on the whole round.
Verdict verdictAgain(std::string_view word, std::string_view kept, const TileSupply& tiles,
                     std::string_view nine, const HouseVerdicts& house, const SpellSay& checker,
                     bool& checkerMissing) {
    // A kept "misspelled" or not-a-word verdict is returned as it stands, so those words never
    // reach the checker again; only words kept as accepted or refused are asked anew.
    const auto checkerSays = [&](std::string_view asked) -> std::optional<Verdict> {
        // Only the checker gives "misspelled" and the game's dictionary "not a word"; what
        // they said of the others was not kept.
        if (kept == VerdictText(Verdict::Misspelled))
            return Verdict::Misspelled;
        if (const std::optional<Verdict> notWord = NotAWordVerdict(kept))
            return notWord;
        // An empty checker function counts as one that cannot answer: both give nothing back to
        // Judge.
        const std::optional<bool> spelled = checker ? checker(asked) : std::nullopt;
        if (!spelled)
            return std::nullopt;
        return *spelled ? Verdict::Accepted : Verdict::Misspelled;
    };
    const Verdict verdict = Judge(word, &tiles, nine, house, checkerSays);
    if (verdict == Verdict::NotJudged)
        checkerMissing = true;
    return verdict;
}
}  // namespace

// Works on a copy, so kept is left untouched. Tiles and the lowered nine-letter word are made once
// for every word. Each player's points are reset and summed again from the new word points: two
// words, one accepted for 10 and one now refused, give 10.
std::optional<RoundRecord> RoundJudgedAgain(const RoundRecord& kept, const HouseVerdicts& house,
                                            const SpellSay& checker, const TileAlphabet& alphabet) {
    RoundRecord round = kept;
    const TileSupply tiles = TileSupply::FromTiles(kept.grid, alphabet);
    const std::string nine = ToSmallLetters(kept.word);
    bool checkerMissing = false;
    for (PlayerRound& player : round.players) {
        player.points = 0;
        for (JudgedWord& word : player.words) {
            const Verdict verdict =
                verdictAgain(word.word, word.verdict, tiles, nine, house, checker, checkerMissing);
            word.verdict = VerdictText(verdict);
            // Only accepted words score, and WordPoints gets the round's word as kept, not the
            // lowered copy.
            word.points = verdict == Verdict::Accepted ? WordPoints(word.word, kept.word) : 0;
            player.points += word.points;
        }
    }
    // Every player is walked first, but a single unjudged word drops the whole round, so a partly
    // corrected round is never returned.
    if (checkerMissing)
        return std::nullopt;
    return round;
}

// The singular text is chosen only when now is exactly 1, and the plural text also gets now for
// languages with more plural forms: (2, "Bo", 1, 4) reads "...round 2: Bo 1 point (was 4)".
std::string CorrectionLine(int roundNumber, std::string_view name, int now, int was,
                           const Speech& speech) {
    return Said(speech, kCorrection) + std::to_string(roundNumber) + ": " + std::string(name) +
           " " +
           Said(speech,
                now == 1 ? SAY_TEXT("Channel", "%1 point") : SAY_TEXT_N("Channel", "%1 points"),
                {std::to_string(now)}, now) +
           Said(speech, SAY_TEXT("Channel", " (was %1)"), {std::to_string(was)});
}

// The checks run in order and each stops with a box: a running or starting round, a round missing
// or not matching, a stopped round, another language. Only then are the house lists read again and
// the round judged, stored and shown.
void CorrectRoundClick(Card& card, Ports& ports) {
    const RoundToCorrect asked = card.correction;
    // The round's end adds its points to the totals a correction moves.
    if (card.RoundInProgress == 1 || card.roundStarting) {
        ports.dialogs.information(filled(kDuringRound, asked.number), kTitle);
        return;
    }
    ResultsStore* store = ports.results;
    std::optional<RoundRecord> kept;
    // With no store, or one that is not available, kept stays empty and the round is reported as
    // not in the file.
    if (store && store->available())
        kept = store->findRound(asked.id);
    // Checking start time and number as well as id means that an id now naming another round
    // refuses rather than correcting the wrong round.
    if (!kept || kept->startedUtc != asked.startedUtc || kept->number != asked.number) {
        ports.dialogs.information(filled(kNotInFile, asked.number), kTitle);
        return;
    }
    if (!kept->scored) {
        ports.dialogs.information(filled(kStopped, asked.number), kTitle);
        return;
    }
    // The lists and the spell checker at hand are the card's language's.
    if (const Language& language = LanguageOf(kept->language); &language != card.language) {
        ports.dialogs.information(filled(kOtherLanguage, asked.number, std::string(language.name)),
                                  kTitle);
        return;
    }
    // A list edited by hand since it was last read counts too.
    KeepHouseVerdicts(card, ports);
    // load is tried only when a word actually reaches the checker, so a round judged wholly by the
    // lists never loads it.
    const SpellSay checker = [&ports](std::string_view word) -> std::optional<bool> {
        if (!ports.spell || !ports.spell->load())
            return std::nullopt;
        return ports.spell->check(word);
    };
    const std::optional<RoundRecord> corrected =
        RoundJudgedAgain(*kept, card.house, checker, card.language->tiles);
    if (!corrected) {
        ports.dialogs.information(filled(kNoChecker, asked.number), kTitle);
        return;
    }
    // Players and words are paired by index, which holds because corrected is a copy of kept. A
    // changed verdict alone still counts, so the file is rewritten even when no score moved.
    bool wordChanged = false;
    std::vector<PlayerTotal> changes;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < kept->players.size(); ++i) {
        const PlayerRound& was = kept->players[i];
        const PlayerRound& now = corrected->players[i];
        for (std::size_t w = 0; w < was.words.size(); ++w)
            wordChanged = wordChanged || was.words[w].verdict != now.words[w].verdict;
        if (now.points == was.points)
            continue;
        // Each change is now minus was, taken in long long: 27 and 22 give +5.
        changes.push_back({now.name, static_cast<long long>(now.points) - was.points});
        lines.push_back(
            CorrectionLine(kept->number, now.name, now.points, was.points, SpeechOf(card, ports)));
    }
    if (!wordChanged && changes.empty()) {
        NoteInStatus(card, filled(kUnchanged, asked.number));
        return;
    }
    // correctRound returns a failure text or nothing. kRoundNotInFile picks the not-in-file box;
    // any other failure fills kNotKept's "%s". Nothing on the card has changed yet.
    if (const std::optional<std::string> failure = store->correctRound(*corrected)) {
        ports.dialogs.information(
            filled(*failure == kRoundNotInFile ? kNotInFile : kNotKept, asked.number, *failure),
            kTitle);
        return;
    }
    // This is bumped only once the file has taken the correction.
    ++card.roundsKept;
    // Its points are in the card's running totals when this run kept it.
    if (std::find(card.keptThisRun.begin(), card.keptThisRun.end(), kept->startedUtc) !=
        card.keptThisRun.end())
        CorrectTotals(card, changes);
    // The round the card shows in "Scores this round" follows too.
    if (kept->number == card.RoundNumber && kept->startedUtc == UtcText(card.roundStartedUtc)) {
        std::vector<std::string> board;
        // Each change is matched to the shown outcome by name, and the board is rebuilt as "name:
        // points" for every player, whether changed or not.
        for (PlayerOutcome& player : card.outcome.players) {
            for (const PlayerTotal& change : changes)
                if (change.name == player.name)
                    player.points += static_cast<int>(change.points);
            board.push_back(player.name + ": " + std::to_string(player.points));
        }
        card.RoundScore.assign(std::move(board));
        // What was possible counts as found what the round accepts now.
        std::vector<std::string> found;
        for (const PlayerRound& player : corrected->players)
            for (const JudgedWord& word : player.words)
                if (IsAccepted(word.verdict))
                    found.push_back(word.word);
        // Sorting then unique drops words that several players found, leaving each once.
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        card.GoodWords.assign(std::move(found));
    }
    // Chat lines go out only when the host asked and some score changed, and they are flushed at
    // once.
    if (asked.sayInChat && !lines.empty()) {
        for (std::string& line : lines)
            card.WAOutput.add(std::move(line));
        FlushWAOutput(card, ports);
    }
    // Zero changes (verdicts moved, no score) gives "no score changed", one gives "1 score
    // changed", three gives "3 scores changed".
    const std::string summary = changes.empty()       ? std::string(kNoScoreChanged)
                                : changes.size() == 1 ? std::string(kOneChanged)
                                                      : std::to_string(changes.size()) + kChanged;
    NoteInStatus(card, filled(kCorrected, asked.number, summary));
}

}  // namespace lexitile
