// What comes from and goes to an IRC server, from any bytes: a parsed line, a player's text
// made fit for the card, the host's text cut for the wire, and a session in its channel that
// receives the bytes and says them. No part may hold a byte that ends or breaks a protocol
// line, and the transcript the card reads holds no control character.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Check.h"
#include "core/text/CodePage.h"
#include "core/text/Utf8.h"
#include "engines/irc/IrcMessage.h"
#include "engines/irc/IrcSession.h"
#include "engines/irc/IrcText.h"

using namespace lexitile;

namespace {

const std::string_view kLineBreakers("\r\n\0", 3);

bool clean(std::string_view text) {
    return text.find_first_of(kLineBreakers) == std::string_view::npos;
}

// A player's text for the card: no control character at all, and already in its final form.
void checkIncoming(std::string_view bytes) {
    const std::string text = IncomingText(bytes);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(u >= 0x20 && u != 0x7F);
    }
    FUZZ_CHECK(Utf8ToCp1252(Cp1252ToUtf8(text)) == text);
}

bool startsCharacter(char c) {
    return !IsContinuationByte(c);
}

// A session signed in and in its channel gets the bytes in two parts, then the host says them.
void checkSession(std::string_view bytes, std::size_t split) {
    IrcConfig config;
    config.server = "irc.example.org";
    IrcSession session(config);
    std::vector<std::string> written;
    session.write = [&](const std::string& line) { written.push_back(line); };
    session.connecting();
    session.connected();
    session.received(":irc.example.org 001 Host :Welcome\r\n:Host!h@example.org JOIN #lexitile\r\n",
                     0);
    FUZZ_CHECK(session.state() == IrcSession::State::InChannel);

    split = std::min(split, bytes.size());
    session.received(bytes.substr(0, split), 1);
    session.received(bytes.substr(split), 2);
    // What others sent reaches the card without a control character.
    for (const std::string& line : session.lines()) {
        for (const char c : line) {
            const auto u = static_cast<unsigned char>(c);
            FUZZ_CHECK(u >= 0x20 && u != 0x7F);
        }
    }
    const std::size_t before = written.size();
    session.say(bytes, 3);
    session.pump(1000);

    for (std::size_t i = 0; i < written.size(); ++i) {
        const std::string& line = written[i];
        FUZZ_CHECK(line.size() >= 2 && line.ends_with("\r\n"));
        FUZZ_CHECK(clean(std::string_view(line).substr(0, line.size() - 2)));
        if (i >= before && line.starts_with("PRIVMSG "))
            FUZZ_CHECK(line.size() <= 512);
    }
    FUZZ_CHECK(session.lines().size() <= IrcSession::kMaxLines);
    // The host's own words are echoed as typed, only kept within their line.
    for (const std::string& line : session.lines())
        FUZZ_CHECK(clean(line));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    if (const std::optional<IrcMessage> message = ParseIrcLine(bytes)) {
        FUZZ_CHECK(!message->command.empty());
        FUZZ_CHECK(message->command.find_first_of("abcdefghijklmnopqrstuvwxyz ") ==
                   std::string::npos);
        FUZZ_CHECK(clean(message->command) && clean(message->tags) && clean(message->prefix));
        FUZZ_CHECK(message->tags.find(' ') == std::string::npos);
        FUZZ_CHECK(message->prefix.find(' ') == std::string::npos);
        FUZZ_CHECK(clean(message->nick()));
        for (std::size_t i = 0; i < message->params.size(); ++i) {
            FUZZ_CHECK(clean(message->params[i]));
            // Only the trailing parameter may hold a blank.
            if (i + 1 < message->params.size()) {
                FUZZ_CHECK(!message->params[i].empty());
                FUZZ_CHECK(message->params[i].find(' ') == std::string::npos);
            }
            checkIncoming(message->params[i]);
        }
    }
    checkIncoming(bytes);

    // The host's text on its way out, cut to a size the first byte chooses.
    const std::size_t maxBytes = size > 0 ? data[0] : 0;
    const std::string outgoing = OutgoingText(bytes);
    FUZZ_CHECK(clean(outgoing));
    std::string joined;
    for (const std::string& piece : SplitForWire(outgoing, maxBytes)) {
        FUZZ_CHECK(!piece.empty());
        FUZZ_CHECK(piece.size() <= std::max<std::size_t>(maxBytes, 4));
        FUZZ_CHECK(startsCharacter(piece.front()));
        joined += piece;
    }
    FUZZ_CHECK(joined == outgoing);

    checkSession(bytes, size > 1 ? data[1] : 0);
    return 0;
}
