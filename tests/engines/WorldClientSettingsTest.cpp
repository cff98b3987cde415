// The world client's own settings file: what it writes reads back, and a broken file leaves
// the defaults where it cannot be read.
#include "engines/WorldClientSettings.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using namespace lexitile;

namespace {

TEST(WorldClientSettingsTest, ReadsWhatItWritesAndSurvivesABrokenFile) {
    test::TempFolder folder;
    EXPECT_EQ(WorldClientSettings::Read(folder.path().string()).effectivePort(), 6667);
    WorldClientSettings s;
    s.client = WorldClientSettings::Client::Irc;
    s.server = "irc.example.org";
    s.tls = true;
    s.nick = "Quizmaster";
    s.channel = "#words";
    s.players = 0;
    ASSERT_EQ(s.Write(folder.path().string()), "");
    const auto back = WorldClientSettings::Read(folder.path().string());
    EXPECT_EQ(back.client, WorldClientSettings::Client::Irc);
    EXPECT_EQ(back.server, "irc.example.org");
    EXPECT_EQ(back.effectivePort(), 6697);
    EXPECT_EQ(back.nick, "Quizmaster");
    EXPECT_EQ(back.channel, "#words");
    EXPECT_EQ(back.players, 0);
    EXPECT_EQ(folder.read(WorldClientSettings::kFileName).find("password"), std::string::npos);

    folder.write(WorldClientSettings::kFileName,
                 "\xFF\xFE garbage\r\nclient=irc\r\nport=99999\r\nplayers=9\r\nnick=bad nick\r\n"
                 "channel=nohash\r\ntls=maybe\r\ncolour=blue\r\nport=7000\r\n=\r\n");
    const auto broken = WorldClientSettings::Read(folder.path().string());
    EXPECT_EQ(broken.client, WorldClientSettings::Client::Irc);
    EXPECT_EQ(broken.port, 7000);
    EXPECT_EQ(broken.players, 3);
    EXPECT_EQ(broken.nick, "Host");
    EXPECT_EQ(broken.channel, "#lexitile");
    EXPECT_FALSE(broken.tls);
}

// The Discord server and channel are kept by id; the bot token never is (the keyring keeps
// it), and an id that is not one is not read.
TEST(WorldClientSettingsTest, KeepsTheDiscordChannelByIdAndNoToken) {
    test::TempFolder folder;
    WorldClientSettings s;
    s.client = WorldClientSettings::Client::Discord;
    s.discordServer = "100000000000000001";
    s.discordChannel = "100000000000000011";
    ASSERT_EQ(s.Write(folder.path().string()), "");
    const auto back = WorldClientSettings::Read(folder.path().string());
    EXPECT_EQ(back.client, WorldClientSettings::Client::Discord);
    EXPECT_EQ(back.discordServer, "100000000000000001");
    EXPECT_EQ(back.discordChannel, "100000000000000011");
    EXPECT_EQ(folder.read(WorldClientSettings::kFileName).find("token"), std::string::npos);

    folder.write(
        WorldClientSettings::kFileName,
        "client=discord\r\ndiscordserver=1e18\r\ndiscordchannel=123456789012345678901\r\n");
    const auto broken = WorldClientSettings::Read(folder.path().string());
    EXPECT_EQ(broken.client, WorldClientSettings::Client::Discord);
    EXPECT_EQ(broken.discordServer, "");
    EXPECT_EQ(broken.discordChannel, "");
}

}  // namespace
