// Whether the bot may post in a channel: see DiscordPermissions.h.
#include "engines/discord/DiscordPermissions.h"

namespace lexitile {

// The owner always may post in a text channel; only the channel type is checked before that, so no
// role or overwrite can deny the owner.
bool MayPost(const DiscordChannelRights& rights) {
    if (rights.channelType != kDiscordTextChannel)
        return false;
    if (rights.ownerId == rights.botId)
        return true;
    // The everyone role's permissions, stored under the guild id, are the base, and each of the
    // bot's roles ORs its bits in; a role missing from rolePermissions adds nothing.
    std::uint64_t allowed = 0;
    if (auto r = rights.rolePermissions.find(rights.guildId); r != rights.rolePermissions.end())
        allowed = r->second;
    for (const std::string& id : rights.botRoles) {
        if (auto r = rights.rolePermissions.find(id); r != rights.rolePermissions.end())
            allowed |= r->second;
    }
    if (allowed & kDiscordAdministrator)
        return true;
    std::uint64_t roleAllow = 0, roleDeny = 0, meAllow = 0, meDeny = 0;
    // An overwrite with the guild id counts as the everyone overwrite, whatever its kind, and
    // applies at once. Role overwrites are pooled across all the bot's roles, so one role's allow
    // beats another role's deny. The bot's own overwrite applies last.
    for (const DiscordOverwrite& o : rights.overwrites) {
        if (o.id == rights.guildId) {
            allowed = (allowed & ~o.deny) | o.allow;
        } else if (o.kind == DiscordOverwrite::Kind::Role && rights.botRoles.count(o.id)) {
            roleAllow |= o.allow;
            roleDeny |= o.deny;
        } else if (o.kind == DiscordOverwrite::Kind::Member && o.id == rights.botId) {
            meAllow = o.allow;
            meDeny = o.deny;
        }
    }
    allowed = (allowed & ~roleDeny) | roleAllow;
    allowed = (allowed & ~meDeny) | meAllow;
    // Both bits are needed: 0x400 alone (view but not send) gives false.
    return (allowed & kDiscordViewChannel) && (allowed & kDiscordSendMessages);
}

}  // namespace lexitile
