// A long game: 100 rounds in a row, 200 players answering through the world, each round's
// scores checked against what the players sent, and the running totals against the sum of
// the round scores.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "GameDriver.h"
#include "data/DefaultWords.h"

using lexitile::test::GameDriver;

namespace {

constexpr int kRounds = 100;
constexpr int kPlayers = 200;

using Letters = std::array<int, 26>;

Letters lettersOf(const std::string& word) {
    Letters n{};
    for (const char c : word)
        ++n[static_cast<std::size_t>(c - 'a')];
    return n;
}

// The tile rules, as a host would check a word by hand.
bool fitsTiles(const Letters& word, std::size_t length, const Letters& tiles, char middle) {
    if (length < 3 || length > 9 || word[static_cast<std::size_t>(middle - 'a')] == 0)
        return false;
    for (std::size_t i = 0; i < 26; ++i) {
        if (word[i] > tiles[i])
            return false;
    }
    return true;
}

struct Stem {
    std::string word;
    Letters letters;
};

// The dictionary's own plain entries: real words the checker knows.
std::vector<Stem> dictionaryWords() {
    std::ifstream dic("/usr/share/hunspell/en_US.dic");
    std::vector<Stem> words;
    std::string line;
    std::getline(dic, line);  // the entry count
    while (std::getline(dic, line)) {
        const std::string word = line.substr(0, line.find('/'));
        if (word.size() < 3 || word.size() > 8 ||
            word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
            continue;
        }
        words.push_back({word, lettersOf(word)});
    }
    return words;
}

// A round's word with answers whose fate is known beforehand.
struct RoundWord {
    std::string word;
    std::vector<std::string> good;        // keep the tile rules, spelled right
    std::vector<std::string> misspelled;  // keep the tile rules, but no words
    std::vector<std::string> breakers;    // break a tile rule
};

std::vector<RoundWord> roundWords() {
    const std::vector<Stem> stems = dictionaryWords();
    auto& speller = GameDriver::speller();
    std::vector<RoundWord> rounds;
    std::mt19937 gen(11);
    const auto all = lexitile::DefaultWords();
    for (std::size_t i = 0; i < all.size() && rounds.size() < kRounds; i += 37) {
        RoundWord r{all[i], {}, {}, {}};
        const Letters tiles = lettersOf(r.word);
        const char middle = r.word[4];
        for (const Stem& s : stems) {
            if (fitsTiles(s.letters, s.word.size(), tiles, middle) && speller.check(s.word))
                r.good.push_back(s.word);
        }
        for (const std::string& g : r.good) {
            std::string scrambled = g;
            std::shuffle(scrambled.begin(), scrambled.end(), gen);
            if (r.misspelled.size() < 4 && !speller.check(scrambled) &&
                std::find(r.good.begin(), r.good.end(), scrambled) == r.good.end()) {
                r.misspelled.push_back(scrambled);
            }
        }
        std::string missing;  // letters that are not tiles, and without the middle one
        for (char c = 'a'; c <= 'z' && missing.size() < 3; ++c) {
            if (tiles[static_cast<std::size_t>(c - 'a')] == 0)
                missing += c;
        }
        r.breakers = {r.word.substr(0, 2), missing, r.word + r.word.substr(4, 1),
                      std::string(3, middle) + std::string(3, middle)};
        if (r.good.size() >= 6 && !r.misspelled.empty())
            rounds.push_back(std::move(r));
    }
    return rounds;
}

std::string capitals(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string playerName(int p) {
    const char* const styles[] = {"player", "Player ", "PLAYER_", "[p]", "Mr.P "};
    return styles[p % 5] + std::to_string(1000 + p);
}

// "name: points" and "000123:name" into name and number.
std::map<std::string, long> roundScores(const lexitile::WorkingList& board) {
    std::map<std::string, long> scores;
    for (const std::string& entry : board.items()) {
        const std::size_t colon = entry.rfind(':');
        scores[entry.substr(0, colon)] += std::stol(entry.substr(colon + 1));
    }
    return scores;
}

std::map<std::string, long> totals(const lexitile::WorkingList& board) {
    std::map<std::string, long> scores;
    for (const std::string& entry : board.items())
        scores[entry.substr(7)] = std::stol(entry);
    return scores;
}

TEST(LongGame, AHundredRoundsOfTwoHundredPlayersAddUpToTheTotals) {
    const std::vector<RoundWord> words = roundWords();
    ASSERT_EQ(words.size(), static_cast<std::size_t>(kRounds));
    GameDriver game;
    std::map<std::string, long> sumOfRounds;
    std::set<long> distinctRoundScores;

    for (int round = 0; round < kRounds; ++round) {
        const RoundWord& w = words[static_cast<std::size_t>(round)];
        SCOPED_TRACE("round " + std::to_string(round + 1) + ", " + w.word);
        std::mt19937 gen(static_cast<unsigned>(round));
        std::uniform_real_distribution<double> chance(0, 1);
        // Each player's messages by the second they arrive, and what they should score.
        std::multimap<int, std::pair<std::string, std::string>> messages;
        std::map<std::string, long> expected;
        for (int p = 0; p < kPlayers; ++p) {
            if (chance(gen) < 0.1)
                continue;  // sits this round out
            std::vector<std::string> sent;
            std::set<std::string> accepted;
            const int found = std::uniform_int_distribution<int>(0, 6)(gen);
            for (int k = 0; k < found; ++k) {
                const std::string& g = w.good[gen() % w.good.size()];
                sent.push_back(chance(gen) < 0.2 ? capitals(g) : g);
                accepted.insert(g);
            }
            if (chance(gen) < 0.15) {
                sent.push_back(chance(gen) < 0.5 ? capitals(w.word) : w.word);
                accepted.insert(w.word);
            }
            if (chance(gen) < 0.5)
                sent.push_back(w.misspelled[gen() % w.misspelled.size()]);
            if (chance(gen) < 0.5)
                sent.push_back(w.breakers[gen() % w.breakers.size()]);
            long points = 0;
            for (const std::string& a : accepted)
                points += a == w.word ? 20 : a.size();
            const std::string name = playerName(p);
            expected[name] = points;
            // One to three messages, at any second of the minute; a message may be empty of
            // words, but every player sends at least one.
            const int parts = 1 + static_cast<int>(gen() % 3);
            std::vector<std::string> texts(static_cast<std::size_t>(parts));
            for (std::size_t k = 0; k < sent.size(); ++k) {
                texts[k % texts.size()] += (k % 2 ? ", " : " ") + sent[k];
            }
            for (const std::string& text : texts) {
                messages.emplace(1 + static_cast<int>(gen() % 58), std::pair{name, text + "!"});
            }
        }

        game.choose(w.word);
        ASSERT_EQ(game.card.ThisWord, capitals(w.word));
        game.playRound([&](int second) {
            const auto [from, to] = messages.equal_range(second);
            for (auto it = from; it != to; ++it)
                game.world.esp(it->second.first, it->second.second);
        });
        ASSERT_EQ(game.card.RoundInProgress, -1);
        const std::map<std::string, long> scored = roundScores(game.card.RoundScore);
        ASSERT_EQ(scored, expected);
        for (const auto& [name, points] : scored) {
            sumOfRounds[name] += points;
            distinctRoundScores.insert(points);
        }
    }
    EXPECT_EQ(game.card.RoundNumber, kRounds);
    EXPECT_EQ(totals(game.card.TotalScore), sumOfRounds);
    EXPECT_EQ(sumOfRounds.size(), static_cast<std::size_t>(kPlayers));
    EXPECT_GT(distinctRoundScores.size(), 20u) << "the scores should vary";
}

}  // namespace
