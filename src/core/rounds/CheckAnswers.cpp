#include "core/rounds/CheckAnswers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/rounds/DistinctWords.h"
#include "core/rounds/Scoring.h"
#include "core/rounds/VerifySpelling.h"
#include "core/rounds/WordChoice.h"
#include "core/rules/Judge.h"
#include "core/rules/Points.h"
#include "core/rules/Tiles.h"
#include "core/rules/Verdict.h"
#include "core/shell/Speech.h"
#include "core/shell/TextsPort.h"
#include "core/text/CardText.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kNobodyAnswered = SAY_TEXT("Channel", "Nobody answered");
const char* const kCheckingWords = CARD_TEXT("Card", "Checking for valid words");
const char* const kCalculating = CARD_TEXT("Card", "Calculating Scores");
const char* const kShowing = CARD_TEXT("Card", "Showing Scores");
const char* const kReady = CARD_TEXT("Card", "Ready");
const char* const kSelectNext = CARD_TEXT("Card", "Select a word for next round ...");
const char* const kShowWordCaption = CARD_TEXT("Card", "Show Word");

// Two-letter words are collected although they never score, so that the host's report can
// tell the players why; one-letter words are not worth a mention.
constexpr std::size_t kShortestCollected = 2;

// The chain blocks the card, so each step's status text is shown at once.
void showStatus(Card& card, Ports& ports, const char* text) {
    card.statusText = text;
    ports.pump.repaint();
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        return std::hash<std::string_view>{}(name);
    }
};

// The senders of ESPList who may play. A ban ignores an avatar for the rest of the game, so
// it also reaches the messages captured before it was made during the round.
class Players {
public:
    explicit Players(const WorkingList& banned) {
        for (const std::string& name : banned.items())
            banned_.insert(Trim(name));
    }

    std::optional<std::string_view> of(std::string_view entry) const {
        const std::optional<std::string_view> sender = SenderOf(entry);
        if (!sender || banned_.contains(*sender))
            return std::nullopt;
        return sender;
    }

private:
    std::unordered_set<std::string, NameHash, std::equal_to<>> banned_;
};

bool anyoneAnswered(const Card& card) {
    const Players players(card.Banned);
    return std::any_of(card.ESPList.items().begin(), card.ESPList.items().end(),
                       [&](const std::string& entry) { return players.of(entry).has_value(); });
}

// The spellings typed beside their tiles, for the spell checker. A player sending one word in
// many accents gets a few of them asked, not all: each costs the dictionary a look.
constexpr std::size_t kMostTypedSpellings = 4;
void keepTypedSpellings(Card& card, std::string_view answerText) {
    for (TypedWord& word : TypedSpellings(answerText, card.language->tiles)) {
        if (!IsAnswerLength(TileCount(word.tiles)))
            continue;
        std::vector<std::string>& known = card.typedSpellings[word.tiles];
        if (known.size() < kMostTypedSpellings &&
            std::find(known.begin(), known.end(), word.typed) == known.end())
            known.push_back(std::move(word.typed));
    }
}

// SplitAnswerWords, leaving the words in `words` for the caller to add to Allwords at once:
// a sorted list takes thousands of words far faster in one piece than one by one. Accents
// are folded first, so "café" is judged, spelled, reported and kept as "cafe". A word sent
// many times is kept once as it comes, so a message of the same word over and over costs no
// more than reading it. Tile words are in small letters: equal but for case is equal.
std::string splitAnswerWords(Card& card, std::string_view answerText,
                             std::vector<std::string>& words) {
    DistinctWords distinct;
    ForEachTileWord(answerText, kShortestCollected, card.language->tiles,
                    [&](std::string_view word) { distinct.add(word); });
    if (!card.language->isEnglish())
        keepTypedSpellings(card, answerText);
    std::vector<std::string> found = distinct.takeSorted();
    std::size_t length = 0;
    for (const std::string& word : found)
        length += word.size() + 1;
    std::string result;
    result.reserve(length);
    for (std::string& word : found) {
        result += word;
        result += ' ';
        words.push_back(std::move(word));
    }
    if (result.empty())
        return " ";
    result.pop_back();
    return result;
}

