// The home page and complaints address the host sets, and how they are kept.
#include "core/shell/Addresses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/shell/ExtrasSettings.h"
#include "support/FakePorts.h"
#include "support/TempFolder.h"

using namespace lexitile;

namespace {

// Each test keeps its settings in its own temporary folder; reread reads the extras file into a
// fresh Card on that folder, as a restart would.
class AddressesTest : public testing::Test {
protected:
    void SetUp() override { card.settingsDir = settings.path().string() + "/"; }
    Card reread() {
        Card next;
        next.settingsDir = card.settingsDir;
        ReadExtras(next);
        return next;
    }

    test::TempFolder settings;
    test::FakeWorld world;
    Card card;
};

TEST_F(AddressesTest, BothAreKeptAsTypedCaseAndAllAndReadBack) {
    // The dialog answers are queued in order, home page first and then complaints address; only
    // the outer spaces are trimmed, and letter case stays.
    world.dialogs.typed = {"  https://Games.example.net/Lexitile ", "Words@Example.net"};
    card.saypossible = true;
    AddressesClick(card, world.ports);
    EXPECT_EQ(card.homePage, "https://Games.example.net/Lexitile");
    EXPECT_EQ(card.complaintsAddress, "Words@Example.net");
    EXPECT_EQ(card.statusNotes, 1);
    const Card next = reread();
    EXPECT_EQ(next.homePage, "https://Games.example.net/Lexitile");
    EXPECT_EQ(next.complaintsAddress, "Words@Example.net");
    EXPECT_TRUE(next.saypossible);  // the file's other lines stay

    // Emptied, they are unset again, and stay so after a restart.
    world.dialogs.typed = {"", " "};
    // An empty answer and an answer of spaces alone both clear their address, and the rewritten
    // file keeps them cleared.
    AddressesClick(card, world.ports);
    EXPECT_EQ(reread().homePage, "");
    EXPECT_EQ(reread().complaintsAddress, "");
}

TEST_F(AddressesTest, CancelOnEitherBoxChangesNothing) {
    card.homePage = "https://a.example.net/";
    card.complaintsAddress = "b@example.net";
    // Cancelling the first box ends the click at once; cancelling the second throws away what was
    // typed in the first, so neither address changes and no status note is added.
    for (const auto& typed : std::vector<std::deque<std::optional<std::string>>>{
             {std::nullopt}, {"https://other.example.net/", std::nullopt}}) {
        world.dialogs.typed = typed;
        AddressesClick(card, world.ports);
        EXPECT_EQ(card.homePage, "https://a.example.net/");
        EXPECT_EQ(card.complaintsAddress, "b@example.net");
    }
    EXPECT_EQ(card.statusNotes, 0);
}

// A line break would cut the announcement, or the settings line, in two.
TEST_F(AddressesTest, ControlCharactersNeverReachTheWorldOrTheFile) {
    EXPECT_EQ(CleanAddress(" a\r\nb\tc\x7F "), "abc");
    // The line break between the address and the settings-like text is dropped, so randomword=lean
    // stays inside the home page and the random word kind stays AnyWord.
    world.dialogs.typed = {"https://x.example.net/\r\nrandomword=lean", "y@example.net"};
    AddressesClick(card, world.ports);
    const Card next = reread();
    EXPECT_EQ(next.homePage, "https://x.example.net/randomword=lean");
    EXPECT_EQ(next.randomWordKind, RandomWordKind::AnyWord);
}

}  // namespace
