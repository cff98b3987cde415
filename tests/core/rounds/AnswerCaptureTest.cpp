/*
 * Tests answer capture: the client's transcript, read as Windows-1252, is split into its non-blank
 * lines in WAList, cut from the host's last banner line on, and each "ESP from" line after that
 * becomes a "name: message" entry in ESPList, which is kept sorted, holds no exact duplicates and
 * skips banned names. The Capture fixture joins a card to a fake world; chat() sets the transcript
 * and grab() runs GrabAnswers. Parameterised cases cover where the cut falls and how a ban
 * matches. Further cases cover temp.tmp, the status text, a practice-world round from end to end,
 * and ten megabytes of hostile text.
 */
#include "core/rounds/AnswerCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/game/StartUp.h"
#include "core/text/CodePage.h"
#include "core/text/Trim.h"
#include "core/worldlink/Global.h"
#include "engines/PracticeWorld.h"
#include "support/CaseName.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Lines = std::vector<std::string>;

namespace {

using test::PrintTo;

// The host's banner line is the host's name, a colon, a space and the banner, the form a host's
// chat line takes in the transcript.
const std::string kBanner = MakeBanner();
const std::string kHostBanner = "Corvane: " + kBanner;

class Capture : public testing::Test {
protected:
    // Banner and RoundMarker hold the same text here, and the status text is set so
    // PutsTheStatusTextBack can check that the capture restores it.
    void SetUp() override {
        card.workingDir = folder.path();
        card.Banner = kBanner;
        card.RoundMarker = kBanner;
        card.Host = "Corvane";
        card.statusText = "Counting Down ...";
        StartWorldLink(card, world.ports);
    }
    // The client's window: lines joined by CR LF, in Windows-1252 as the world sends them.
    void chat(const Lines& lines) {
        // Lines are joined with CR LF and converted to Windows-1252, so the cases can be written
        // in UTF-8 as the world would not send them.
        std::string text;
        for (const auto& line : lines)
            text += line + "\r\n";
        world.client.transcript = Utf8ToCp1252(text);
    }
    void grab() { GrabAnswers(card, world.ports); }
    const Lines& esp() const { return card.ESPList.items(); }

