// Whether the bot may post in a channel, as Discord reckons it: one table of servers and
// channels, each case a rule of the reckoning that a wrong order or a missed step breaks.
#include "engines/discord/DiscordPermissions.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace lexitile {
namespace {

using test::PrintTo;

// kView and kSend are the two rights a post needs; everyone and other roles are granted them in
// combinations from these.
constexpr std::uint64_t kView = kDiscordViewChannel;
constexpr std::uint64_t kSend = kDiscordSendMessages;
constexpr std::uint64_t kBoth = kView | kSend;
const std::string kBot = "900";
const std::string kGuild = "100";  // the everyone role has the server's id
const std::string kRole = "200";
const std::string kOtherRole = "300";
using Kind = DiscordOverwrite::Kind;

// One case: the rights of the everyone role and of the bot's one role, the channel's overwrites
// and the expected answer. The channel type defaults to text, and the owner to "1", which is not
// the bot.
struct PostCase {
    const char* name;
    std::uint64_t everyone;  // the everyone role's permissions
    std::uint64_t role;      // the bot's role's
    std::vector<DiscordOverwrite> overwrites;
    bool mayPost;
    int channelType = kDiscordTextChannel;
    std::string owner = "1";
};

// Each PostCase becomes its own test, named after the case.
class MayPostTest : public testing::TestWithParam<PostCase> {};

TEST_P(MayPostTest, FollowsDiscordsReckoning) {
    const PostCase& c = GetParam();
    DiscordChannelRights rights;
    rights.botId = kBot;
    rights.ownerId = c.owner;
    rights.guildId = kGuild;
    // kOtherRole holds both rights, but botRoles lists only kRole, so neither that role's rights
    // nor its overwrites may reach the bot.
    rights.rolePermissions = {{kGuild, c.everyone}, {kRole, c.role}, {kOtherRole, kBoth}};
    rights.botRoles = {kRole};
    rights.channelType = c.channelType;
    rights.overwrites = c.overwrites;
    // MayPost sees the whole record at once: owner, roles, channel type and overwrites.
    EXPECT_EQ(MayPost(rights), c.mayPost);
}

// Overwrites read as id, kind, allowed bits, denied bits; a case with denied kSend on the everyone
// role gives false. They apply in a fixed order: everyone's overwrite, then the bot's roles, then
// the member overwrite for the bot itself, each later one winning. The owner and Administrator win
// over any overwrite, a voice channel (type 2) never allows a post, and a Role overwrite carrying
// the bot's id is not a member overwrite.
INSTANTIATE_TEST_SUITE_P(
    Rights, MayPostTest,
    testing::Values(
        PostCase{"EveryoneMayViewAndSend", kBoth, 0, {}, true},
        PostCase{"TheBotsRoleAddsToEveryone", kView, kSend, {}, true},
        PostCase{"ARoleTheBotLacksAddsNothing", kView, 0, {}, false},
        PostCase{"AVoiceChannelNever", kBoth, 0, {}, false, 2},
        PostCase{"TheServersOwnerAlways", 0, 0, {}, true, kDiscordTextChannel, kBot},
        PostCase{"AdministratorOverridesTheChannel",
                 0,
                 kDiscordAdministrator,
                 {{kGuild, Kind::Role, 0, kBoth}},
                 true},
        PostCase{"TheChannelDeniesEveryone", kBoth, 0, {{kGuild, Kind::Role, 0, kSend}}, false},
        PostCase{"TheBotsRoleIsAllowedOverEveryonesDenial",
                 kBoth,
                 0,
                 {{kGuild, Kind::Role, 0, kSend}, {kRole, Kind::Role, kSend, 0}},
                 true},
        PostCase{"AnotherRolesOverwriteCountsNot",
                 kBoth,
                 0,
                 {{kGuild, Kind::Role, 0, kSend}, {kOtherRole, Kind::Role, kSend, 0}},
                 false},
        PostCase{"TheBotItselfLast",
                 kBoth,
                 0,
                 {{kRole, Kind::Role, kSend, 0}, {kBot, Kind::Member, 0, kSend}},
                 false},
        PostCase{"TheBotItselfAllowedOverItsRolesDenial",
                 kBoth,
                 0,
                 {{kRole, Kind::Role, 0, kBoth}, {kBot, Kind::Member, kBoth, 0}},
                 true},
        PostCase{"ARoleOverwriteNamingTheBotsIdAsMemberOnly",
                 kBoth,
                 0,
                 {{kBot, Kind::Role, 0, kSend}},
                 true}),
    [](const testing::TestParamInfo<PostCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lexitile
