#include "core/rounds/CheckAnswers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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
// are folded first, so "café" is judged, spelled, reported and kept as "cafe".
std::string splitAnswerWords(Card& card, std::string_view answerText,
                             std::vector<std::string>& words) {
    card.tempList.assign(TileWords(answerText, kShortestCollected, card.language->tiles));
    if (!card.language->isEnglish())
        keepTypedSpellings(card, answerText);
    DropDuplicates(card);
    std::string result;
    for (const std::string& word : card.tempList.items()) {
        words.push_back(word);
        result += word;
        result += ' ';
    }
    result = Trim(result);
    return result.empty() ? " " : result;
}

// The words of all players in the list's order, a word as often as players sent it. Most
// players find the same words: sorting the distinct ones and repeating each is far cheaper
// than sorting every copy.
std::vector<std::string> inOrder(std::vector<std::string> words) {
    std::unordered_map<std::string_view, std::size_t> copies;
    for (const std::string& word : words)
        ++copies[word];
    std::vector<std::string_view> distinct;
    distinct.reserve(copies.size());
    for (const auto& [word, count] : copies)
        distinct.push_back(word);
    // No capitals in them: byte order is the list's order.
    std::sort(distinct.begin(), distinct.end());
    std::vector<std::string> ordered;
    ordered.reserve(words.size());
    for (const std::string_view word : distinct)
        ordered.insert(ordered.end(), copies[word], std::string(word));
    return ordered;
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
    const Players players(card.Banned);
    std::vector<std::string> names;
    for (const std::string& entry : card.ESPList.items()) {
        if (const auto name = players.of(entry))
            names.emplace_back(*name);
    }
    card.tempList.assign(std::move(names));
    DropDuplicates(card);
    card.AvyList.assign(card.tempList.items());
    RecordPlayers(card);
}

void RecordPlayers(Card& card) {
    std::vector<std::string> roster = card.MasterAvyList.items();
    roster.insert(roster.end(), card.AvyList.items().begin(), card.AvyList.items().end());
    // Exactly equal names are neighbours in the list's order (ties go by exact text).
    std::sort(roster.begin(), roster.end(), [](const std::string& a, const std::string& b) {
        return WorkingList::lessThan(a, b);
    });
    roster.erase(std::unique(roster.begin(), roster.end()), roster.end());
    card.MasterAvyList.assign(std::move(roster));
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
    RoundOutcome outcome;
    for (const std::string& player : players) {
        const std::size_t first = words.size();
        answers.push_back(splitAnswerWords(card, texts[slot.at(player)], words));
        PlayerOutcome& judged = outcome.players.emplace_back();
        judged.name = player;
        for (std::size_t k = first; k < words.size(); ++k)
            judged.words.push_back({words[k], Verdict::NotJudged, 0});
    }
    card.AnswerList.assign(std::move(answers));
    card.Allwords.assign(inOrder(std::move(words)));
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
