// Players are anonymous strangers who control every byte they send. Whatever they send, a
// round ends, the other players' answers all count, and the hostile player gets what the
// rules give: points for real words made of the tiles, nothing for the rest.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "core/text/CodePage.h"

using lexitile::Cp1252ToUtf8;
using lexitile::test::GameDriver;
using Texts = std::vector<std::string>;

namespace {

// One hostile round: lines the world shows at second 20 (bytes as the world gives them),
// among the answers of three honest players.
struct Hostile {
    std::string name;
    Texts lines = {};
    Texts banned = {};                        // UTF-8
    std::map<std::string, long> scores = {};  // the hostile players' points, UTF-8 names
    Texts rejected = {};                      // among RejectWords, UTF-8
    Texts announced = {};                     // lines the host speaks, bytes
    std::size_t worldLines = 1000;            // what the chat window holds
};

std::ostream& operator<<(std::ostream& out, const Hostile& h) {
    return out << h.name;
}

std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string out;
    while (out.size() + piece.size() <= bytes)
        out += piece;
    return out;
}

const std::size_t kMegabyte = 1 << 20;

// Every byte from 0x80 to 0xFF but the blank-like ones, as a name: no colon among them.
std::string highBytes() {
    std::string out;
    for (int b = 0x80; b <= 0xFF; ++b)
        out += static_cast<char>(b);
    return out;
}

std::vector<Hostile> cases() {
    std::vector<Hostile> c;
    c.push_back({.name = "AMegabyteOfTheSameWord",
                 .lines = {"ESP from Mallory: " + repeated("tart ", kMegabyte) + "startling"},
                 .scores = {{"Mallory", 24}}});
    c.push_back({.name = "AMegabyteWithoutABlank",
                 .lines = {"ESP from Mallory: " + repeated("startling", kMegabyte) + " tint"},
                 .scores = {{"Mallory", 4}},
                 .rejected = {repeated("startling", kMegabyte)}});
    c.push_back({.name = "AMegabyteOfPunctuationAndDigits",
                 .lines = {"ESP from Mallory: " +
                           repeated("!?.,;:'\"-()[]{}0123456789\t", kMegabyte) + "rant"},
                 .scores = {{"Mallory", 4}}});
    {
        Hostile h{.name = "TenThousandLinesInOneCapture", .worldLines = 20000};
        for (int i = 0; i < 10000; ++i) {
            const std::string name = "Crowd" + std::to_string(i % 5000);
            h.lines.push_back("ESP from " + name + ": " + (i < 5000 ? "tart" : "tint " + name));
            h.scores[name] = 8;
        }
        c.push_back(std::move(h));
    }
    c.push_back({.name = "AThreeHundredLetterWord",
                 .lines = {"ESP from Mallory: " + std::string(300, 't') + " tint"},
                 .scores = {{"Mallory", 4}},
                 .rejected = {std::string(300, 't')}});
    c.push_back(
        {.name = "NamesWithBracketsAndRegexCharacters",
         .lines = {"ESP from [Bob]: tart", "ESP from (.*): tint", "ESP from a+b?: rant",
                   "ESP from ^$\\d{3}|x: start", "ESP from *: tart tint", "ESP from .: gilt"},
         .banned = {"(.*)", "."},
         .scores = {{"[Bob]", 4}, {"a+b?", 4}, {"^$\\d{3}|x", 5}, {"*", 8}},
         .announced = {"4 points  [Bob] a+b? Cy"}});
    // The name ends at the first colon: nobody can answer in another's name.
    c.push_back({.name = "ColonsInNamesAndMessages",
                 .lines = {"ESP from Eve:Bob: startling", "ESP from Eve: Ann: startling",
                           "ESP from ESP from Ann: tint", "ESP from Bob : rant", "ESP from : tart",
                           "ESP from Trudy:: :: tart"},
                 .scores = {{"Eve", 20}, {"ESP from Ann", 4}, {"Trudy", 4}}});
    c.push_back({.name = "BannedPlayersWhateverTheyPutAroundTheColon",
                 .lines = {"ESP from Eve: tart", "ESP from Eve   : tint", "ESP from Eve: x: rant"},
                 .banned = {"Eve"}});
    // Accented letters are played as plain ones: "st\xE4rt" is "start", "stilt\xFF" is
    // "stilty"; the euro sign and the no-break space only separate.
    c.push_back({.name = "BytesAboveAsciiInNamesAndAnswers",
                 .lines = {"ESP from Zo\xEB: tart\xA0tint caf\xE9 st\xE4rt",
                           "ESP from " + highBytes() + ": rant\x80stilt\xFF"},
                 .scores = {{"Zo\xC3\xAB", 13}, {Cp1252ToUtf8(highBytes()), 4}},
                 .rejected = {"cafe", "stilty"},
                 .announced = {"13 points  Ann Zo\xEB"}});
    c.push_back(
        {.name = "BrokenUtf8ControlsAndNul",
         .lines = {"ESP from Mallory: \xC3\x28tart \xED\xA0\x80 \xF0\x28\x8C\xBC\xFF\xFE tint" +
                       std::string(1, '\0') + "rant\x01\x1B[2J gilt",
                   std::string("ESP from Nul\0l: tart", 20)},
         .scores = {{"Mallory", 16}, {std::string("Nul\0l", 5), 4}}});
    return c;
}

class HostileAnswers : public testing::TestWithParam<Hostile> {};

TEST_P(HostileAnswers, TheRoundEndsAndEveryHonestAnswerCounts) {
    const Hostile& h = GetParam();
    GameDriver game(h.worldLines);
    for (const std::string& name : h.banned)
        game.card.Banned.add(name);
    game.choose("startling");
    game.playRound([&](int second) {
        if (second == 5)
            game.world.esp("Ann", "start, tart tint");
        if (second == 20) {
            for (const std::string& line : h.lines)
                game.world.line(line);
        }
        if (second == 30)
            game.world.esp("Bob", "rant startling");
        if (second == 50)
            game.world.esp("Cy", "tart");
    });
    ASSERT_EQ(game.card.RoundInProgress, -1);

    std::map<std::string, long> expected = h.scores;
    expected.insert({{"Ann", 13}, {"Bob", 24}, {"Cy", 4}});
    std::map<std::string, long> scored;
    for (const std::string& entry : game.card.RoundScore.items()) {
        const std::size_t colon = entry.rfind(':');
        scored[entry.substr(0, colon)] = std::stol(entry.substr(colon + 1));
    }
    EXPECT_EQ(scored, expected);
    for (const std::string& word : h.rejected) {
        EXPECT_THAT(game.card.RejectWords.items(), testing::Contains(word));
    }
    const Texts said = game.world.hostSaid();
    for (const std::string& line : h.announced)
        EXPECT_THAT(said, testing::Contains(line));
    EXPECT_EQ(game.card.statusText, "Select a word for next round ...");
}

INSTANTIATE_TEST_SUITE_P(Strangers, HostileAnswers, testing::ValuesIn(cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
