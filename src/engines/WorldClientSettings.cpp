/*
 * Reads and writes the world client settings as key=value lines. Read starts from the defaults and
 * overwrites a field only when its key is known and its value passes that field's check, so a line
 * without "=", an unknown key or a bad value leaves the default or earlier value, and a later line
 * for the same key wins. Write puts every field back in a fixed order through ReplaceFile. The
 * three Problem checks serve Read and are also public.
 */
#include "engines/WorldClientSettings.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/shell/TextFile.h"
#include "core/text/LetterCase.h"
#include "core/text/Lines.h"
#include "core/text/Trim.h"

namespace lexitile {

namespace {
// The whole text must be a number within low..high inclusive: "12" gives 12, while "12x", "" or
// "+12" fail. On failure out is left as it was, so the field keeps its previous value.
bool readInt(const std::string& text, int low, int high, int& out) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    if (value < low || value > high)
        return false;
    out = value;
    return true;
}

// Discord's ids: up to twenty digits, kept as text (they do not fit a double).
bool isDiscordId(const std::string& s) {
    // "0123" is accepted; an empty text, a letter or a 21st digit is refused.
    return !s.empty() && s.size() <= 20 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Practice, and any value outside the three names, is written as "practice", matching Read's
// default.
const char* clientName(WorldClientSettings::Client client) {
    switch (client) {
        case WorldClientSettings::Client::Irc:
            return "irc";
        case WorldClientSettings::Client::Discord:
            return "discord";
        case WorldClientSettings::Client::Practice:
            break;
    }
    return "practice";
}

bool hasSpaceOrControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes up to 0x20 cover space, tab, CR, LF and the other controls, and 0x7F is DEL; bytes
        // above 0x7F, as in UTF-8 letters, pass.
        return b <= ' ' || b == 0x7F;
    });
}
}  // namespace

std::uint16_t WorldClientSettings::effectivePort() const {
    // For example tls on with port 0 gives 6697, while port 7000 is used as it is whatever tls
    // says.
    if (port > 0)
        return static_cast<std::uint16_t>(port);
    return tls ? 6697 : 6667;
}

WorldClientSettings WorldClientSettings::Read(const std::string& settingsDir) {
    WorldClientSettings settings;
    // Any status other than Ok, a missing or unreadable file included, gives the defaults.
    const FileRead file = ReadTextFile(std::filesystem::path(settingsDir) / kFileName);
    if (file.status != FileRead::Status::Ok)
        return settings;
    for (const std::string& line : SplitLines(file.text)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // The key is trimmed and lower-cased, so " Client =IRC" still reads; values are only
        // trimmed, and only client and tls are compared without case.
        const std::string key = LowerCase(Trim(std::string_view(line).substr(0, equals)));
        const std::string value = Trim(std::string_view(line).substr(equals + 1));
        if (key == "client") {
            if (LowerCase(value) == "irc")
                settings.client = Client::Irc;
            else if (LowerCase(value) == "practice")
                settings.client = Client::Practice;
            else if (LowerCase(value) == "discord")
                settings.client = Client::Discord;
        } else if (key == "server") {
            if (ServerProblem(value).empty())
                settings.server = value;
        } else if (key == "port") {
            // Port 0 is allowed here: it means the usual port, as effectivePort shows.
            readInt(value, 0, 65535, settings.port);
        } else if (key == "tls") {
            if (LowerCase(value) == "true")
                settings.tls = true;
            else if (LowerCase(value) == "false")
                settings.tls = false;
        } else if (key == "nick") {
            if (NickProblem(value).empty())
                settings.nick = value;
        } else if (key == "channel") {
            if (ChannelProblem(value).empty())
                settings.channel = value;
        } else if (key == "players") {
            readInt(value, 0, kMaxPlayers, settings.players);
        } else if (key == "discordserver" || key == "discordchannel") {
            // The conditional picks which of the two fields the id goes to.
            if (isDiscordId(value))
                (key == "discordserver" ? settings.discordServer : settings.discordChannel) = value;
        }
    }
    return settings;
}

std::string WorldClientSettings::Write(const std::string& settingsDir) const {
    std::error_code ignored;
    // A failure here is ignored on purpose; ReplaceFile reports its own failure as the returned
    // text.
    std::filesystem::create_directories(settingsDir, ignored);
    // The default port is written as 0, so a later Read keeps meaning "the usual port" rather than
    // fixing 6667 or 6697.
    const std::string text = JoinCrLf({
        std::string("client=") + clientName(client),
        "server=" + server,
        "port=" + std::to_string(port),
        std::string("tls=") + (tls ? "true" : "false"),
        "nick=" + nick,
        "channel=" + channel,
        "players=" + std::to_string(players),
        "discordserver=" + discordServer,
        "discordchannel=" + discordChannel,
    });
    return ReplaceFile(std::filesystem::path(settingsDir) / kFileName, text);
}

std::string WorldClientSettings::ServerProblem(const std::string& server) {
    if (server.empty())
        return "A server is needed.";
    // A leading '-' is refused along with blanks and control bytes.
    if (hasSpaceOrControl(server) || server.front() == '-')
        return "A server name holds no blanks.";
    return {};
}

std::string WorldClientSettings::NickProblem(const std::string& nick) {
    if (nick.empty())
        return "A nick is needed.";
    if (hasSpaceOrControl(nick) || nick.find_first_of(":,!@#*?") != std::string::npos ||
        (nick.front() >= '0' && nick.front() <= '9') || nick.front() == '-') {
        return "A nick holds letters, digits and [ ] \\ ` _ ^ { | } -, and does not start with a "
               "digit.";
    }
    return {};
}

std::string WorldClientSettings::ChannelProblem(const std::string& channel) {
    // At least one character must follow the prefix; "&" is accepted as a prefix as well as "#".
    if (channel.size() < 2 || (channel.front() != '#' && channel.front() != '&')) {
        return "A channel name starts with #.";
    }
    if (hasSpaceOrControl(channel) || channel.find(',') != std::string::npos) {
        return "A channel name holds no blanks or commas.";
    }
    return {};
}

}  // namespace lexitile
