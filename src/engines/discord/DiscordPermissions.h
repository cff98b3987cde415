#pragma once

// Whether the bot may post in a channel, by Discord's own reckoning and nothing else: the
// server's owner may; else the everyone role's permissions with those of the bot's roles
// (Administrator grants all), then the channel's overwrites for everyone, for the bot's roles
// together, and for the bot itself, each over the one before. A text channel only.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace lexitile {

inline constexpr std::uint64_t kDiscordAdministrator = 1ull << 3;
inline constexpr std::uint64_t kDiscordViewChannel = 1ull << 10;
inline constexpr std::uint64_t kDiscordSendMessages = 1ull << 11;
inline constexpr int kDiscordTextChannel = 0;

struct DiscordOverwrite {
    enum class Kind { Role = 0, Member = 1 };
    std::string id;  // a role's id, or a member's
    Kind kind = Kind::Role;
    std::uint64_t allow = 0;
    std::uint64_t deny = 0;
};

struct DiscordChannelRights {
    std::string botId;
    std::string ownerId;  // the server's owner
    std::string guildId;  // also the id of the server's everyone role
    std::map<std::string, std::uint64_t> rolePermissions;  // each of the server's roles
    std::set<std::string> botRoles;
    int channelType = kDiscordTextChannel;
    std::vector<DiscordOverwrite> overwrites;  // the channel's
};

bool MayPost(const DiscordChannelRights& rights);

}  // namespace lexitile
