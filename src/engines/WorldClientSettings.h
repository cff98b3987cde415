#pragma once

#include <cstdint>
#include <string>

namespace lexitile {

// Which world the card speaks to and how to reach it: "worldclient.ini" in the settings
// folder, key=value lines. A missing or broken file gives the defaults; the program always
// starts. No password or bot token is ever kept here.
struct WorldClientSettings {
    enum class Client { Practice, Irc, Discord };

    static constexpr const char* kFileName = "worldclient.ini";
    static constexpr int kMaxPlayers = 8;

    Client client = Client::Practice;
    std::string server;
    int port = 0;  // 0: the usual port, 6697 with TLS and 6667 without
    bool tls = false;
    std::string nick = "Host";
    std::string channel = "#lexitile";
    int players = 3;  // the practice world's computer players
    // The Discord server and text channel the bot speaks in, by id (digits); empty: not chosen.
    std::string discordServer;
    std::string discordChannel;

    std::uint16_t effectivePort() const;

    static WorldClientSettings Read(const std::string& settingsDir);
    // An empty text, or why the file could not be written (the old one is then untouched).
    std::string Write(const std::string& settingsDir) const;

    // Why a value cannot be used on a chat network, or an empty text.
    static std::string ServerProblem(const std::string& server);
    static std::string NickProblem(const std::string& nick);
    static std::string ChannelProblem(const std::string& channel);
};

}  // namespace lexitile