void endRound(Card& card) {
    card.RoundInProgress = 0;
    card.ShowWord.caption = kShowWordCaption;
    card.ShowWord.enabled = true;
    card.statusText = kSelectNext;
    std::vector<std::string> misspelled;
    std::vector<std::string> notWords;
    for (const std::string& word : card.BadSpells.items())
        (card.notWords.contains(word) ? notWords : misspelled).push_back(word);
    card.MisSpells.assign(std::move(misspelled));
    card.NotWords.assign(std::move(notWords));
}
}  // namespace

std::optional<std::string_view> SenderOf(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = Trimmed(entry.substr(0, colon));
    if (name.empty())
        return std::nullopt;
    return name;
}

void DropDuplicates(Card& card) {
    // Equal entries stand side by side in the sorted list, so one pass finds them all; the
    // first of each run is kept, as repeatedly removing the later of a pair would leave.
    const std::vector<std::string>& entries = card.tempList.items();
    std::vector<std::string> kept;
    kept.reserve(entries.size());
    std::string_view last;
    for (const std::string& entry : entries) {
        const std::string_view key = Trimmed(entry);
        if (!kept.empty() && WorkingList::compareNoCase(key, last) == 0)
            continue;
        kept.push_back(entry);
        last = key;
    }
    card.tempList.assign(std::move(kept));
}

void ListPlayers(Card& card) {
    // Each sender once, by hash. The players seen before come in the roster's order, which is
    // the list's, so only the round's newcomers are sorted and the two merged.
    const Players players(card.Banned);
    std::unordered_map<std::string_view, bool> senders;  // sender -> found in the roster
    for (const std::string& entry : card.ESPList.items()) {
        if (const auto name = players.of(entry))
            senders.try_emplace(*name, false);
    }
    std::vector<std::string> known;
    for (const std::string& name : card.MasterAvyList.items()) {
        const auto it = senders.find(name);
        if (it != senders.end() && !it->second) {
            it->second = true;
            known.push_back(name);
        }
    }
    std::vector<std::string> newcomers;
    for (const auto& [name, found] : senders) {
        if (!found)
            newcomers.emplace_back(name);
    }
    const auto less = [](const std::string& a, const std::string& b) {
        return WorkingList::lessThan(a, b);
    };
    std::sort(newcomers.begin(), newcomers.end(), less);
    std::vector<std::string> names;
    names.reserve(known.size() + newcomers.size());
    std::merge(std::make_move_iterator(known.begin()), std::make_move_iterator(known.end()),
               std::make_move_iterator(newcomers.begin()), std::make_move_iterator(newcomers.end()),
               std::back_inserter(names), less);
    card.tempList.assign(std::move(names));
    DropDuplicates(card);
    card.AvyList.assign(card.tempList.items());
    RecordPlayers(card);
}

void RecordPlayers(Card& card) {
    const auto less = [](const std::string& a, const std::string& b) {
        return WorkingList::lessThan(a, b);
    };
    const std::vector<std::string>& roster = card.MasterAvyList.items();
    std::vector<std::string> round = card.AvyList.items();
    if (!std::is_sorted(round.begin(), round.end(), less))
        std::sort(round.begin(), round.end(), less);
    // Both in the list's order: merging is linear. Exactly equal names end side by side (ties
    // go by exact text).
    std::vector<std::string> merged;
    merged.reserve(roster.size() + round.size());
    std::merge(roster.begin(), roster.end(), std::make_move_iterator(round.begin()),
               std::make_move_iterator(round.end()), std::back_inserter(merged), less);
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    card.MasterAvyList.assign(std::move(merged));
}

