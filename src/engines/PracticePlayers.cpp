#include "engines/PracticePlayers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include "core/game/StartUp.h"
#include "core/rules/Verdict.h"
#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"

namespace lexitile {

namespace {
const char* const kNames[PracticePlayers::kMaxPlayers] = {
    "Marigold", "Tobias", "Wren", "Juniper", "Ossian", "Beatrix", "Fennick", "Rosalind"};

const std::string_view kYen3 = "\u00A5\u00A5\u00A5";
const std::string_view kNoBreakSpace = "\u00A0";
const char* const kTimeIsUp = "Time is up";
const char* const kYouHave = "You have ";
const char* const kHostedBy = "Hosted by ";
const char* const kRound = "Round ";

// A host who does not say the time allowed gets the shortest round the card offers: the
// players then never answer after the countdown, and "Time is up" stops them in any case.
constexpr int kDefaultMinutes = 1;
// Nobody answers in the first seconds, and the last answer leaves room before the end.
constexpr double kFirstAnswer = 3.0;
constexpr double kLastAnswerBeforeEnd = 4.0;
// A tick this close to the end sends nothing more: the answer could miss the round.
constexpr double kTooLate = 1.0;
constexpr double kBadWordChance = 0.25;
constexpr std::size_t kMaxInOneMessage = 20;
constexpr std::size_t kMaxWordByWord = 30;

enum BadKind { kLacksMiddle, kOverSupply, kTooShort, kMisspelt, kBadKinds };

const char* const kTwoLetterWords[] = {"at", "an", "in", "it", "is", "on", "to", "as", "be",
                                       "he", "me", "we", "so", "no", "go", "do", "up", "us",
                                       "of", "or", "by", "my", "am", "if", "oh", "ox"};

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The text inside three yen signs on each side, trimmed; nothing when the line is not framed.
std::optional<std::string> framedText(std::string_view text) {
    if (text.size() < 2 * kYen3.size() || !startsWith(text, kYen3) ||
        text.substr(text.size() - kYen3.size()) != kYen3) {
        return std::nullopt;
    }
    return Trim(text.substr(kYen3.size(), text.size() - 2 * kYen3.size()));
}

// The three tiles of a grid row (no-break space, letter, ... no-break space), small.
std::optional<std::array<std::string, 3>> letterRow(std::string_view text,
                                                    const TileAlphabet& tiles) {
    std::array<std::string, 3> letters{};
    for (int i = 0; i < 3; ++i) {
        if (!startsWith(text, kNoBreakSpace))
            return std::nullopt;
        text.remove_prefix(kNoBreakSpace.size());
        if (text.empty())
            return std::nullopt;
        const std::size_t length = FirstCharacterLength(text);
        int tile = -1;
        if (!ForEachTile(text.substr(0, length), tiles, [&](int index) { tile = index; }))
            return std::nullopt;
        AppendUtf8(letters[static_cast<std::size_t>(i)], tiles.letter(tile));
        text.remove_prefix(length);
    }
    if (text != kNoBreakSpace)
        return std::nullopt;
    return letters;
}

// "three minutes", "1 minute", "twenty one minutes": the number, or 0 when unreadable.
int minutesIn(std::string_view text) {
    static const char* const ones[] = {"one",     "two",       "three",    "four",     "five",
                                       "six",     "seven",     "eight",    "nine",     "ten",
                                       "eleven",  "twelve",    "thirteen", "fourteen", "fifteen",
                                       "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
    static const char* const tens[] = {"thirty",  "forty",  "fifty", "sixty",
                                       "seventy", "eighty", "ninety"};
    const std::size_t unit = text.rfind(" minute");
    if (unit == std::string_view::npos)
        return 0;
    const std::string number = LowerCase(text.substr(0, unit));
    if (!number.empty() &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return number.size() <= 3 ? std::stoi(number) : 0;
    }
    auto wordValue = [&](std::string_view word) -> int {
        for (int i = 0; i < 20; ++i) {
            if (word == ones[i])
                return i + 1;
        }
        for (int i = 0; i < 7; ++i) {
            if (word == tens[i])
                return (i + 3) * 10;
        }
        return 0;
    };
    if (number == "one hundred")
        return 100;
    const std::size_t blank = number.find(' ');
    if (blank == std::string::npos)
        return wordValue(number);
    const int tensValue = wordValue(std::string_view(number).substr(0, blank));
    const int onesValue = wordValue(std::string_view(number).substr(blank + 1));
    if (tensValue < 20 || tensValue % 10 != 0 || onesValue < 1 || onesValue > 9)
        return 0;
    return tensValue + onesValue;
}

bool isListWord(std::string_view word, const TileAlphabet& tiles) {
    return IsAnswerWord(word, tiles);
}
}  // namespace

PracticePlayers::PracticePlayers(int count, std::vector<std::string> words, std::uint32_t seed,
                                 const TileAlphabet& tiles)
    : words_(std::move(words)),
      known_(words_.begin(), words_.end()),
      random_(seed),
      alphabet_(&tiles) {
    count = std::clamp(count, 0, kMaxPlayers);
    // Both ways of answering are seen as soon as there are two players.
    for (int i = 0; i < count; ++i) {
        players_.push_back({kNames[i], i % 2 == 0 ? Style::WordByWord : Style::OneMessage});
    }
}

std::optional<std::vector<std::string>> PracticePlayers::LoadWordList(
    const std::filesystem::path& path, const TileAlphabet& tiles, bool fold, bool latin1) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (latin1)
            line = Latin1ToUtf8(line);
        // German nouns start with a capital: every entry counts in small letters.
        if (fold)
            line = tiles.fold(line);
        if (isListWord(line, tiles))
            words.push_back(line);
    }
    if (in.bad() || words.empty())
        return std::nullopt;
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

void PracticePlayers::onLine(const std::string& line, const std::string& hostName, double now) {
    const std::string prefix = hostName + ": ";
    if (startsWith(line, prefix))
        onHostLine(line.substr(prefix.size()), now);
}

void PracticePlayers::onHostLine(const std::string& text, double now) {
    static const std::string banner = MakeBanner();
    if (text == banner) {
        // The rules spoken during a round start with the banner too: the round goes on until
        // the letters of a new one are shown.
        bannerSeen_ = true;
        announcedMinutes_ = 0;
        rows_.clear();
        return;
    }
    if (const auto heading = framedText(text)) {
        if (*heading == kTimeIsUp) {
            endRound();
            bannerSeen_ = false;
            rows_.clear();
        } else if (bannerSeen_ && startsWith(*heading, kYouHave)) {
            announcedMinutes_ = minutesIn(std::string_view(*heading).substr(strlen(kYouHave)));
        } else if (!startsWith(*heading, kHostedBy) && !startsWith(*heading, kRound)) {
            bannerSeen_ = false;
        }
        return;
    }
    if (!bannerSeen_)
        return;
    const auto row = letterRow(text, *alphabet_);
    if (!row) {
        bannerSeen_ = false;
        rows_.clear();
        return;
    }
    rows_.insert(rows_.end(), row->begin(), row->end());
    if (rows_.size() < 9)
        return;
    startRound(now);
    bannerSeen_ = false;
    rows_.clear();
}

void PracticePlayers::endRound() {
    inRound_ = false;
    pending_.clear();
}

double PracticePlayers::uniform(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
}

bool PracticePlayers::chance(double p) {
    return uniform(0.0, 1.0) < p;
}

void PracticePlayers::startRound(double now) {
    endRound();
    tiles_ = rows_;
    std::string grid;
    for (const std::string& tile : tiles_)
        grid += tile;
    supply_ = TileSupply::FromTiles(grid, *alphabet_);
    candidates_.clear();
    lackMiddle_.clear();
    overSupply_.clear();
    auto sortOut = [&](const std::string& word) {
        // Wrong answers use the grid's letters only, as a player's near miss does.
        bool tileLetters = true;
        ForEachTile(word, *alphabet_, [&](int index) {
            tileLetters = tileLetters && supply_.count[static_cast<std::size_t>(index)] > 0;
        });
        if (!tileLetters)
            return;
        const std::optional<Verdict> broken = BrokenRule(supply_, word);
        if (!broken) {
            candidates_.push_back(word);
        } else if (broken == Verdict::MiddleLetter && supply_.within(word)) {
            lackMiddle_.push_back(word);
        } else if (broken == Verdict::LetterSupply) {
            overSupply_.push_back(word);
        }
    };
    // The host's lists as the card judges with them: a refused word is never sent, an
    // accepted one is known to the players too.
    for (const auto& word : words_) {
        if (!house_ || !house_->refused.contains(word))
            sortOut(word);
    }
    if (house_) {
        for (const auto& word : house_->accepted) {
            if (!known_.contains(word) && !house_->refused.contains(word) &&
                IsTileWord(word, *alphabet_))
                sortOut(word);
        }
        // In one order whatever the set's, so a seed plays the same round.
        std::sort(candidates_.begin(), candidates_.end());
    }

    const int minutes = announcedMinutes_ > 0 ? announcedMinutes_ : kDefaultMinutes;
    inRound_ = true;
    start_ = now;
    end_ = now + minutes * 60.0;

    std::vector<std::string> shorter;
    std::vector<std::string> nineLetter;
    for (const auto& word : candidates_) {
        (TileCount(word) == kLongestWord ? nineLetter : shorter).push_back(word);
    }

    struct Answers {
        const Player* player;
        double skill;
        std::vector<std::string> words;
    };
    std::vector<Answers> answers;
    bool ruleBroken = false;
    bool misspelt = false;
    auto addBad = [&](std::vector<std::string>& words, int kind) {
        std::string word = badWord(kind);
        if (word.empty())
            return;
        (passesRules(word) ? misspelt : ruleBroken) = true;
        const auto at = std::uniform_int_distribution<std::size_t>(0, words.size())(random_);
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(at), std::move(word));
    };
    auto randomKind = [&] { return std::uniform_int_distribution<int>(0, kBadKinds - 1)(random_); };

