// What comes from and goes to an IRC server, from any bytes: a parsed line, a player's text
// made fit for the card, and the host's text cut for the wire. No part may hold a byte that
// ends or breaks a protocol line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Check.h"
#include "engines/irc/IrcMessage.h"
#include "engines/irc/IrcText.h"
#include "shell/CodePage.h"

using namespace lexitile;

namespace {

const std::string_view kLineBreakers("\r\n\0", 3);

bool clean(std::string_view text) { return text.find_first_of(kLineBreakers) == std::string_view::npos; }

// A player's text for the card: no control character at all, and already in its final form.
void checkIncoming(std::string_view bytes) {
    const std::string text = IncomingText(bytes);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        FUZZ_CHECK(u >= 0x20 && u != 0x7F);
    }
    FUZZ_CHECK(Utf8ToCp1252(Cp1252ToUtf8(text)) == text);
}

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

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
    return 0;
}
