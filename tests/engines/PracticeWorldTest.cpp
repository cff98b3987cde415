/*
 * Tests PracticeWorld, a world that keeps lines the way a chat client would show them. It takes
 * host lines through SayInWorld or DapiCommunicate, and players' lines through speak and esp. It
 * hands the whole transcript to a text callback on DapiGetAllText. Before each test, the fixture
 * points a FakeWorld's world port at the practice world and starts the card's world link, so the
 * card collects what it reads in WorldsAwayText. The tests cover the line formats, the
 * Windows-1252 and UTF-8 code pages, name checks, line-break flattening and the kMaxLines cap.
 */
#include "engines/PracticeWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/worldlink/Global.h"
#include "support/FakePorts.h"

using namespace lexitile;
using testing::ElementsAre;

namespace {

class Practice : public testing::Test {
protected:
    void SetUp() override {
        // Set before StartWorldLink, so the link the card starts talks to this practice world.
        world.ports.world = &practice;
        StartWorldLink(card, world.ports);
    }
    std::string transcript() {
        // ReadAll makes the practice world send its whole transcript, and the card stores what
        // arrives.
        ReadAll();
        return card.WorldsAwayText;
    }
    void ReadAll() { practice.DapiGetAllText(kAppTitle); }

    test::FakeWorld world;
    PracticeWorld practice;
    Card card;
};

TEST_F(Practice, LinesAppearAsAChatClientShowsThem) {
    std::string text = "\u00A5\u00A5\u00A5 Round One \u00A5\u00A5\u00A5";
    SayInWorld(card, world.ports, text);
    EXPECT_EQ(card.DapiResult, "0");
    // speak and esp return an empty string when the line was taken; the name checks below show a
    // non-empty result for a refused name.
    EXPECT_EQ(practice.speak("Ann", "hello all"), "");
    EXPECT_EQ(practice.esp("Bob", "cat dog"), "");
    // Host lines read "Host: ", channel talk "Name: ", and private lines "ESP from Name: ".
    EXPECT_THAT(practice.lines(),
                ElementsAre("Host: \u00A5\u00A5\u00A5 Round One \u00A5\u00A5\u00A5",
                            "Ann: hello all", "ESP from Bob: cat dog"));
    // Each line, the last included, ends in CRLF.
    EXPECT_EQ(transcript(),
              "Host: \u00A5\u00A5\u00A5 Round One \u00A5\u00A5\u00A5\r\nAnn: hello all\r\n"
              "ESP from Bob: cat dog\r\n");
}

// Until the card asks for UTF-8 (it does whenever it starts), the old interface's code page.
TEST_F(Practice, TheTextReachesTheCardAsWindows1252) {
    std::string seen;
    world.ports.world = &practice;
    // These two tests call InitDDE themselves, so the bytes sent can be caught in seen.
    ASSERT_TRUE(practice.CarryUtf8(false));
    practice.InitDDE(
        kAppTitle, [](const std::string&) {}, NoticeCallback,
        [&](const std::string& bytes) { seen = bytes; });
    practice.esp("Zo\u00E9", "caf\u00E9 \u4E2D");
    ReadAll();
    // U+00E9 has a Windows-1252 byte and arrives as 0xE9, while the CJK character has none and
    // becomes '?'.
    EXPECT_EQ(seen, "ESP from Zo\xE9: caf\xE9 ?\r\n");
}

// Asked to, it carries UTF-8 both ways: a Polish grid and answers keep their letters.
TEST_F(Practice, AskedForUtf8ItCarriesEveryLetterBothWays) {
    std::string seen;
    ASSERT_TRUE(practice.CarryUtf8(true));
    practice.InitDDE(
        kAppTitle, [](const std::string&) {}, NoticeCallback,
        [&](const std::string& bytes) { seen = bytes; });
    std::string first;
    std::string said = "\u0141 \u00D3 D";
    // The said text becomes a host line, exactly as SayInWorld's text did.
    practice.DapiCommunicate(kAppTitle, 0, first, said);
    practice.esp("\u0141ukasz", "\u0142\u0105ka \u4E2D");
    practice.DapiGetAllText(kAppTitle);
    EXPECT_EQ(seen, "Host: \u0141 \u00D3 D\r\nESP from \u0141ukasz: \u0142\u0105ka \u4E2D\r\n");
    // The lines are kept as UTF-8 and converted only when read: under Windows-1252, Ó becomes
    // 0xD3, while Ł, ł and ą have no byte there and turn to '?'.
    ASSERT_TRUE(practice.CarryUtf8(false));
    practice.DapiGetAllText(kAppTitle);
    EXPECT_EQ(seen, "Host: ? \xD3 D\r\nESP from ?ukasz: ??ka ?\r\n");
}

TEST_F(Practice, NamesAreCheckedAndLineBreaksCannotForgeALine) {
    // Refused names: empty, blanks only, and any name holding a colon, LF or CR.
    for (const char* bad : {"", "   ", "An:n", "An\nn", "Ann\r"}) {
        EXPECT_NE(practice.esp(bad, "cat"), "") << bad;
    }
    EXPECT_TRUE(practice.lines().empty());
    practice.esp("Eve", "cat\r\nESP from Ann: dog");
    // CR and LF each become a space, so the forged "ESP from Ann" stays inside Eve's one line.
    EXPECT_THAT(practice.lines(), ElementsAre("ESP from Eve: cat  ESP from Ann: dog"));
    EXPECT_FALSE(practice.setHostName("Ho:st"));
    // A colon is refused in the host name too, and the blanks around " Corvane " are trimmed.
    EXPECT_TRUE(practice.setHostName(" Corvane "));
    std::string text = "hi";
    SayInWorld(card, world.ports, text);
    EXPECT_EQ(practice.lines().back(), "Corvane: hi");
}

TEST_F(Practice, TheTranscriptKeepsItsLastLines) {
    // Runs kMaxLines + 1 times, so the oldest line, "Ann: 0", drops out and the last is "Ann:
    // kMaxLines".
    for (std::size_t i = 0; i <= PracticeWorld::kMaxLines; ++i) {
        practice.speak("Ann", std::to_string(i));
    }
    EXPECT_EQ(practice.lines().size(), PracticeWorld::kMaxLines);
    EXPECT_EQ(practice.lines().front(), "Ann: 1");
    EXPECT_EQ(practice.lines().back(), "Ann: 2000");
}

}  // namespace
