// The end of a round on any grid and any ESPList, with the real spell checker, played twice
// in a row: every player's points are worked out again from the game's rules (a distinct word
// of three to nine letters that holds the middle tile, uses no tile twice and is spelled
// right scores a point a letter, the nine-letter word 20; an accented letter counts as the
// plain one it stands on), the totals must add up, and
// nothing said to the world may be empty or longer than a chat message.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/ByteReader.h"
#include "common/Check.h"
#include "common/FuzzPorts.h"
#include "common/ScratchFolder.h"
#include "core/game/RoundEnd.h"
#include "core/rounds/CheckAnswers.h"
#include "core/rounds/OutputQueue.h"
#include "core/rounds/WordChoice.h"
#include "core/shell/Card.h"
#include "core/shell/Tables.h"
#include "core/text/CodePage.h"
#include "core/text/LetterCase.h"
#include "core/text/Trim.h"
#include "core/text/Utf8.h"
#include "core/worldlink/Global.h"
#include "engines/NuspellEngine.h"
#include "support/Dictionaries.h"

using namespace lexitile;

namespace {

// Nuspell is fast enough to check every word of every run (the dictionary loads once).
NuspellEngine& speller() {
    return test::AmericanDictionary();
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// Europe's accented Latin letters as the plain letters they stand on.
std::string plainLetters(std::string_view text) {
    static const std::map<std::string, std::string> plain = [] {
        const std::pair<const char*, const char*> groups[] = {
            {"àáâãäå", "a"}, {"ÀÁÂÃÄÅ", "A"}, {"ç", "c"},    {"Ç", "C"},    {"èéêë", "e"},
            {"ÈÉÊË", "E"},   {"ìíîï", "i"},   {"ÌÍÎÏ", "I"}, {"ñ", "n"},    {"Ñ", "N"},
            {"òóôõöø", "o"}, {"ÒÓÔÕÖØ", "O"}, {"ùúûü", "u"}, {"ÙÚÛÜ", "U"}, {"ýÿ", "y"},
            {"ÝŸ", "Y"},     {"ß", "ss"},     {"æ", "ae"},   {"Æ", "AE"},   {"œ", "oe"},
            {"Œ", "OE"}};
        std::map<std::string, std::string> m;
        for (const auto& [letters, letter] : groups) {
            for (const std::string& accented : SplitCharacters(letters))
                m[accented] = letter;
        }
        return m;
    }();
    std::string out;
    for (const std::string& c : SplitCharacters(text)) {
        const auto it = plain.find(c);
        out += it == plain.end() ? c : it->second;
    }
    return out;
}

// The words a message scores with: runs of ASCII letters once accents are plain, lower-cased,
// three or more.
std::set<std::string> wordsOf(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    for (const char c : lower(plainLetters(text)) + " ") {
        if (c >= 'a' && c <= 'z') {
            word += c;
        } else {
            if (word.size() >= 3)
                words.insert(word);
            word.clear();
        }
    }
    return words;
}

bool accepted(const Card& card, const std::string& word) {
    if (word.size() > 9)
        return false;
    if (word.find(lower(card.letter[4].caption)) == std::string::npos)
        return false;
    std::array<int, 26> supply{};
    for (const LabelState& tile : card.letter) {
        const std::string t = lower(tile.caption);
        if (t.size() == 1 && t[0] >= 'a' && t[0] <= 'z')
            ++supply[t[0] - 'a'];
    }
    for (const char c : word) {
        if (--supply[c - 'a'] < 0)
            return false;
    }
    return word == lower(card.ThisWord) || speller().check(word);
}

// Each player's points this round, by the name that shows on the boards.
std::map<std::string, long long> expectedPoints(const Card& card) {
    std::set<std::string> banned;
    for (const std::string& name : card.Banned.items())
        banned.insert(Trim(name));
    std::map<std::string, std::set<std::string>> wordsBySender;
    std::vector<std::string> senders;
    for (const std::string& entry : card.ESPList.items()) {
        const std::size_t colon = entry.find(':');
        if (colon == std::string::npos)
            continue;
        const std::string sender = Trim(std::string_view(entry).substr(0, colon));
        if (sender.empty() || banned.count(sender))
            continue;
        senders.push_back(sender);
        const std::set<std::string> words = wordsOf(std::string_view(entry).substr(colon + 1));
        wordsBySender[sender].insert(words.begin(), words.end());
    }
    // Names equal but for case are one player, under the spelling that sorts first.
    std::sort(senders.begin(), senders.end(), [](const std::string& a, const std::string& b) {
        return WorkingList::lessThan(a, b);
    });
    std::map<std::string, long long> points;
    std::string last;
    for (const std::string& name : senders) {
        if (!points.empty() && WorkingList::compareNoCase(name, last) == 0)
            continue;
        last = name;
        long long total = 0;
        for (const std::string& word : wordsBySender[name]) {
            if (accepted(card, word)) {
                total += word == lower(card.ThisWord) ? 20 : static_cast<long long>(word.size());
            }
        }
        points[name] = total;
    }
    return points;
}

std::string totalEntry(long long total, const std::string& name) {
    std::string digits = std::to_string(std::min(total, 999999LL));
    return std::string(6 - digits.size(), '0') + digits + ":" + name;
}

void checkSaid(const std::vector<std::string>& said) {
    for (const std::string& text : said) {
        FUZZ_CHECK(text.find_first_not_of(" \t") != std::string::npos);
        FUZZ_CHECK(text.size() < kLongText);  // Windows-1252: a byte a character
        FUZZ_CHECK(text.find_first_of("\r\n") == std::string::npos);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder;
    fuzz::ByteReader in(data, size);

    fuzz::FuzzPorts ports;
    ports.ports.world = &ports.world;
    ports.ports.spell = &speller();
    Card card;
    card.workingDir = folder.path();
    BuildTables(card, ports.ports);
    StartWorldLink(card, ports.ports);

    // The grid: nine tiles of any Windows-1252 character a word list entry can hold (all but
    // the line ends), in capitals as the card shows them.
    card.ThisWord.clear();
    for (LabelState& tile : card.letter) {
        char c = static_cast<char>(in.byte());
        if (c == '\r' || c == '\n')
            c = ' ';
        tile.caption = ToCapitals(Cp1252ToUtf8(std::string(1, c)));
        card.ThisWord += tile.caption;
    }
    for (int n = in.byte() % 4; n > 0; --n)
        card.Banned.add(Cp1252ToUtf8(in.text()));
    // Entries as the capture makes them: trimmed, not blank, within one line.
    std::vector<std::string> entries;
    while (!in.empty()) {
        std::string entry = Cp1252ToUtf8(in.text());
        std::replace(entry.begin(), entry.end(), '\r', ' ');
        std::replace(entry.begin(), entry.end(), '\n', ' ');
        entry = Trim(entry);
        if (!entry.empty())
            entries.push_back(std::move(entry));
    }

    std::map<std::string, long long> totals;
    for (int round = 1; round <= 2; ++round) {
        card.RoundNumber = round;
        card.RoundInProgress = 1;
        card.ESPList.assign(entries);
        const std::map<std::string, long long> points = expectedPoints(card);
        ports.world.said.clear();
        CheckAnswers(card, ports.ports);

        FUZZ_CHECK(card.RoundInProgress == 0);
        FUZZ_CHECK(card.WAOutput.count() == 0);
        checkSaid(ports.world.said);
        if (points.empty()) {
            FUZZ_CHECK(ports.world.said == std::vector<std::string>{"Nobody answered"});
            continue;
        }
        std::vector<std::string> roundScore;
        for (const std::string& name : card.AvyList.items()) {
            FUZZ_CHECK(points.count(name) == 1);
            roundScore.push_back(name + ": " + std::to_string(points.at(name)));
            totals[name] += points.at(name);
        }
        FUZZ_CHECK(card.AvyList.count() == static_cast<int>(points.size()));
        FUZZ_CHECK(card.RoundScore.items() == roundScore);
        std::vector<std::string> expectedTotals;
        for (const std::string& name : card.MasterAvyList.items()) {
            expectedTotals.push_back(totalEntry(totals[name], name));
        }
        FUZZ_CHECK(card.MasterAvyList.count() == static_cast<int>(totals.size()));
        // The board sorts its entries, so the lowest totals come first.
        std::sort(
            expectedTotals.begin(), expectedTotals.end(),
            [](const std::string& a, const std::string& b) { return WorkingList::lessThan(a, b); });
        FUZZ_CHECK(card.TotalScore.items() == expectedTotals);
    }
    return 0;
}
