#include "core/rounds/CheckAnswers.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/possible/WhatWasPossible.h"
#include "core/rounds/Scoring.h"
#include "core/rounds/VerifySpelling.h"
#include "core/text/LatinFolding.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"

namespace lexitile {

namespace {
const char* const kNobodyAnswered = "Nobody answered";
const char* const kCheckingWords = "Checking for valid words";
const char* const kCalculating = "Calculating Scores";
const char* const kShowing = "Showing Scores";
const char* const kReady = "Ready";
const char* const kSelectNext = "Select a word for next round ...";
const char* const kShowWordCaption = "Show Word";

// Two-letter words are collected although they never score, so that the host's report can
// tell the players why; one-letter words are not worth a mention.
constexpr std::size_t kShortestCollected = 2;
constexpr std::size_t kShortestWord = 3;
constexpr std::size_t kLongestWord = 9;
constexpr std::size_t kMiddleTile = 4;  // letter(5)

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

// SplitAnswerWords, leaving the words in `words` for the caller to add to Allwords at once:
// a sorted list takes thousands of words far faster in one piece than one by one. Accents
// are folded first, so "café" is judged, spelled, reported and kept as "cafe".
std::string splitAnswerWords(Card& card, std::string_view answerText,
                             std::vector<std::string>& words) {
    card.tempList.assign(WordsOf(card, FoldLatinAccents(answerText), kShortestCollected));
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
    card.MisSpells.assign(card.BadSpells.items());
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

std::vector<std::string> WordsOf(const Card& card, std::string_view text,
                                 std::size_t fewestLetters) {
    std::array<bool, 256> isLetter{};
    for (const std::string& letter : card.Alphabet) {
        if (letter.size() == 1)
            isLetter[static_cast<unsigned char>(letter[0])] = true;
    }
    std::vector<std::string> words;
    std::string word;
    const auto endWord = [&] {
        if (word.size() >= fewestLetters)
            words.push_back(word);
        word.clear();
    };
    for (const char c : LowerCase(text)) {
        if (isLetter[static_cast<unsigned char>(c)]) {
            word += c;
        } else {
            endWord();
        }
    }
    endWord();
    // No capitals in them: byte order is the list's order, and cheaper to sort by.
    std::sort(words.begin(), words.end());
    return words;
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
    for (const std::string& player : players) {
        answers.push_back(splitAnswerWords(card, texts[slot.at(player)], words));
    }
    card.AnswerList.assign(std::move(answers));
    card.Allwords.assign(inOrder(std::move(words)));
}

std::string SplitAnswerWords(Card& card, std::string_view answerText) {
    std::vector<std::string> words;
    std::string result = splitAnswerWords(card, answerText, words);
    for (std::string& word : words)
        card.Allwords.add(std::move(word));
    return result;
}

void ApplyWordRules(Card& card) {
    std::vector<std::string> kept = card.GoodWords.items();
    std::vector<std::string> rejected = card.RejectWords.items();
    // Each rule looks at every word still kept before the next one starts, so a word is
    // rejected once, by the first rule it breaks.
    const auto apply = [&](const auto& breaks) {
        std::vector<std::string> next;
        for (std::string& word : kept)
            (breaks(word) ? rejected : next).push_back(std::move(word));
        kept = std::move(next);
    };
    apply([](const std::string& word) {
        return word.size() > kLongestWord || word.size() < kShortestWord;
    });
    const std::string middle = LowerCase(card.letter[kMiddleTile].caption);
    apply([&](const std::string& word) { return word.find(middle) == std::string::npos; });
    std::array<int, 26> supply{};
    for (const LabelState& tile : card.letter) {
        const std::string letter = LowerCase(tile.caption);
        if (letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z')
            ++supply[letter[0] - 'a'];
    }
    apply([&](const std::string& word) {
        std::array<int, 26> used{};
        for (const char c : word) {
            if (c >= 'a' && c <= 'z' && ++used[c - 'a'] > supply[c - 'a'])
                return true;
        }
        return false;
    });
    card.GoodWords.assign(std::move(kept));
    card.RejectWords.assign(std::move(rejected));
}

void CheckAnswers(Card& card, Ports& ports) {
    // Messages only from banned avatars, or naming nobody, are no answers either.
    if (anyoneAnswered(card)) {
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
        MatchGoodAnswers(card);
        ScoreRound(card);
        showStatus(card, ports, kShowing);
        ShowRoundScoreClick(card, ports);
        AfterScores(card, ports);
        showStatus(card, ports, kReady);
    } else {
        std::string text = kNobodyAnswered;
        SayInWorld(card, ports, text);
    }
    endRound(card);
}

}  // namespace lexitile
