// Discord's texts, from any bytes: a player's display name never holds a colon (the card reads
// the answer after the first one) nor a run of blanks; the host's lines packed into messages
// never make one longer than Discord takes, nor an empty one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/ByteReader.h"
#include "common/Check.h"
#include "engines/discord/DiscordText.h"

using namespace lexitile;

namespace {
// Characters as Discord counts a message's length.
std::size_t Characters(const std::string& text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader reader(data, size);
    const std::string nick = reader.text();
    const std::string global = reader.text();
    const std::string user = reader.text();
    const std::string name = DisplayName(nick, global, user);
    FUZZ_CHECK(name.find(':') == std::string::npos);
    FUZZ_CHECK(name.find("  ") == std::string::npos);
    FUZZ_CHECK(DisplayName(name, {}, {}) == name);

    // A small limit too, so cutting long lines is reached with short inputs.
    const std::size_t limit = reader.byte() % 2 ? kDiscordMessageLimit : 40;
    std::vector<std::string> lines;
    while (!reader.empty() && lines.size() < 64)
        lines.push_back(reader.text());
    const std::vector<std::string> messages = PackMessages(lines, limit);
    FUZZ_CHECK(lines.empty() || !messages.empty());
    FUZZ_CHECK(messages.size() <= lines.size() * limit + 1);
    for (const std::string& message : messages) {
        FUZZ_CHECK(!message.empty());
        FUZZ_CHECK(Characters(message) <= limit);
    }
    return 0;
}