    for (const auto& player : players_) {
        const double skill = uniform(0.2, 1.0);
        const bool oneMessage = player.style == Style::OneMessage;
        const std::size_t most =
            std::min({shorter.size(), oneMessage ? kMaxInOneMessage : kMaxWordByWord,
                      static_cast<std::size_t>(6 + 6 * minutes)});
        std::vector<std::string> words = shorter;
        std::shuffle(words.begin(), words.end(), random_);
        const auto found = most == 0 ? 0 : std::max<std::size_t>(1, std::lround(skill * most));
        words.resize(std::min(found, words.size()));
        // Now and then a player spots the nine-letter word; the better ones more often.
        if (!nineLetter.empty() && chance(0.4 * skill)) {
            words.push_back(nineLetter[std::uniform_int_distribution<std::size_t>(
                0, nineLetter.size() - 1)(random_)]);
        }
        const std::size_t messages = oneMessage ? 1 : words.size();
        for (std::size_t m = 0; m < messages; ++m) {
            if (chance(kBadWordChance))
                addBad(words, randomKind());
        }
        answers.push_back({&player, skill, std::move(words)});
    }
    // Every round gives the rejected-words and the misspellings reports something to show.
    if (!answers.empty()) {
        auto& someone =
            answers[std::uniform_int_distribution<std::size_t>(0, answers.size() - 1)(random_)];
        if (!ruleBroken)
            addBad(someone.words, std::uniform_int_distribution<int>(0, 2)(random_));
        if (!misspelt)
            addBad(someone.words, kMisspelt);
    }