    test::TempFolder folder;
    test::FakeWorld world;
    Card card;
};

// Each case gives a host name, a transcript, the ESPList expected afterwards and the WAList line
// the cut should begin at.
struct CutCase {
    const char* name;
    std::string host;
    Lines lines;
    Lines answers;      // ESPList afterwards
    std::string first;  // WAList's first entry afterwards
};

class CaptureCut : public Capture, public testing::WithParamInterface<CutCase> {};

// WAList's first entry after a grab is the line the cut began at, so it shows where the cut fell.
TEST_P(CaptureCut, TakesTheEspLinesFromTheHostsLastBannerLineOn) {
    card.Host = GetParam().host;
    chat(GetParam().lines);
    grab();
    EXPECT_THAT(esp(), ElementsAreArray(GetParam().answers));
    EXPECT_EQ(card.WAList.at(0), GetParam().first);
}

// Ten lines of chat and an old ESP come before the host's banner, and only the two ESPs after it
// may be read.
Lines markerOnLine12() {
    Lines lines = {"Corvane: hello all", "ESP from Early: old"};
    while (lines.size() < 11)
        lines.push_back("Sam: chatting " + std::to_string(lines.size()));
    lines.push_back(kHostBanner);
    lines.push_back("ESP from Ann: cat");
    lines.push_back("ESP from Bob: dog");
    return lines;
}

// Only the host's own banner line cuts. A banner typed by another player, sent by ESP, or sent
// under a name that merely begins like the host's does not cut, and a banner sent by ESP is kept
// as an answer. With no banner at all, the whole transcript is read. Blanks before the host's
// colon still match.
INSTANTIATE_TEST_SUITE_P(
    CaptureCases, CaptureCut,
    testing::Values(
        CutCase{
            "MarkerOnLine12", "Corvane", markerOnLine12(), {"Ann: cat", "Bob: dog"}, kHostBanner},
        CutCase{"MarkerOnTwoLines",
                "Corvane",
                {kHostBanner, "ESP from Ann: round one", kHostBanner, "ESP from Bob: round two"},
                {"Bob: round two"},
                kHostBanner},
        CutCase{"MarkerOnFirstLine",
                "Corvane",
                {kHostBanner, "ESP from Ann: cat"},
                {"Ann: cat"},
                kHostBanner},
        CutCase{"NoMarker",
                "Corvane",
                {"ESP from Ann: cat", "Sam: hi", "ESP from Bob: dog"},
                {"Ann: cat", "Bob: dog"},
                "ESP from Ann: cat"},
        CutCase{"BannerTypedInPublic",
                "Corvane",
                {kHostBanner, "ESP from Ann: cat", "Bob: " + kBanner, "ESP from Bob: dog"},
                {"Ann: cat", "Bob: dog"},
                kHostBanner},
        CutCase{"BannerSentAsEsp",
                "Corvane",
                {kHostBanner, "ESP from Ann: cat", "ESP from Bob: " + kBanner},
                {"Ann: cat", "Bob: " + kBanner},
                kHostBanner},
        CutCase{"NameBeginningLikeTheHosts",
                "Corvane",
                {kHostBanner, "ESP from Ann: cat", "Corvanex: " + kBanner},
                {"Ann: cat"},
                kHostBanner},
        CutCase{"HostUnknownStillIgnoresEsp",
                "",
                {kHostBanner, "ESP from Ann: cat", "ESP from Bob:" + kBanner},
                {"Ann: cat", "Bob:" + kBanner},
                kHostBanner},
        // No line of the host's name holds the banner (the world shows the host under another
        // name now): the last banner line nobody sent by ESP cuts, so that what came before
        // the round is not read.
        CutCase{"HostRenamedSinceTheCardLearnedTheName",
                "Host",
                {"ESP from Ann: before the round", "Boss: " + kBanner, "ESP from Bob: round two",
                 "ESP from Cy: " + kBanner},
                {"Bob: round two", "Cy: " + kBanner},
                "Boss: " + kBanner},
        CutCase{"BlanksBeforeTheHostsColon",
                "Corvane",
                {"ESP from Early: old", "Corvane : " + kBanner, "ESP from Ann: cat"},
                {"Ann: cat"},
                "Corvane : " + kBanner}),
    [](const auto& info) { return std::string(info.param.name); });

// With no host set, the Corvane line at index 0 is found and the ESP banner at index 1 is passed
// over. An unknown or empty banner gives -1, and once the host is Sam, no line of Sam's holds the
// banner, so the result is also -1.
TEST_F(Capture, LastBannerLineIsSharedWithTheHostLookup) {
    card.Host.clear();
    chat({"Corvane: " + kBanner, "ESP from Bob: " + kBanner, "Sam: hi"});
    ReadWorldText(card, world.ports);
    EXPECT_EQ(card.WAList.count(), 3);  // reading alone cuts nothing
    EXPECT_EQ(LastBannerLine(card, kBanner), 0);
    EXPECT_EQ(LastBannerLine(card, "nowhere"), -1);
    EXPECT_EQ(LastBannerLine(card, ""), -1);
    card.Host = "Sam";
    EXPECT_EQ(LastBannerLine(card, kBanner), -1);
}

struct BanCase {
    std::string line;
    bool kept;
};

// Names a failing ban case by its line in gtest's output.
void PrintTo(const BanCase& c, std::ostream* os) {
    *os << '"' << c.line << '"';
}

class CaptureBan : public Capture, public testing::WithParamInterface<BanCase> {};

// A ban matches a name followed only by spaces and then a colon, with letter case compared
// exactly. "Eve  ", whose two blanks are part of the banned name, bans "Eve  :" and "Eve    :" but
// not "Eve :". "Carl: Bob: dog" is kept because the sender is Carl.
TEST_P(CaptureBan, SkipsLinesFromBannedNamesFollowedBySpacesAndAColon) {
    card.Banned.assign({"Ann", "Bob", "Dee:Dee", "Eve  "});
    chat({kHostBanner, GetParam().line});
    grab();
    EXPECT_EQ(esp().size(), GetParam().kept ? 1u : 0u) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    CaptureLines, CaptureBan,
    testing::Values(BanCase{"ESP from Ann: cat", false}, BanCase{"ESP from Ann : cat", false},
                    BanCase{"ESP from Ann     :cat", false}, BanCase{"ESP from Anna: cat", true},
                    BanCase{"ESP from ann: cat", true}, BanCase{"ESP from Bob: cat: dog", false},
                    BanCase{"ESP from Carl: Bob: dog", true},
                    BanCase{"ESP from Dee:Dee: cat", false}, BanCase{"ESP from Dee: cat", true},
                    BanCase{"ESP from Dee:Deer: cat", true}, BanCase{"ESP from Eve : cat", true},
                    BanCase{"ESP from Eve  : cat", false},
                    BanCase{"ESP from Eve    : cat", false}));

// A second grab adds nothing, and the entry from an earlier capture stays. "Bob:  cat  " is kept
// as "Bob:  cat", losing its trailing blanks but not the inner ones, and entries that differ in
// case are all kept.
TEST_F(Capture, KeepsOneEntryPerExactMessageAcrossCaptures) {
    card.ESPList.add("Zed: scrolled away");  // from an earlier capture of the round
    chat({kHostBanner, "ESP from Bob: cat", "ESP from Bob: Cat", "ESP from Bob: cat",
          "ESP from Bob:  cat  ", "ESP from Amy: dog"});
    grab();
    grab();
    EXPECT_THAT(esp(),
                ElementsAre("Amy: dog", "Bob:  cat", "Bob: Cat", "Bob: cat", "Zed: scrolled away"));
}

// The index (i*5+copy) % 13 visits every message once per copy because 5 and 13 share no factor,
// so each message arrives three times in a different order. The expected order comes from the
// sorted WorkingList itself, whatever its collation.
TEST_F(Capture, SortsAsTheListSortsAndDropsEveryExactDuplicate) {
    const Lines messages = {"Bob: abcdefghijklmnopA",
                            "Bob: abcdefghijklmnopa",
                            "bob: x",
                            "Bob: x",
                            "BOB: x",
                            "Bob: abcdefghijklmnop",
                            "Bo: z",
                            "Bob:",
                            "Zoë: é",
                            "Zoe: e",
                            "Ann[1]: _",
                            "Ann{1}: _",
                            "Ann: cat"};
    Lines lines = {kHostBanner};
    for (int copy = 0; copy < 3; ++copy) {
        for (std::size_t i = 0; i < messages.size(); ++i) {
            lines.push_back("ESP from " + messages[(i * 5 + copy) % messages.size()]);
        }
    }
    chat(lines);
    grab();
    WorkingList expected(Order::Sorted);
    for (const auto& message : messages)
        expected.add(message);
    EXPECT_THAT(esp(), ElementsAreArray(expected.items()));
}

// The prefix must open the line and match exactly in case, and no space is needed after it: "ESP
// from" followed by "age: cheese" gives "age: cheese". Lines with nothing after the prefix give no
// entry.
TEST_F(Capture, ReadsOnlyLinesThatBeginWithEspFrom) {
    chat({kHostBanner, "Sam: ESP from me", "  ESP from Ann: indented", "ESP fromage: cheese",
          "ESP from", "ESP from   ", "esp from Bob: low"});
    grab();
    EXPECT_THAT(esp(), ElementsAre("age: cheese"));
}

// CR LF, a lone LF and a lone CR each end a line. Blank and whitespace-only lines are dropped from
// WAList, while the lines kept keep their spaces, so the indented ESP is not read as an answer.
TEST_F(Capture, WaListHoldsTheNonBlankLinesUntrimmedWhateverEndsThem) {
    world.client.transcript =
        Utf8ToCp1252(kHostBanner +
                     "\r\n\r\n   \r\n\t\n  ESP from Ann: a  \rESP from Bob: b\n"
                     "\n" +
                     "ESP from Cy: c");
    grab();
    EXPECT_THAT(card.WAList.items(), ElementsAre(kHostBanner, "  ESP from Ann: a  ",
                                                 "ESP from Bob: b", "ESP from Cy: c"));
    EXPECT_THAT(esp(), ElementsAre("Bob: b", "Cy: c"));
}

// temp.tmp is overwritten, not appended to, with the transcript bytes as the world sent them plus
// CR LF, and it stays the only file in the folder. The ESP entry itself is converted to UTF-8.
TEST_F(Capture, ReplacesTempTmpWithTheTextAndALineBreak) {
    folder.write("temp.tmp", "an older capture that was much longer than this one\r\n");
    chat({kHostBanner, "ESP from Zoë: café"});
    grab();
    EXPECT_EQ(folder.read("temp.tmp"), world.client.transcript + "\r\n");
    EXPECT_NE(folder.read("temp.tmp").find("\xA5\xA5\xA5 Corvane"), std::string::npos);
    EXPECT_THAT(esp(), ElementsAre("Zoë: café"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// The capture still fills ESPList when temp.tmp cannot be written into the missing folder.
TEST_F(Capture, AFolderThatCannotBeWrittenStillCapturesTheText) {
    card.workingDir = folder.path() / "missing";
    chat({kHostBanner, "ESP from Ann: cat"});
    grab();
    EXPECT_THAT(esp(), ElementsAre("Ann: cat"));
}

TEST_F(Capture, PutsTheStatusTextBack) {
    std::string during;
    const auto deliver = world.client.text;
    // Wraps the client's text callback to see the status text while the capture is running.
    world.client.text = [&](const std::string& text) {
        during = card.statusText;
        deliver(text);
    };
    chat({kHostBanner});
    grab();
    EXPECT_EQ(during, "Grabbing answers");
    EXPECT_EQ(card.statusText, "Counting Down ...");
}

// The practice world plays the whole path: the banner said in the world, the host learned from its
// line, then a round whose capture skips the ESP sent before the cut and everything from banned
// Mallory.
TEST(CaptureEndToEnd, ThePracticeWorldsRoundGivesOnlyThisRoundsAnswers) {
    test::TempFolder folder;
    test::FakeWorld fake;
    PracticeWorld practice;
    practice.setHostName("Corvane");
    Ports ports{fake.dialogs, fake.clock, fake.random, fake.pump, &practice};
    Card card;
    card.workingDir = folder.path();
    card.Banner = kBanner;
    StartWorldLink(card, ports);

    practice.esp("Ann", "before the round");
    std::string banner = card.Banner;
    SayInWorld(card, ports, banner);
    practice.esp("Mallory", kBanner);  // the host lookup passes over an ESP
    ReadWorldText(card, ports);
    const std::string& line = card.WAList.at(LastBannerLine(card, card.Banner));
    // The host is taken as the trimmed text before the line's last colon.
    card.Host = Trim(line.substr(0, line.rfind(':')));  // as the round start learns it
    EXPECT_EQ(card.Host, "Corvane");

    card.RoundMarker = card.Banner;
    card.Banned.add("Mallory");
    practice.esp("Ann", "cat dog");
    // Mallory's banner is spoken in public but is not the host's, so it does not move the cut.
    practice.speak("Mallory", kBanner);
    practice.esp("Mallory", "tea");
    practice.esp("Bob", "tree");
    GrabAnswers(card, ports);
    EXPECT_THAT(card.ESPList.items(), ElementsAre("Ann: cat dog", "Bob: tree"));
    EXPECT_EQ(card.WAList.at(0), "Corvane: " + kBanner);
}

// Long lines, stray high bytes, runs of colons and spaces: the capture takes them as they
// are and neither hangs nor slows to a crawl (a quadratic pass over these would).
TEST_F(Capture, TenMegabytesOfHostileTextAreCapturedAsTheyStand) {
    card.Banned.assign({"Ann", "Mallory"});
    std::string high;
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    const std::string longWord(100000, 'x');
    std::string text = Utf8ToCp1252(kHostBanner) + "\r\n";
    int rounds = 0;
    // Each pass adds a distinct long answer, a colons-only ESP, a banned name padded with spaces,
    // a blank line, high bytes in both name and message, and a public line that only contains "ESP
    // from". The passes stop once the text reaches ten megabytes.
    for (; text.size() < 10'000'000; ++rounds) {
        text += "ESP from P" + std::to_string(rounds) + ": " + longWord + "\r\n";
        text += "ESP from " + std::string(100000, ':') + "\r\n";
        text += "ESP from Ann" + std::string(100000, ' ') + ": banned\r\n";
        text += std::string(100000, ' ') + "\r\n";
        text += "ESP from Hi" + high + ": " + high + "\r\n";
        text += "Sam: ESP from " + std::string(1000, 'y') + "\r\n";
    }
    // 20000 lines from only 5000 distinct senders with the same message, so exact duplicates
    // collapse to 5000 entries.
    for (int i = 0; i < 20000; ++i)
        text += "ESP from Q" + std::to_string(i % 5000) + ": w\r\n";
    world.client.transcript = text;
    grab();

    // The high-byte line is converted with the same Windows-1252 reading the capture uses.
    const std::string hi = Cp1252ToUtf8("Hi" + high + ": " + high);
    int longOnes = 0;
    int colons = 0;
    int his = 0;
    int qs = 0;
    for (const auto& entry : esp()) {
        longOnes += entry.size() > 100000 && entry.starts_with('P');
        colons += entry == std::string(100000, ':');
        his += entry == hi;
        qs += entry.starts_with('Q');
    }
    EXPECT_EQ(longOnes, rounds);
    EXPECT_EQ(colons, 1);
    EXPECT_EQ(his, 1);
    EXPECT_EQ(qs, 5000);
    // Traced: one entry per pass for the P answers, one for all the identical colon lines, one for
    // the high-byte line and 5000 Q entries. Banned Ann, the blank lines and Sam's public lines
    // add none.
    EXPECT_EQ(esp().size(), static_cast<std::size_t>(rounds) + 1 + 1 + 5000);
}

}  // namespace