void CollectAnswers(Card& card) {
    card.Allwords.clear();
    card.AnswerList.clear();
    card.typedSpellings.clear();
    const std::vector<std::string>& players = card.AvyList.items();
    // One pass over ESPList with the players in a table, rather than every player against
    // every message: a message belongs to the player its sender names exactly.
    std::unordered_map<std::string_view, std::size_t> slot;
    for (std::size_t i = 0; i < players.size(); ++i)
        slot.try_emplace(players[i], i);
    std::vector<std::string> texts(players.size());
    const Players senders(card.Banned);
    for (const std::string& entry : card.ESPList.items()) {
        const std::optional<std::string_view> sender = senders.of(entry);
        if (!sender)
            continue;
        const auto it = slot.find(*sender);
        if (it == slot.end())
            continue;
        std::string& text = texts[it->second];
        text += ' ';
        text += LowerCase(Trim(std::string_view(entry).substr(entry.find(':') + 1)));
    }
    std::vector<std::string> answers;
    answers.reserve(players.size());
    std::vector<std::string> words;
    DistinctWords distinct;
    RoundOutcome outcome;
    outcome.players.reserve(players.size());
    for (const std::string& player : players) {
        words.clear();
        answers.push_back(splitAnswerWords(card, texts[slot.at(player)], words));
        PlayerOutcome& judged = outcome.players.emplace_back();
        judged.name = player;
        judged.words.reserve(words.size());
        for (std::string& word : words) {
            distinct.add(word);
            judged.words.push_back({std::move(word), Verdict::NotJudged, 0});
        }
    }
    card.AnswerList.assign(std::move(answers));
    // No capitals in them: byte order is the list's order.
    card.Allwords.assign(distinct.takeSorted());
    card.outcome = std::move(outcome);
}

std::string SplitAnswerWords(Card& card, std::string_view answerText) {
    std::vector<std::string> words;
    std::string result = splitAnswerWords(card, answerText, words);
    for (std::string& word : words)
        card.Allwords.add(std::move(word));
    return result;
}

void ApplyWordRules(Card& card) {
    const TileSupply tiles = TileSupply::FromTiles(GridTiles(card), card.language->tiles);
    std::vector<std::string> kept;
    std::vector<std::string> rejected = card.RejectWords.items();
    for (const std::string& word : card.GoodWords.items())
        (BrokenRule(tiles, word) ? rejected : kept).push_back(word);
    card.GoodWords.assign(std::move(kept));
    card.RejectWords.assign(std::move(rejected));
}

void JudgeAnswers(Card& card) {
    // GoodWords holds what the whole order accepted (ApplyWordRules, VerifySpelling); the rest
    // is told why in the same order, the checker's part being what it said.
    const std::unordered_set<std::string_view> accepted(card.GoodWords.items().begin(),
                                                        card.GoodWords.items().end());
    const TileSupply tiles = TileSupply::FromTiles(GridTiles(card), card.language->tiles);
    const std::string nine = ChosenWordTiles(card);
    const auto checkerSaid = [&](std::string_view word) -> std::optional<Verdict> {
        const auto notWord = card.notWords.find(std::string(word));
        return notWord != card.notWords.end() ? notWord->second : Verdict::Misspelled;
    };
    for (PlayerOutcome& player : card.outcome.players) {
        player.points = 0;
        for (WordOutcome& word : player.words) {
            word.verdict = accepted.contains(word.word)
                               ? Verdict::Accepted
                               : Judge(word.word, &tiles, nine, card.house, checkerSaid);
            word.points =
                word.verdict == Verdict::Accepted ? WordPoints(word.word, card.ThisWord) : 0;
            player.points += word.points;
        }
    }
}

bool ScoreAnswers(Card& card, Ports& ports) {
    // Messages only from banned avatars, or naming nobody, are no answers either.
    if (!anyoneAnswered(card)) {
        std::string text = Said(card, ports, kNobodyAnswered);
        SayInWorld(card, ports, text);
        return false;
    }
    card.RejectWords.clear();
    ListPlayers(card);
    CollectAnswers(card);
    card.tempList.assign(card.Allwords.items());
    DropDuplicates(card);
    card.Allwords.assign(card.tempList.items());
    card.GoodWords.assign(card.Allwords.items());
    ApplyWordRules(card);
    showStatus(card, ports, kCheckingWords);
    VerifySpelling(card, ports);
    showStatus(card, ports, kCalculating);
    JudgeAnswers(card);
    MatchGoodAnswers(card);
    ScoreRound(card);
    showStatus(card, ports, kShowing);
    ShowRoundScoreClick(card, ports);
    return true;
}

void ReadyForNextWord(Card& card, Ports& ports, bool scored) {
    if (scored)
        showStatus(card, ports, kReady);
    endRound(card);
}

}  // namespace lexitile