    const double first = start_ + kFirstAnswer;
    const double last = std::max(first, end_ - kLastAnswerBeforeEnd);
    for (const auto& a : answers) {
        if (a.words.empty())
            continue;
        if (a.player->style == Style::OneMessage) {
            // Gathers a list first, then sends it in the second part of the countdown; the
            // better the player, the sooner.
            const double from = first + (last - first) * (0.7 - 0.4 * a.skill);
            std::string text;
            for (const auto& word : a.words)
                text += (text.empty() ? "" : " ") + word;
            pending_.push_back({uniform(from, last), a.player->name, std::move(text)});
            continue;
        }
        std::vector<double> moments;
        for (std::size_t i = 0; i < a.words.size(); ++i)
            moments.push_back(uniform(first, last));
        std::sort(moments.begin(), moments.end());
        for (std::size_t i = 0; i < a.words.size(); ++i) {
            pending_.push_back({moments[i], a.player->name, a.words[i]});
        }
    }
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Send& a, const Send& b) { return a.at < b.at; });
}

bool PracticePlayers::passesRules(const std::string& word) const {
    return IsTileWord(word, *alphabet_) && !BrokenRule(supply_, word);
}

std::string PracticePlayers::badWord(int kind) {
    auto pick = [&](const std::vector<std::string>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random_)];
    };
    switch (kind) {
        case kLacksMiddle:
            if (!lackMiddle_.empty())
                return pick(lackMiddle_);
            break;
        case kOverSupply:
            if (!overSupply_.empty())
                return pick(overSupply_);
            break;
        case kMisspelt:
            if (std::string word = misspelling(); !word.empty())
                return word;
            break;
        default:
            break;
    }
    // Too short: a two-letter word from the tiles with the middle letter, else any pair.
    const std::string& middle = tiles_[kMiddleTile];
    std::vector<std::string> pairs;
    for (const char* word : kTwoLetterWords) {
        const std::string w = word;
        if (w.find(middle) != std::string::npos && supply_.holds(w))
            pairs.push_back(w);
    }
    if (!pairs.empty())
        return pick(pairs);
    return middle + (tiles_[0] == middle ? tiles_[1] : tiles_[0]);
}

// A real answer with two neighbouring letters swapped, which the word list does not hold:
// it passes the letter rules and is for the spell checker to refuse.
std::string PracticePlayers::misspelling() {
    if (candidates_.empty())
        return {};
    for (int attempt = 0; attempt < 40; ++attempt) {
        std::vector<std::string> letters =
            SplitCharacters(candidates_[std::uniform_int_distribution<std::size_t>(
                0, candidates_.size() - 1)(random_)]);
        if (letters.size() < 4)
            continue;
        const auto at = std::uniform_int_distribution<std::size_t>(0, letters.size() - 2)(random_);
        if (letters[at] == letters[at + 1])
            continue;
        std::swap(letters[at], letters[at + 1]);
        std::string word;
        for (const std::string& letter : letters)
            word += letter;
        // Unknown to the players, and on neither house list: for the spell checker alone.
        if (!known_.count(word) && !(house_ && house_->of(word)))
            return word;
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> PracticePlayers::tick(double now) {
    std::vector<std::pair<std::string, std::string>> due;
    if (!inRound_)
        return due;
    if (now >= end_ - kTooLate) {
        endRound();
        return due;
    }
    std::size_t sent = 0;
    while (sent < pending_.size() && pending_[sent].at <= now) {
        due.emplace_back(pending_[sent].name, pending_[sent].text);
        ++sent;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent));
    return due;
}

}  // namespace lexitile
